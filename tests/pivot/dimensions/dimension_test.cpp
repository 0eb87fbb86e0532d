/*
 * Checks dimensions and the elements that stand on their levels: parsing descriptions, binding to
 * a database, comparing and captioning values, joins between files, equality and order, and the
 * collapsed state. bAnalyseDescription turns a description into levels, and bRelieNiveaux ties
 * them to the items of a database. The fixture is itself the label context and hands out its
 * scripted database, so seeks made for a caption are recorded there. Tests change that database
 * between calls to steer the next answer.
 */
#include "tests/pivot/support/cube_parts.h"
#include "tests/pivot/support/scripted_database.h"

namespace kz::cube_parts {
namespace {

class PivotDimension : public ValueTest, public IContexteLibelles {
 protected:
  // Entries are keyed by file and item, and begin with a type number and the current value. CITY
  // is the entry with a second flag set, and it is the item that later compares without regard to
  // case, unlike NAME.
  PivotDimension() {
    database_.items = {{u"S.D", {14, Date(u"20240115"), true}},
                       {u"S.CUST", {5, CXValeur(12)}},
                       {u"S.CITY", {2, Text(u"Paris"), true, true}},
                       {u"S.LABEL", {2, Text(u"twelve")}},
                       {u"C.NAME", {2, Text(u"O'Neil")}}};
  }

  void FormatDate(TextView, TextView, CXChaine&) override {}
  IContexteNXDB* Database() override { return &database_; }
  // A caption such as 0|999 shows that the number went through the host together with its mask.
  void FormatNumber(TextView number, TextView mask, CXChaine& caption) override {
    caption.nFormate(u"%s|%s", number, mask);
  }

  CXChaine Caption(const Ref<CElementAxeTCD>& element, const CXValeur& value) {
    // This text shows up in the result if GetLibelleValeur returns without setting the caption.
    CXChaine caption = u"stale";
    element->GetLibelleValeur(value, this, caption);
    return caption;
  }

