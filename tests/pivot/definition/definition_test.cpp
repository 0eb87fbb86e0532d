/*
 * Checks the pivot definition in memory and in its saved form: the order of date parts on an axis,
 * coarser dates derived from finer ones, and images that must load back to the same bytes and
 * refuse truncation. The fixture places shared elements such as city_ and month_ into definition_,
 * which Sauve writes and bCharge reads. Cell attributes and collapsed lines use a stream of their
 * own in CellStore, read against the engine's element list.
 */
#include "pivot/containers/object_block.h"
#include "tests/pivot/support/memory_cube.h"
#include "tests/support/bytes.h"

namespace kz::cube_parts {
namespace {

using enum DatePart;

class PivotDefinition : public MemoryCubeTest {
 protected:
  // One that uses every saved field.
  CXTamponOctets FullImage() {
    // This changes the fixture's own elements and definition_ as well as returning the image, so
    // later comparisons with definition_ see these settings.
    const auto measure = Measure(u"AMT", Aggregation::kProcedure);
    measure->SetLibelle(u"Chiffre d'affaires €");
    measure->SetTexte4(u"All");
    measure->pclAgregation()->pclProcedure()->SetNom(u"Fold");
    city_->SetCroissant(false);
    city_->SetOptionCompletion(3);
    city_->SetProcedureSelection(u"Select");
    city_->Level()->upper_bound = Text(u"Q");
    month_->SetMasque(u"MM");
    Define({city_}, {year_, month_}, {measure});
    definition_->piGetAxe3()->InsereElement(*Element(dates_, kQuarter), 0);
    CXTamponOctets image;
    definition_->Sauve(image);
    return image;
  }

