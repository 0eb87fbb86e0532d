/*
 * Checks how a numbering part resolves a list id and level number to a level, what that level
 * answers, and how the part is saved. Small helpers build the XML for levels, definitions,
 * overrides, lists and styles, and OpenNumbering puts it into a package with a numbering and a
 * styles part. A lookup goes from the list through its overrides to its definition, and from
 * there, if the definition names a numbering style, to the list of that style. The later tests
 * compare the saved XML or the positions of children, since their order matters to the schema.
 */
#include <gtest/gtest.h>

#include <string>

#include "docx/numbering/numbering_part.h"
#include "tests/docx/support/docx_test.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;
using std::to_string;

// Tests tell levels apart by their start.
std::string Level(int ilvl, int start) {
  return "<w:lvl w:ilvl='" + to_string(ilvl) + "'><w:start w:val='" + to_string(start) + "'/></w:lvl>";
}

std::string Definition(int id, const std::string& content) {
  return "<w:abstractNum w:abstractNumId='" + to_string(id) + "'>" + content + "</w:abstractNum>";
}

// Has no levels of its own: it names a numbering style, and the list that the style points to
// supplies them.
std::string LinkedDefinition(int id, const std::string& style) {
  return Definition(id, "<w:numStyleLink w:val='" + style + "'/>");
}

std::string Override(int ilvl, const std::string& content) {
  return "<w:lvlOverride w:ilvl='" + to_string(ilvl) + "'>" + content + "</w:lvlOverride>";
}

std::string List(int id, int definition, const std::string& overrides = {}) {
  return "<w:num w:numId='" + to_string(id) + "'><w:abstractNumId w:val='" + to_string(definition) + "'/>" + overrides +
         "</w:num>";
}

std::string ListStyle(const std::string& id, int list) {
  return "<w:style w:type='numbering' w:styleId='" + id + "'><w:pPr><w:numPr><w:numId w:val='" + to_string(list) +
         "'/></w:numPr></w:pPr></w:style>";
}

class DocxNumbering : public DocxTest {
 protected:
  // The part belongs to document_, so a second call in the same test may leave references from the
  // first one dangling.
  CPartieDocxNumbering& OpenNumbering(const std::string& content, const std::string& styles = {}) {
    document_ = Open(TestPackage().Part(kNumberingPart, content).Part(kStylesPart, styles));
    return *document_->RegisteredPart<CPartieDocxNumbering>();
  }
  std::string SavedNumbering() { return ContentOf(SavedEntry(*document_, "word/numbering.xml"), "w:numbering"); }

  Ref<CDocumentDocx> document_;
};

TEST_F(DocxNumbering, FindsTheLevelInForce) {
  // Starts of 99, and the 13 on the repeated level 2, mark entries that a lookup must pass over.
  // List 6 takes the long way: definition 2 names style "Linked", which points to list 2, whose
  // override gives 20. List 7 uses definition 3, whose style "Circle" points back to list 7, so
  // the search has to notice the loop and stop.
  OpenNumbering(Definition(1, Level(0, 10) + Level(2, 12) + Level(2, 13)) + Definition(1, Level(0, 99)) +
                    LinkedDefinition(2, "Linked") + LinkedDefinition(3, "Circle") + LinkedDefinition(4, "Missing") +
                    List(1, 1) + List(1, 2, Override(0, Level(0, 99))) + List(2, 1, Override(0, Level(0, 20))) +
                    List(3, 1, Override(0, "<w:startOverride w:val='5'/>")) +
                    List(4, 1, Override(1, Level(1, 41)) + Override(5, Level(5, 45))) +
                    List(5, 9, Override(3, Level(3, 53))) + List(6, 2) + List(7, 3) + List(8, 4) + List(9, 9),
                ListStyle("Linked", 2) + ListStyle("Circle", 7));
  // No level above starts at -1, so it cannot be mistaken for a level that was found.
  constexpr int kNoLevel = -1;
  // When the exact level is missing, the deepest one stands in. List 1 has levels 0, 2 and 2, so
  // level 1 answers 12, the first of the two. List 4 overrides levels 1 and 5: level 2 is still
  // found exactly in the definition, 12, while level 7 falls to the override of level 5, 45.
  const struct {
    const char* name;
    int list, ilvl, start;
  } cases[] = {
      {"the first list and definition of an id", 1, 0, 10},
      {"a missing level is the first of the deepest", 1, 1, 12},
      {"an override", 2, 0, 20},
      {"a level beside an override", 2, 2, 12},
      {"a definition deeper than the overrides", 2, 7, 12},
      {"a start override is not applied", 3, 0, 10},
      {"an exact level before a deeper override", 4, 2, 12},
      {"an override deeper than the definition", 4, 7, 45},
      {"an override without definition", 5, 0, 53},
      {"through a numbering style", 6, 0, 20},
      {"a circle of styles", 7, 0, kNoLevel},
      {"a missing style", 8, 0, kNoLevel},
      {"a missing definition", 9, 0, kNoLevel},
      {"a missing list", 0, 0, kNoLevel},
  };
  // A copy of the document has to resolve its lists and styles just as the original does.
  for (const auto& document : {document_, document_->pclCopieSimple(error_)}) {
    for (const auto& c : cases) {
      const INiveauNumerotationDocx* level = document->Numbering()->FindLevelDefinition(c.list, c.ilvl);
      EXPECT_EQ(level ? level->vnGetDebut() : kNoLevel, c.start) << c.name;
    }
  }
}