  ScriptedDatabase database_;
  CXError error_;
};

// Tabs separate levels, and S.CITY without its last dot is an error. A description that opens with
// a colon uses semicolons as separators, which leaves a.b free to be an item name. An item of type
// 14 unfolds into seven levels, so S.D. and S.CITY. together make 8. A failed parse may leave
// levels behind, as S.CITY. followed by a tab does.
TEST_F(PivotDimension, DescriptionsGiveLevelsOrAnError) {
  const struct {
    const char16_t* description;
    int levels;
    ErrorId error;
  } cases[] = {
      {u"", 0, ErrorId::kNone},
      {u"S.CITY.", 1, ErrorId::kNone},
      {u"S.D.\tS.CITY.", 8, ErrorId::kNone},
      {u":V;a.b:14;", 7, ErrorId::kNone},
      {u"S.CITY", 0, ErrorId::kBadDimensionText},
      {u".CITY.", 0, ErrorId::kBadDimensionText},
      {u"S.CITY.\t", 1, ErrorId::kBadDimensionText},
      {u"S.NOPE.\tS.CITY.", 1, ErrorId::kItemNotInFile},
  };
  for (const auto& c : cases) {
    CXError error;
    CDimensionTCD dimension;
    EXPECT_EQ(dimension.bAnalyseDescription(c.description, &database_, &error), c.error == ErrorId::kNone);
    EXPECT_EQ(error.Id(), c.error) << Utf16ToUtf8(c.description);
    EXPECT_EQ(dimension.nGetNbNiveaux(), c.levels) << Utf16ToUtf8(c.description);
    // A dimension that already has levels refuses another description, so this parse succeeds
    // where the first one left none. The error argument may be null.
    EXPECT_EQ(dimension.bAnalyseDescription(u"S.CITY.", &database_, nullptr), c.levels == 0);
  }
}

TEST_F(PivotDimension, AnItemMayHaveATypeAndAnIndex) {
  // The fields are file, item, link item, key item and display item. A type is read when it stands
  // before the index; in [3]:5 it stands after, and the type stays 0. A display item that is left
  // out falls back to the item with its type and index, AMT:5[2].
  const auto dimension = Dimension(u"S.AMT:5[2].L.K\tS.AMT[3]:5...SHOWN");
  const CNiveauRubriqueTCD& first = *dimension->pclGetNiveauRubrique(0);
  const CNiveauRubriqueTCD& second = *dimension->pclGetNiveauRubrique(1);
  EXPECT_EQ(Format(u"%s %d %d %s %s %s", first.item, first.item_type, first.array_index, first.link_item,
                   first.key_item, first.display_item),
            u"AMT 5 2 L K AMT:5[2]");
  EXPECT_EQ(Format(u"%s %d %d %s", second.item, second.item_type, second.array_index, second.display_item),
            u"AMT 0 3 SHOWN");
}

TEST_F(PivotDimension, TheModeDecidesWhatMayStayUnbound) {
  const auto nameless = Element(Dimension(u"S.."));
  // Lenient binding accepts a level without an item. Strict binding fails and puts the level's
  // description into the error's detail.
  EXPECT_TRUE(nameless->bRelieNiveaux(&database_, BindMode::kLenient, &error_));
  EXPECT_FALSE(nameless->bRelieNiveaux(&database_, BindMode::kStrict, &error_));
  EXPECT_EQ(error_.Id(), ErrorId::kLevelWithoutItem);
  EXPECT_EQ(error_.Detail(), u"S..");

  // The description is parsed without a database, so the missing item is met at binding and not
  // before.
  const auto unknown = Element(Dimension(u"S.NOPE."));
  EXPECT_FALSE(unknown->bRelieNiveaux(&database_, BindMode::kOpenQuery, nullptr));
  // The missing item now passes in kOpenQuery mode, because the file is a query. Lenient mode
  // still refuses it, so no mode here accepts all that the others do.
  database_.file_kind = kFileKindQuery;
  EXPECT_TRUE(unknown->bRelieNiveaux(&database_, BindMode::kOpenQuery, nullptr));
  EXPECT_FALSE(unknown->bRelieNiveaux(&database_, BindMode::kLenient, nullptr));
}

TEST_F(PivotDimension, AnotherItemOrAnotherDatabaseIsBoundAgain) {
  const auto element = Element(Dimension(u"S.CITY.", &database_));
  // The value read tells what the element is bound to: 12 comes from the fixture's database and 13
  // from the other one. A binding kept from before the change would give the wrong number.
  const auto read_from = [&](IContexteNXDB& database) {
    CXValeur value;
    EXPECT_TRUE(element->bRelieNiveaux(&database, BindMode::kStrict, nullptr));
    element->GetValeurCourante(value);
    return Shown(&value);
  };
  element->SetRubrique(u"CUST");
  EXPECT_EQ(read_from(database_), "12");

  ScriptedDatabase other;
  other.items[u"S.CUST"].value = CXValeur(13);
  EXPECT_EQ(read_from(other), "13");
}

TEST_F(PivotDimension, TheHostOrdersAKeyThatHasItsOwnCollation) {
  const auto city = Element(Dimension(u"S.CITY.", &database_));
  EXPECT_TRUE(city->bValeursEgales(Text(u"paris"), Text(u"PARIS")));
  // By character code B comes before a, so -1 shows the host's order at work.
  EXPECT_EQ(city->nCompareValeursOrdre(Text(u"a"), Text(u"B"), SortMode::kTree), -1);
  EXPECT_FALSE(city->bValeursEgales(CXValeur::Null(ValueType::kText), Text(u"")));
  city->SetCroissant(false);
  // For this key, descending order reverses the tree order as well. The date below keeps its tree
  // ascending and is reversed for display, so the order of a tree has to be taken from the element
  // together with the mode.
  EXPECT_EQ(KeyOrder(*city, SortMode::kTree)(Text(u"a"), Text(u"B")), 1);
  EXPECT_FALSE(Element(Dimension(u"C.NAME.", &database_))->bValeursEgales(Text(u"paris"), Text(u"PARIS")));

  const auto day = Element(Dimension(u"S.D.", &database_));
  day->SetCroissant(false);
  EXPECT_EQ(day->nCompareValeursOrdre(Date(u"20240101"), Date(u"20240102"), SortMode::kTree), -1);
  EXPECT_EQ(day->nCompareValeursOrdre(Date(u"20240101"), Date(u"20240102"), SortMode::kDisplay), 1);
}

TEST_F(PivotDimension, ALinkedLevelIsReachedAndJoined) {
  const auto dimension = Dimension(u"S.CUST.CUST\tC.NAME.ID.ID", &database_);
  const auto customer = Element(dimension, 0), name = Element(dimension, 1);
  CXValeur value;
  // NAME lies in file C, so reading it first seeks C by ID with the current CUST of file S, which
  // is 12.
  name->GetValeurCourante(value);
  EXPECT_EQ(Shown(&value), "O'Neil");
  EXPECT_EQ(database_.seeks, std::vector<std::u16string>{u"C.ID=12"});
  // A failed seek must empty the value, which still holds O'Neil from the first read.
  database_.seeks_succeed = false;
  name->GetValeurCourante(value);
  EXPECT_EQ(Shown(&value), "");

  // The link type 5 is the type number that the fixture gives S.CUST.
  const LevelLink link = name->bGetJointure().value();
  EXPECT_EQ(Format(u"%s.%s=%s.%s %d", link.file, link.key_item, link.upper_file, link.upper_link_item, link.link_type),
            u"C.ID=S.CUST 5");
  // The join starts as an outer one. A mandatory relation ends that, the kOuter option brings it
  // back, and a bound on the linked level wins over the option.
  EXPECT_TRUE(name->bJointureExterne() && customer->bSousNiveauxJoints());
  database_.relation = kRelationMandatory;
  EXPECT_FALSE(name->bJointureExterne() || customer->bSousNiveauxJoints());
  name->SetOptionJointure(JoinOption::kOuter);
  EXPECT_TRUE(name->bJointureExterne());
  name->Level()->lower_bound = Text(u"M");
  EXPECT_FALSE(name->bJointureExterne());
}

TEST_F(PivotDimension, ItemCaptions) {
  const auto number = Element(Dimension(u"S.CUST.", &database_));
  EXPECT_EQ(Caption(number, CXValeur(0)), u"0");
  // A null gets number signs, while 0 is a value with a caption of its own.
  EXPECT_EQ(Caption(number, NullInteger()), u"###");
  number->SetMasque(u"999");
  EXPECT_EQ(Caption(number, CXValeur(0)), u"0|999");
  // Captions made from the value itself cost no seek.
  EXPECT_TRUE(database_.seeks.empty());

  const auto labelled = Element(Dimension(u"S.CUST...LABEL", &database_));
  EXPECT_EQ(Caption(labelled, CXValeur(12)), u"twelve");
  // LABEL has to be read from the record that the seek for 12 finds. The second request is
  // answered without another seek, as the list below holds one entry.
  EXPECT_EQ(Caption(labelled, CXValeur(12)), u"twelve");
  EXPECT_EQ(database_.seeks, std::vector<std::u16string>{u"S.CUST=12"});
  // From here on new values are used, because 12 would be answered without a seek. A seek that
  // succeeds but leaves no current record gives number signs, while a seek that fails falls back
  // to the value, 14.
  database_.current_record = 0;
  EXPECT_EQ(Caption(labelled, CXValeur(13)), u"###");
  database_.seeks_succeed = false;
  EXPECT_EQ(Caption(labelled, CXValeur(14)), u"14");
}

TEST_F(PivotDimension, AFailedDisplayProcedureLeavesNoCaptionBehind) {
  const auto element = Element(Dimension(u"S.CUST."));
  std::optional<CXValeur> answer;
  Procedures procedures;
  // The body reads answer by reference. While the optional is empty the call fails, and the
  // assignment further down makes the next one succeed.
  procedures.bodies[u"Show"] = [&](const auto&) { return answer; };
  element->pclGetProcedureAffichage()->SetNom(u"Show");
  ASSERT_TRUE(element->BindDisplayProcedure(&procedures, nullptr));
  EXPECT_EQ(Caption(element, CXValeur(1)), u"");
  answer = Text(u"one");
  EXPECT_EQ(Caption(element, CXValeur(1)), u"one");
}

TEST_F(PivotDimension, Equalities) {
  const auto dates = Dimension(u"S.D:14.");
  const auto year = Element(dates, DatePart::kYear), month = Element(dates, DatePart::kMonth);
  const auto longer = Dimension(u"S.D:14.\tS.CITY.");
  EXPECT_TRUE(year->bEgalElements(*Element(Dimension(u"S.D:14."), DatePart::kYear)));
  // By default elements are equal only if their dimensions are. The year has index 6 in both, but
  // the longer dimension has a CITY level after it.
  EXPECT_FALSE(year->bEgalElements(*Element(longer, 6)));
  EXPECT_TRUE(year->bEgalElements(*Element(longer, 6), ElementMatch::kAnyDimension));
  EXPECT_FALSE(year->bEgalElements(*month));
  EXPECT_TRUE(year->bEgalElements(*month, ElementMatch::kSameDateItem));
  // A dimension is also a prefix of one equal to it.
  EXPECT_TRUE(dates->bEstPrefixeDe(*longer) && dates->bEstPrefixeDe(*dates->piClone()));
  EXPECT_FALSE(longer->bEstPrefixeDe(*dates));

  // Listed in the expected order: more levels come first, as in 8, 7, 7, 2, 1, 1, then S.A.
  // precedes S.B., and null comes last. The entries 1 and 2 have the same description and still do
  // not compare as 0, so a comparison result is no test for equal descriptions.
  const Ref<CDimensionTCD> ordered[] = {
      longer, dates, Dimension(u"S.D:14."), Dimension(u"S.B.\tS.C."), Dimension(u"S.A."), Dimension(u"S.B."), nullptr};
  for (int i = 0; i < std::ssize(ordered); ++i) {
    for (int j = 0; j < std::ssize(ordered); ++j) {
      // The expected value is the sign of i - j: -1 for i = 0 and j = 3, and 0 on the diagonal,
      // null against itself included.
      EXPECT_EQ(CDimensionTCD::nCompareDimensions(ordered[i].get(), ordered[j].get()), (i > j) - (i < j));
    }
  }
}

TEST_F(PivotDimension, CollapsingAndExpandingMoveAPathByOneStep) {
  const auto element = Element(Dimension(u"S.CITY."));
  // The empty second place leaves the city open, so the path names the whole of 2024.
  const CTupleValeursTCD path = Path({CXValeur(2024), {}});
  // state_empty tells whether the element has no state left after the call. It starts as true, so
  // the false below must come from bReduit.
  bool state_empty = true;
  element->bReduit(path, {}, state_empty);
  EXPECT_FALSE(state_empty);
  EXPECT_TRUE(element->bEstReduit(Path({CXValeur(2024), Text(u"Lyon")}), {}));
  EXPECT_FALSE(element->bEstReduit(Path({CXValeur(2025), Text(u"Lyon")}), {}));
  // Expanding takes the collapse back, and with no path left the element has no state either.
  element->bDeveloppe(path, {});
  EXPECT_FALSE(element->bAEtat());

  // Expanding a path that is not collapsed is remembered too. The first collapse merely cancels it
  // and leaves the state empty, and the second one collapses the path.
  element->bDeveloppe(path, {});
  element->bReduit(path, {}, state_empty);
  EXPECT_TRUE(state_empty);
  EXPECT_FALSE(element->bEstReduit(path, {}));
  element->bReduit(path, {}, state_empty);
  EXPECT_FALSE(state_empty);
  EXPECT_TRUE(element->bEstReduit(path, {}));
  // A chosen value keeps the state, even when no path is left in it.
  element->bDeveloppe(path, {});
  element->FixeValeurEtat(Text(u"Lyon"));
  element->bDeveloppe(path, {});
  element->bReduit(path, {}, state_empty);
  EXPECT_FALSE(state_empty);
}

}  // namespace
}  // namespace kz::cube_parts
