/*
 * Calculates cubes over the records of a program's own source object and checks the figures, the
 * refresh, the errors and the selection procedures. The fixture fills program_ with five sales.
 * Engine lays the years on axis 2 and the cities on axis 1 and binds them to the program; bCalcule
 * then reads the records, and Cell shows one figure. Each call of Engine replaces definition_, so
 * a test may touch the definition only after it. The last test looks at a reader on its own, as an
 * object with a reference count and a value.
 */
#include "pivot/readers/source_reader.h"

#include "pivot/engine/engine.h"
#include "tests/pivot/support/cube_parts.h"
#include "tests/pivot/support/program_source.h"

namespace kz::cube_parts {
namespace {

using enum Aggregation;

class SourceReader : public ValueTest {
 protected:
  SourceReader() {
    // In no particular order.
    for (const auto& [date, city, amount] : {std::tuple{u"20240520", u"Paris", 0},
                                             {u"20250102", u"Lyon", 20},
                                             {u"20240115", u"Paris", 10},
                                             {u"20240316", u"Paris", 7},
                                             {u"20240115", u"Lyon", 5}}) {
      Add(date, city, amount);
    }
  }

  void Add(std::u16string_view date, std::u16string_view city, int32_t amount) {
    const auto sale = MakeRef<Sale>();
    sale->members = {{u"D", Date(date)}, {u"CITY", Text(city)}, {u"AMT", CXValeur(amount)}};
    program_.sales->records.push_back(sale);
  }

  Ref<IMoteurTCD> Engine(MeasureList measures) {
    definition_ = MakeRef<CDefinitionTCD>();
    definition_->SetSource(u":V");
    const auto year = Dimension(u":V;D:14;;;D")->piCreeElementAxeDate(DatePart::kYear);
    const auto city = Dimension(u":V;CITY;")->piCreeElementAxe(0);
    // Cell fixes its coordinates by these texts, so they must be the same in both places.
    year->SetTexte(u"year");
    city->SetTexte(u"city");
    definition_->piGetAxe2()->InsereElement(*year, 0);
    definition_->piGetAxe1()->InsereElement(*city, 0);
    definition_->MeasureSet().SetMeasures(std::move(measures));
    return definition_->piCreeMoteur(nullptr, &program_, value_context_.get(), BindMode::kLenient, &error_);
  }

  // A coordinate left out is not fixed in the position, so the figure is the total over that
  // element; with both left out it is the grand total.
  std::string Cell(IMoteurTCD& engine, std::optional<std::u16string_view> year, std::optional<std::u16string_view> city,
                   int measure = 0) {
    const auto position = engine.piNouvellePosition(&names_);
    for (const auto& [name, key] : {std::pair{u"year", year}, std::pair{u"city", city}}) {
      if (!key) continue;
      const CXValeur value = Text(*key);
      position->FixeEntree(name, &value, false);
    }
    return Shown(engine.pclValeurCellule(*position, names_, measure));
  }