TEST_F(DocxNumbering, ALevelAnswersItsValuesOrTheirDefaults) {
  const auto& part =
      OpenNumbering(Definition(1,
                               "<w:lvl w:ilvl='0'><w:numFmt w:val='upperRoman'/><w:lvlRestart w:val='0'/><w:isLgl/>"
                               "<w:suff w:val='space'/><w:lvlText w:val='§%1.'/><w:lvlJc w:val='end'/></w:lvl>"
                               "<w:lvl w:ilvl='1'><w:numFmt w:val='Decimal'/></w:lvl>") +
                    List(1, 1));
  // Every value here differs from what a bare level answers. The restart of 0 is a stated value,
  // not the same as kRestartUnset, and "end" is read as right alignment.
  const CElementDocxLvl& stated = *part.FindLevel(1, 0);
  EXPECT_EQ(stated.vnGetFormat(), NumberFormat::kUpperRoman);
  EXPECT_EQ(stated.vnGetRedemarrage(), 0);
  EXPECT_TRUE(stated.vbGetJuridique());
  EXPECT_EQ(stated.vnGetSeparateur(), LevelSuffix::kSpace);
  // The placeholder %1 comes back as written; no number is filled in at this point.
  EXPECT_EQ(stated.vGetTexte(), u"§%1.");
  EXPECT_EQ(stated.vnGetAlignement(), Justification::kRight);

  // "Decimal" with a capital is not a valid format name, so the format falls back to the default
  // value just as if it were absent.
  const CElementDocxLvl& bare = *part.FindLevel(1, 1);
  EXPECT_EQ(bare.vnGetDebut(), 0);
  EXPECT_EQ(bare.vnGetFormat(), NumberFormat{});
  EXPECT_EQ(bare.vnGetRedemarrage(), INiveauNumerotationDocx::kRestartUnset);
  EXPECT_FALSE(bare.vbGetJuridique());
  EXPECT_EQ(bare.vGetTexte(), u"");

  // A format that older readers do not know comes with one that they do.
  const std::string alternatives =
      "<mc:AlternateContent xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006'>"
      "<mc:Choice Requires='w14'><w:numFmt w:val='custom' w:format='001, 002, 003, ...'/></mc:Choice>"
      "<mc:Fallback><w:numFmt w:val='decimal'/></mc:Fallback></mc:AlternateContent>";
  // Reading takes the decimal format from the Fallback branch, while the custom one in Choice must
  // still be there after saving. From here on, part, stated and bare belong to the replaced
  // document.
  const auto& newer = OpenNumbering(Definition(1, "<w:lvl w:ilvl='0'>" + alternatives + "</w:lvl>") + List(1, 1));
  EXPECT_EQ(newer.FindLevel(1, 0)->vnGetFormat(), NumberFormat::kDecimal);
  EXPECT_NE(SavedNumbering().find("w:format=\"001, 002, 003, ...\""), std::string::npos);
}