  static std::vector<DatePart> Parts(const CAxeTCD& axis) {
    std::vector<DatePart> parts;
    for (const auto& element : axis.Elements()) parts.push_back(element->nGetPartieDate());
    return parts;
  }
};

TEST_F(PivotDefinition, DatePartsAreInsertedFromTheYearDown) {
  CAxeTCD axis;
  // The month is given twice and must appear once in the result.
  for (const DatePart part : {kDay, kYear, kMonth, kWeek, kMonth}) axis.InsereElementTrie(*Element(dates_, part));
  // The procedure level is made from year_ and lands right after the year, before the finer parts;
  // city_ has no date part and goes last.
  axis.InsereElementTrie(*dates_->piInsereNiveauProcedure(*year_, nullptr));
  axis.InsereElementTrie(*city_);
  EXPECT_EQ(Parts(axis), (std::vector{kYear, kProcedure, kMonth, kWeek, kDay, kNone}));
}

TEST_F(PivotDefinition, AFinerDateGivesTheCoarserOnes) {
  const ElementList axis{year_, Element(dates_, kQuarter), month_, Element(dates_, kDay), city_};
  CTupleValeursTCD path = Path({{}, {}, Text(u"202408"), {}, {}});
  FillMissingDates(axis, path);
  // August 2024 gives the year 2024 and the quarter 2024T3. The day is finer than the month and
  // cannot be derived, so it stays none, as does the city.
  EXPECT_EQ(Shown(path[0]) + Shown(path[1]) + Shown(path[3]) + Shown(path[4]), "20242024T3nonenone");
}

TEST_F(PivotDefinition, ItComesBackFromItsImage) {
  const CXTamponOctets image = FullImage();
  CDefinitionTCD loaded;
  ASSERT_TRUE(loaded.bCharge(image));
  CXTamponOctets again;
  loaded.Sauve(again);
  // Saving the loaded definition must give the same bytes, which also catches fields that the
  // shape comparison does not look at.
  EXPECT_EQ(again, image);
  EXPECT_TRUE(loaded.HasSameShape(*definition_));
  EXPECT_FALSE(loaded.HasSameShape(*definition_->piCopie(kCopyWithoutPages)->pclObjet()));

  const auto city = loaded.FindElement(*city_).value();
  EXPECT_EQ(city.axis, AxisRole::kColumns);
  // The page's quarter and the month on the second axis must point to one dimension object after
  // loading, not to two equal ones.
  EXPECT_EQ(city.element->nGetOptionCompletion(), 3);
  EXPECT_EQ(loaded.piGetAxe3()->piGetElement(0)->pclGetDimension(),
            loaded.piGetAxe2()->piGetElement(1)->pclGetDimension());
}

TEST_F(PivotDefinition, APageSharesTheDimensionOfItsFirstTwin) {
  const auto twin = [&](DatePart part) { return Element(Dimension(u"SALES.D:14."), part); };
  Define({twin(kYear)}, {twin(kMonth)});
  definition_->piGetAxe3()->InsereElement(*twin(kQuarter), 0);
  CXTamponOctets image;
  definition_->Sauve(image);

  CDefinitionTCD loaded;
  ASSERT_TRUE(loaded.bCharge(image));
  const auto dimension_of = [](const Ref<IAxeTCD>& axis) { return axis->piGetElement(0)->pclGetDimension(); };
  // All three elements name the same dimension. The page takes the object of the first axis, while
  // the second axis keeps a separate one.
  EXPECT_EQ(dimension_of(loaded.piGetAxe3()), dimension_of(loaded.piGetAxe1()));
  EXPECT_NE(dimension_of(loaded.piGetAxe3()), dimension_of(loaded.piGetAxe2()));
}

TEST_F(PivotDefinition, ADamagedImageIsRefusedOrHarmless) {
  const CXTamponOctets image = FullImage();
  // Every proper prefix is tried, from no bytes up to all but the last.
  for (size_t size = 0; size < image.Size(); ++size) {
    EXPECT_FALSE(definition_->bCharge(CXTamponOctets(image.Bytes().first(size)))) << size;
  }
  // All those refused loads ran on definition_ itself, so this shows that a failed load leaves the
  // earlier content in place.
  EXPECT_EQ(definition_->piGetAxe1()->piGetElement(0), city_);

  for (size_t offset = 0; offset < image.Size(); ++offset) {
    CXTamponOctets damaged = image;
    // Odd offsets flip the highest and lowest bits, even offsets the second lowest: 01 becomes 80
    // or 03.
    damaged.Bytes()[offset] ^= offset % 2 ? 0x81 : 0x02;
    // A changed byte may still give a loadable image, so neither outcome is asserted; what does
    // load must survive being saved.
    if (CDefinitionTCD loaded; loaded.bCharge(damaged)) loaded.Sauve(damaged);
  }
}

TEST_F(PivotDefinition, AnAxisHasItsStoredForm) {
  CAxeTCD axis;
  axis.InsereElement(*Element(Dimension(u"F.I.")), 0);
  CXTamponOctets image;
  axis.Sauve(image);

  // The expected form is written out by hand, because a round trip alone would not notice a change
  // of field order or width made in both saving and loading.
  CXBufferBinaire expected;
  expected.EcritU32(1).EcritU32(1).EcritU32(1).EcritU32(2).EcritTexte(u"F.I.").EcritU32(1).EcritU32(1);
  WriteObjectBlock(expected, 206, [&] {
    const auto no_procedure = HexBytes("90010000 09000000 00 00000000");
    expected.EcritTexte(u"F").EcritTexte(u"I").Ecrit(HexBytes("FFFFFFFF 00 00 00000000 01000000"));
    expected.EcritTexte(u"I").EcritU8(0);
    CXValeur().Ecrit(expected);
    CXValeur().Ecrit(expected);
    expected.EcritU8(0).Ecrit(no_procedure).Ecrit(no_procedure).EcritU32(1).Ecrit(no_procedure).EcritU32(0);
  });
  expected.EcritU32(0).EcritU8(0);
  EXPECT_EQ(CopyOf(image.Bytes()), CopyOf(expected.Bytes()));
}

TEST_F(PivotDefinition, AnAxisOfTheOldestBlocksGainsItsWeekLevel) {
  CXBufferBinaire buffer;
  buffer.EcritU32(1).EcritU32(1).EcritU32(1).EcritU32(1).EcritTexte(u"F.D.").EcritU32(3).EcritU32(1);
  WriteObjectBlock(buffer, 202, [&] {
    buffer.EcritTexte(u"F").EcritTexte(u"D").Ecrit(HexBytes("FFFFFFFF 00 00 0E000000 01000000 00 00"));
  });
  // A half-month and a month as bare codes, then an element on the month.
  buffer.Ecrit(HexBytes("02000000 04000000 02000000 03000000 02000000 00"));

  CAxeTCD axis;
  ASSERT_TRUE(axis.bCharge(CXTamponOctets(buffer.Bytes())));
  EXPECT_EQ(Parts(axis), std::vector{kMonth});
  // A week level now stands at index 1, yet the stored element still resolves to the month, so its
  // reference must hold across the insertion.
  EXPECT_EQ(Element(axis.Elements()[0]->Dimension(), 1)->nGetPartieDate(), kWeek);
}

class AttributeList final : public IRecepteurAttributs {
 public:
  // Each attribute becomes one line of city, year, number and attribute, with none for a
  // coordinate the cell does not have.
  void Receive(ITcdPosition& position, int32_t number, int32_t attribute) override {
    lines.push_back(Format("%s %s %d %d", Shown(position.pValeurDimension(u"city")),
                           Shown(position.pValeurDimension(u"year")), number, attribute));
  }
  std::vector<std::string> lines;
};

TEST_F(PivotDefinition, AttributesAndCollapsedLinesSurviveASave) {
  Define({city_}, {year_, month_});
  const ElementList& elements = engine_->Setup().elements;
  const auto write = [&](const Coordinates& cell, int32_t number, int32_t attribute) {
    definition_->EcritCellule(*engine_, *Position(cell), names_, number, attribute);
  };
  write({{u"city", Text(u"Paris")}}, 0, 1);
  // Same cell and number as the write before, so 2 replaces 1 and a single Paris line is expected
  // later.
  write({{u"city", Text(u"Paris")}}, 0, 2);
  write({{u"city", Text(u"Lyon")}, {u"year", Text(u"2024")}}, 1, 3);
  // Writing kNoAttribute must leave nothing to visit, so Nice is absent from the expected lines.
  write({{u"city", Text(u"Nice")}}, 0, kNoAttribute);
  write({}, 5, 4);
  const CTupleValeursTCD line = Path({Text(u"2024"), {}});
  definition_->CellStore().SetAttributLigne(line, AttributeKind::kRowLine, 120);
  bool state_empty = false;
  month_->bReduit(line, elements, state_empty);

  CXBufferBinaire buffer;
  definition_->CellStore().Ecrit(buffer, elements);
  // Cut streams are tried first and must each be refused before the full one is loaded.
  for (size_t size = 0; size < buffer.Size(); ++size) {
    CXBufferBinaire cut(buffer.Bytes().first(size));
    EXPECT_FALSE(definition_->CellStore().bLit(cut, elements)) << size;
  }
  // This state is set after the stream was written, so loading must clear it; the later
  // bGetValeurEtat check depends on that.
  definition_->bAppliqueValeur(*month_, Text(u"202401"));
  buffer.nRembobine();
  ASSERT_TRUE(definition_->CellStore().bLit(buffer, elements));

  AttributeList attributes;
  definition_->ParcourtAttributsCellules(*engine_, names_, attributes);
  // The order is that of the coordinates, with unfilled ones first, not the order of writing.
  EXPECT_EQ(attributes.lines, (std::vector<std::string>{"none none 5 4", "Lyon 2024 1 3", "Paris none 0 2"}));
  const CStockCellulesTCD& store = definition_->CellStore();
  // A further unfilled position still means the same line, whereas a filled one, as in the next
  // check, names another line.
  EXPECT_EQ(store.nGetAttributLigne(Path({Text(u"2024"), {}, {}}), AttributeKind::kRowLine), 120);
  EXPECT_EQ(store.nGetAttributLigne(Path({Text(u"2024"), {}, Text(u"A")}), AttributeKind::kRowLine), kNoAttribute);
  EXPECT_EQ(store.nGetAttributLigne(line, AttributeKind::kColumnLine), kNoAttribute);
  EXPECT_TRUE(month_->bEstReduit(line, elements));
  EXPECT_FALSE(month_->bGetValeurEtat(nullptr));

  buffer.nRembobine();
  // The stream belongs to the element list it was written with, so reading it with only the first
  // two elements is refused.
  EXPECT_FALSE(definition_->CellStore().bLit(buffer, ElementSpan(elements).first(2)));
}

}  // namespace
}  // namespace kz::cube_parts