  Program program_;
  // What the VM hands over for evaluating the parameters of procedures; the reader only passes it on.
  Ref<Sale> value_context_ = MakeRef<Sale>();
  Ref<CDefinitionTCD> definition_;
  ElementTexts names_;
  CXError error_;
};

// Paris has 0 + 10 + 7 = 17 in 2024. The second measure names AMT but counts rows, so the sale of
// 0 is among its 5. A cell without any sale shows none, not 0.
TEST_F(SourceReader, ReadsTheMembersOfEachElementAndCountsRowsWhateverTheCountIsCalled) {
  const auto engine = Engine({Measure(u"AMT", kSum), Measure(u"AMT", kCount)});
  ASSERT_TRUE(engine && engine->bCalcule(&error_)) << Utf16ToUtf8(error_.Message());
  EXPECT_EQ(Cell(*engine, u"2024", u"Lyon"), "5");
  EXPECT_EQ(Cell(*engine, u"2024", u"Paris"), "17");
  EXPECT_EQ(Cell(*engine, u"2025", u"Paris"), "none");
  EXPECT_EQ(Cell(*engine, std::nullopt, u"Lyon"), "25");
  EXPECT_EQ(Cell(*engine, std::nullopt, std::nullopt), "42");
  EXPECT_EQ(Cell(*engine, std::nullopt, std::nullopt, 1), "5");
}

TEST_F(SourceReader, ARefreshReadsOnlyWhatLiesFromItsStartOn) {
  const auto engine = Engine({Measure(u"AMT", kSum)});
  ASSERT_TRUE(engine && engine->bCalcule(&error_));
  // Record 2 is the Paris sale of 10 in January 2024. With no start given, the refresh begins at
  // the last year, 2025, so this change stays unread: 2024 keeps 22 where a full reading would
  // give 111, while 2025 grows from 20 to 24.
  program_.sales->records[2]->members[u"AMT"] = CXValeur(99);
  Add(u"20250201", u"Lyon", 4);
  ASSERT_TRUE(engine->bRecalculeDepuis(nullptr, &error_)) << Utf16ToUtf8(error_.Message());
  EXPECT_EQ(Cell(*engine, u"2024", std::nullopt), "22");
  EXPECT_EQ(Cell(*engine, u"2025", u"Lyon"), "24");
  EXPECT_EQ(Cell(*engine, std::nullopt, std::nullopt), "46");
}

TEST_F(SourceReader, WhatCannotBeReadSaysWhy) {
  // The id of the failure, or "done".
  const auto failure = [&](MeasureList measures) -> std::string {
    // Otherwise the id of an earlier failure would pass for the answer of a run that raises none.
    error_.Efface();
    const auto engine = Engine(std::move(measures));
    if (engine && engine->bCalcule(&error_)) return "done";
    return error_.IsRaised() ? std::to_string(static_cast<uint32_t>(error_.Id())) : "no error";
  };
  EXPECT_EQ(failure({Measure(u"", kSum)}), "700066");
  // Binding needs a first element, and a source without one is no error.
  program_.sales->offers_collection = false;
  EXPECT_EQ(failure({Measure(u"AMT", kSum)}), "no error");
  program_.sales = nullptr;
  EXPECT_EQ(failure({Measure(u"AMT", kSum)}), "700064");
}

TEST_F(SourceReader, TheSelectionProceduresReadTheMembersOfTheElementThatTheyJudge) {
  Procedures procedures;
  procedures.bodies[u"not_lyon"] = [](const Procedures::Arguments& values) {
    return CXValeur::Boolean(Shown(&values.at(0)) != "Lyon");
  };
  procedures.bodies[u"none"] = [](const Procedures::Arguments&) { return CXValeur::Boolean(false); };
  for (const auto& [procedure, total] : {std::pair{u"not_lyon", "17"}, std::pair{u"none", "none"}}) {
    const auto engine = Engine({Measure(u"AMT", kSum)});
    ASSERT_TRUE(engine);
    // The engine exists already, but the name set here still counts, because bLieProcedures looks
    // for the body only afterwards.
    definition_->piGetAxe1()->piGetElement(0)->SetProcedureSelection(procedure);
    ASSERT_TRUE(engine->bLieProcedures(&procedures, &error_));
    error_.Efface();
    engine->bCalcule(&error_);
    // Rejecting every element leaves nothing to show, which is no failure.
    EXPECT_FALSE(error_.IsRaised()) << Utf16ToUtf8(error_.Message());
    EXPECT_EQ(Cell(*engine, std::nullopt, std::nullopt), total);
    EXPECT_EQ(Cell(*engine, std::nullopt, u"Lyon"), "none");
  }
}

TEST(SourceReaderObject, CountsItselfAndHoldsAnEmptyPosition) {
  CubeSetup setup;
  setup.source = u":V";
  const auto reader = MakeRef<CLecteurTableFaitSource>(setup);
  IObjetVM& object = *reader;
  {
    // The block ends the life of the extra reference, so that the count can be seen to fall from 2
    // back to 1.
    const Ref<IObjetVM> itself = object.pclAddRefSoi();
    EXPECT_EQ(itself.get(), &object);
    EXPECT_EQ(reader->ReferenceCount(), 2);
  }
  EXPECT_EQ(reader->ReferenceCount(), 1);
  EXPECT_FALSE(object.bMemeObjet(&object));

  const Ref<IValeurObjetVM> value = object.piValeur();
  ASSERT_TRUE(value);
  ITcdPosition* position = value->piObjet()->piTcdPosition();
  ASSERT_TRUE(position);
  EXPECT_EQ(position->pValeurDimension(u"city"), nullptr);
  // The same position each time, and it keeps no reference to the reader.
  EXPECT_EQ(object.piValeur().get(), value.get());
  EXPECT_EQ(reader->ReferenceCount(), 1);
}

}  // namespace
}  // namespace kz::cube_parts
