/*
 * Runs the procedures attached to measures and axis elements against lambdas kept by name in
 * `procedures_`. A test names a procedure, binds it, then calls it with `row_` supplying the
 * parameters, and checks `result_` or the error raised. The "Join" body echoes its arguments, so
 * the resulting text shows both what was passed and in which order.
 */
#include "tests/pivot/support/cube_parts.h"

namespace kz::cube_parts {
namespace {

// Gives each parameter the text "FILE.ITEM" of what it reads.
class NamingRow final : public ParameterSource {
 public:
  bool vbGetValParamFoncQM(const CParametreProcTCD& parameter, CXValeur& value, CXError*) override {
    // "DEFAULT" appears in the text when the parameter names no file of its own, as for the
    // measure's "DEFAULT.AMT" below.
    value = Text(Format(u"%s.%s", parameter.File(u"DEFAULT"), parameter.Item()));
    return true;
  }
};

class PivotProcedure : public ValueTest {
 protected:
  PivotProcedure() {
    procedures_.bodies[u"Join"] = [](const auto& arguments) {
      std::u16string joined;
      // A space follows each argument, the last one too, so the expected texts end with one.
      for (const CXValeur& argument : arguments) joined += TextOf(argument) + u" ";
      return Text(joined);
    };
  }

  Procedures procedures_;
  NamingRow row_;
  CXValeur result_;
  CXError error_;
};

TEST_F(PivotProcedure, ArgumentsAreTheLeadingValuesThenTheParametersEvenAfterALoad) {
  CParamProcTCD saved;
  saved.SetNom(u"Join");
  saved.piAjouteParametre()->bSetTexte(u"S.AMT");
  EXPECT_FALSE(saved.bAParametreJoint());
  // Tabs separate the steps of a path. Three steps make the parameter a joined one, and its value
  // is read at the last: file L, item NAME, hence "L.NAME".
  saved.piAjouteParametre()->bSetTexte(u"S.CUST\tC.LAND.ID\tL.CODE.NAME");
  CXBufferBinaire buffer;
  saved.Ecrit(buffer);
  // Reading has to start again from the first byte that `Ecrit` wrote.
  buffer.nRembobine();

  CParamProcTCD procedure;
  ASSERT_TRUE(procedure.bLit(buffer));
  EXPECT_TRUE(procedure.bAParametreJoint());
  const PathField& middle = procedure.Parameters()[1]->Path()[1];
  EXPECT_EQ(middle.first_link_item, u"LAND");
  EXPECT_EQ(middle.second_link_item, u"ID");

  ASSERT_TRUE(procedure.bLieProcedure(&procedures_, nullptr, &error_));
  ASSERT_TRUE(procedure.bAppelleProcedure(&row_, result_, &error_, std::array{CXValeur(7)}));
  EXPECT_EQ(Shown(&result_), "7 S.AMT L.NAME ");
  // Without a row source the parameters are left out and just the leading values reach the body.
  ASSERT_TRUE(procedure.bAppelleProcedure(nullptr, result_, &error_, std::array{CXValeur(7)}));
  EXPECT_EQ(Shown(&result_), "7 ");
}

TEST_F(PivotProcedure, AParameterWithoutAPathReadsItsOwnersItem) {
  const auto measure = Measure(u"AMT", Aggregation::kSum);
  const auto dimension = Dimension(u"S.CITY.");
  auto element = Element(dimension);
  CParamProcTCD& of_level = *element->pclGetProcedureValeur();
  for (CParamProcTCD* procedure : {measure->pclBlocSource(), &of_level}) {
    procedure->SetNom(u"Join");
    procedure->piAjouteParametre();
  }
  ASSERT_TRUE(measure->bLieProcedures(&procedures_, &error_) && element->bPrepareProcedures(&procedures_, &error_));

  ASSERT_TRUE(measure->bValeurSource(row_, result_, &error_));
  EXPECT_EQ(Shown(&result_), "DEFAULT.AMT ");
  ASSERT_TRUE(element->bCalculeValeur(&row_, result_, &error_));
  EXPECT_EQ(Shown(&result_), "S.CITY ");

  // `of_level` is still used once the element is released, and its parameter must then give null
  // instead of a stale owner.
  element = nullptr;
  EXPECT_EQ(of_level.Parameters()[0]->Element(), nullptr);
}

TEST_F(PivotProcedure, ResultsAreChecked) {
  const struct {
    // `nullopt` is a body that gives no answer, distinct from an empty `CXValeur`, which is an
    // answer without a value.
    std::optional<CXValeur> answer;
    ErrorId as_value;
    ErrorId as_selection;
    bool selected;
  } cases[] = {
      {std::nullopt, ErrorId::kInvalidValue, ErrorId::kInvalidValue, false},
      {CXValeur(), ErrorId::kProcedureGaveNoValue, ErrorId::kSelectionGaveNoValue, false},
      {Text(u"yes"), ErrorId::kNone, ErrorId::kSelectionNotBoolean, false},
      {CXValeur::Boolean(true), ErrorId::kNone, ErrorId::kNone, true},
      {CXValeur(0), ErrorId::kNone, ErrorId::kNone, false},
  };
  const auto element = Element(Dimension(u"S.CITY."));
  element->pclGetProcedureValeur()->SetNom(u"P");
  element->SetProcedureSelection(u"P");
  // Naming the selection procedure is enough to give it a parameter on the element's own item.
  EXPECT_EQ(TextView(element->pclGetProcedureSelection()->piGetParametre(0)->pszGetTexteParametre()), u"S.CITY");
  // Binding fails here because `bodies` holds "Join" but no "P" yet.
  EXPECT_FALSE(element->bPrepareProcedures(&procedures_, &error_));

  for (const auto& c : cases) {
    procedures_.bodies[u"P"] = [&](const auto&) { return c.answer; };
    ASSERT_TRUE(element->bPrepareProcedures(&procedures_, nullptr));
    // Fresh errors on each pass keep an earlier case's id from showing up in a case that expects
    // `kNone`.
    CXError value_error, selection_error;
    bool selected = false;
    EXPECT_EQ(element->bCalculeValeur(&row_, result_, &value_error), c.as_value == ErrorId::kNone);
    element->bAppelleProcedureSelection(row_, selected, &selection_error);
    EXPECT_EQ(value_error.Id(), c.as_value);
    EXPECT_EQ(selection_error.Id(), c.as_selection);
    EXPECT_EQ(selected, c.selected);
  }
}

}  // namespace
}  // namespace kz::cube_parts