TEST_F(DocxNumbering, APictureBulletIsFoundByItsId) {
  // Level 0 refers to bullet 0, which holds a VML picture. The others have no image to answer:
  // level 1 names no bullet, level 2 names one whose drawing is empty, and level 3 names id 7,
  // which does not exist.
  const auto& part = OpenNumbering(
      "<w:numPicBullet w:numPicBulletId='0'><w:pict><v:shape style='width:9pt'/></w:pict></w:numPicBullet>"
      "<w:numPicBullet w:numPicBulletId='1'><w:drawing/></w:numPicBullet>" +
      Definition(0,
                 "<w:lvl w:ilvl='0'><w:lvlPicBulletId w:val='0'/></w:lvl><w:lvl w:ilvl='1'/>"
                 "<w:lvl w:ilvl='2'><w:lvlPicBulletId w:val='1'/></w:lvl>"
                 "<w:lvl w:ilvl='3'><w:lvlPicBulletId w:val='7'/></w:lvl>") +
      List(1, 0));
  EXPECT_NE(part.FindLevel(1, 0)->vpiGetImagePuce(), nullptr);
  for (const int ilvl : {1, 2, 3}) EXPECT_EQ(part.FindLevel(1, ilvl)->vpiGetImagePuce(), nullptr) << ilvl;
}

TEST_F(DocxNumbering, KeepsWhatItDoesNotKnowAtItsPlace) {
  // Double quotes are used throughout because the saved text is compared character for character.
  // The unknown parts are attributes in a foreign namespace and an AlternateContent without
  // Fallback, which must stay between start and lvlText.
  const std::string content =
      R"(<w:numPicBullet w:numPicBulletId="1"><w:drawing><wp:inline/></w:drawing></w:numPicBullet>)"
      R"(<w:abstractNum w:abstractNumId="0" x:restart="0"><w:lvl w:ilvl="0"><w:start w:val="1"/>)"
      R"(<mc:AlternateContent><mc:Choice Requires="x"><w:numFmt w:val="custom" w:format="01"/></mc:Choice>)"
      R"(</mc:AlternateContent><w:lvlText w:val=""/></w:lvl></w:abstractNum>)"
      R"(<w:num w:numId="1" x:id="7"><w:abstractNumId w:val="0"/></w:num><w:numIdMacAtCleanup w:val="1"/>)";
  OpenNumbering(content);
  EXPECT_EQ(SavedNumbering(), content);
}

TEST_F(DocxNumbering, AddedListsAreFoundAndSavedInValidOrder) {
  auto& part = OpenNumbering(Definition(1, Level(0, 10)) + List(1, 1) + "<w:numIdMacAtCleanup/>");
  // Clones carry the ids of their originals. They get new ones before being placed, since a lookup
  // answers the first entry of an id and would never reach a second 1.
  auto definition = DowncastElement<CElementDocxAbstractNum>(part.pclChercheAbstractNum(1)->Clone());
  auto list = DowncastElement<CElementDocxNum>(part.pclChercheNum(1)->Clone());
  definition->SetId(2);
  list->SetId(3);
  list->SetAbstractNumId(2);
  // The list goes in before the definition it refers to, so PlaceChild has to find each position
  // from the element's type rather than append.
  part.PlaceChild(std::move(list));
  const CElementDocx& placed = part.PlaceChild(std::move(definition));

  // List 3 refers to definition 2, so its level must lie in the clone just placed, not in
  // definition 1, which has the same content.
  EXPECT_EQ(part.FindLevel(3, 0)->Parent(), &placed);
  // The children now run: definition 1, definition 2, list 1, list 3, numIdMacAtCleanup. That puts
  // the new definition at index 1 and the new list at index 3, ahead of the cleanup element, which
  // the schema wants last.
  EXPECT_EQ(placed.IndexInParent(), 1);
  EXPECT_EQ(part.pclChercheNum(3)->IndexInParent(), 3);
}

}  // namespace
}  // namespace kz
