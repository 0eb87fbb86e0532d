/*
 * Tests what comes along when a document or an element is inserted into another document, and that
 * undo and redo restore each state. Insert builds a source and inserts its model at a position;
 * the tests then compare the saved body, the outline, the caret and a range with what they should
 * be. InsertedAndReloaded also goes through saved bytes and a new load, for content that refers to
 * other parts of the package, such as images and lists. In an outline, | ends a paragraph, # is a
 * list label and @ a picture, and the index of a character is its position. Tables and content
 * controls do not appear there.
 */
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "component/value/value.h"
#include "docx/pictures/drawing.h"
#include "docx/pictures/element_attributes.h"
#include "docx/pictures/picture_operations.h"
#include "docx/text/fields.h"
#include "tests/docx/support/test_image.h"
#include "tests/wordproc/support/document_test.h"

namespace kz {
namespace {

constexpr char kCentred[] = R"(<w:jc w:val="center"/>)";
constexpr char kRight[] = R"(<w:jc w:val="right"/>)";

// One definition with a single level, and a list of the same id that points to it. Giving the
// target list 2 and the source list 1 keeps their ids apart.
std::string Lists(const std::string& id) {
  return R"(<w:abstractNum w:abstractNumId=")" + id + R"("><w:lvl w:ilvl="0"/></w:abstractNum><w:num w:numId=")" + id +
         R"("><w:abstractNumId w:val=")" + id + R"("/></w:num>)";
}

std::string Control(const std::string& content) {
  return R"(<w:sdt><w:sdtPr><w:alias w:val="Title"/></w:sdtPr><w:sdtContent>)" + content + "</w:sdtContent></w:sdt>";
}

std::string Table(const std::string& cell_content) {
  return "<w:tbl><w:tr><w:tc>" + cell_content + "</w:tc></w:tr></w:tbl>";
}

// The bytes of the image that a relationship of the main part names, or nothing.
std::string ImageNamedBy(const ZipEntries& files, const std::string& id) {
  std::smatch target;
  // The target names are relative to the folder word, where the main part lies. The pattern needs
  // Id to stand before Target in the same element, and a package without this relationships part
  // makes at() throw.
  const std::string& relationships = files.at("word/_rels/document.xml.rels");
  if (!std::regex_search(relationships, target, std::regex("Id=\"" + id + "\"[^>]*Target=\"([^\"]+)\""))) return {};
  const auto image = files.find("word/" + target[1].str());
  return image == files.end() ? std::string() : image->second;
}

class InsertionTest : public DocumentTest {
 protected:
  void Insert(const TestPackage& source, int position) {
    // The Ref to the source document ends with this statement, so undo and redo have to work
    // without the caller keeping the source.
    Editor().vInsereDocument(DocumentOf(source)->vpclGetModeleBrut(), position);
  }
  // Inserts `source` at 1 of the loaded document, checks that undo gives its saved bytes back, redoes, and loads the
  // document again from what it now saves, which it answers; nothing when that load fails.
  std::optional<ZipEntries> InsertedAndReloaded(const TestPackage& source) {
    const ZipEntries before = Saved(document_->Model());
    Insert(source, 1);
    Editor().Annule();
    // Undo is compared over all the saved entries, so an image or a list left behind in the
    // package fails here even when the body is right.
    EXPECT_EQ(Saved(document_->Model()), before);
    Editor().Refait();
    ZipEntries after = Saved(document_->Model());
    // After this load, the callers' checks of images, lists and outline read what was written, not
    // what the insertion left in memory.
    if (!document_->vbChargeValeur(nullptr, CXValeur::Buffer(Zip(after)), false, nullptr)) return std::nullopt;
    return after;
  }
  // The position must hold an item, since front() needs at least one piece. ImageAt further needs
  // that item to be a picture.
  IParagraphItem* ItemAt(int position) { return CollectPieces(document_->Paragraphs(), {position, 1}).front().item; }
  std::string ImageAt(int position) { return std::string(ImageOf(*ItemAt(position)->vpiGetPlacementImage()).view()); }
};

TEST_F(InsertionTest, ADocumentJoinsTheTextOnBothSides) {
  const std::string three = P(R("1"), kCentred) + P(R("2"), Numbered()) + P(R("3"), Numbered());
  // The source's first paragraph joins the text before the position and its last one the text
  // after it. In the case "three", a1 keeps the target's right alignment, while 3b takes the
  // numbering of the source's last paragraph. The target's own section break moves to the last
  // paragraph, and the source's are dropped, which leaves an empty w:pPr in the first.
  const struct {
    const char* name;
    std::string target;
    std::string source;
    int position;
    std::string expected;
  } cases[] = {
      {"one paragraph", P(R("ab"), kRight), P(R("1"), kCentred), 1, P(R("a") + R("1") + R("b"), kRight)},
      {"three", P(R("ab"), kRight), three, 1,
       P(R("a") + R("1"), kRight) + P(R("2"), Numbered()) + P(R("3") + R("b"), Numbered())},
      {"an empty head takes the source's properties", P(R("ab"), kRight), P(R("1"), Numbered()), 0,
       P(R("1") + R("ab"), Numbered())},
      {"into a list", P(R("ab"), Numbered()), P(R("1")) + P(R("2")), 0,
       P(R("1"), Numbered()) + P(R("2") + R("ab"), Numbered())},
      {"a note stays behind", P(R("b")), P(R"(<w:r><w:t>1</w:t><w:footnoteReference w:id="2"/></w:r>)"), 0,
       P(R("1") + R("b"))},
      {"the section break stays last", P(R("ab"), "<w:sectPr/>"), P(R("1"), "<w:sectPr/>") + P(R("2")), 1,
       P("<w:pPr/>" + R("a") + R("1")) + P(R("2") + R("b"), "<w:sectPr/>")},
      {"a paragraph that only ends a section stays behind", P(R("ab")), P(R("1")) + P("", "<w:sectPr/>") + P(R("2")), 1,
       P(R("a") + R("1")) + P(R("2") + R("b"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBody(c.target);
    const std::string before = Body();
    // The range sits on the letter b, which is looked up again after the insertion. In the case
    // "three" the outline becomes a1|#2|#3b|, so the range moves from 1 to 8.
    const Ref<CPlageTexte> b = pclCreePlage(*document_, static_cast<int>(Outline().find(u'b')), 1);
    Insert(TestPackage().Body(c.source), c.position);
    const std::string after = Body();
    EXPECT_EQ(after, c.expected);
    EXPECT_EQ(b->Span(), (TextSpan{static_cast<int>(Outline().find(u'b')), 1}));
    Editor().Annule();
    EXPECT_EQ(Body(), before);
    Editor().Refait();
    EXPECT_EQ(Body(), after);
  }
}

TEST_F(InsertionTest, ADocumentGoesIntoItselfButNotPastItsEnd) {
  LoadText(u"ab");
  // The text ab and its paragraph's end take positions 0 to 2, so 3 is past the end and nothing
  // happens. A source without a body does nothing either, and neither leaves an undo step.
  Editor().vInsereDocument(document_->vpclGetModeleBrut(), 3);
  Insert(TestPackage(), 0);
  EXPECT_EQ(Editor().vnNombreAnnulations(), 0);
  // Source and target are the same model here, so the insertion must not read back what it has
  // just added: the result is abab.
  Editor().vInsereDocument(document_->vpclGetModeleBrut(), 0);
  EXPECT_EQ(Text(), u"abab");
}

TEST_F(InsertionTest, ADocumentBringsItsImagesAndItsLists) {
  // Both packages use the id rId3 and the name image1.png for different bytes, so a copy that kept
  // either would show the wrong image.
  const std::string own_image = TestImage(1, 1), new_image = TestImage(2, 2);
  TestPackage source;
  source.Body(P(Picture("rId3"), Numbered())).Image("rId3", "image1.png", new_image);
  source.Part(ETypeNoeudDocx::kNumberingPart, Lists("1"));

  // Without lists of its own the target has to gain a numbering part; with them, the source's list
  // must join the ones that are there.
  for (const bool has_lists : {false, true}) {
    TestPackage target;
    target.Body(P(Picture("rId3"), kRight)).Image("rId3", "image1.png", own_image);
    if (has_lists) target.Part(ETypeNoeudDocx::kNumberingPart, Lists("2"));
    Load(target);
    const std::optional<ZipEntries> after = InsertedAndReloaded(source);
    ASSERT_TRUE(after);
    EXPECT_EQ(ImageAt(0), own_image);
    EXPECT_EQ(ImageAt(1), new_image);
    ASSERT_TRUE(document_->Model().Numbering());
    EXPECT_TRUE(document_->Model().Numbering()->FindLevel(1, 0));
    const std::string& lists = after->at("word/numbering.xml");
    // The format wants the definitions before the lists, so the last definition must stand before
    // the first list. The space in the search text keeps w:abstractNumId from matching.
    EXPECT_LT(lists.rfind("<w:abstractNum "), lists.find("<w:num "));
  }
}

// A list or a list definition whose id the target has already is the target's: it is not added a second time.
TEST_F(InsertionTest, ListsThatTheTargetHasAreNotAddedAgain) {
  // The first target already has both list 1 and its definition, so both counts stay at 1. The
  // second has the definition under list 2, so list 1 is added and points to the definition that
  // is there: two lists, one definition.
  const struct {
    const char* name;
    std::string own_lists;
    int nums;
    int definitions;
  } cases[] = {
      {"the same list", Lists("1"), 1, 1},
      {"the same definition under another list",
       R"(<w:abstractNum w:abstractNumId="1"><w:lvl w:ilvl="0"/></w:abstractNum>)"
       R"(<w:num w:numId="2"><w:abstractNumId w:val="1"/></w:num>)",
       2, 1},
  };
  const auto count = [](const std::string& text, const std::string& what) {
    int found = 0;
    for (size_t at = text.find(what); at != text.npos; at = text.find(what, at + 1)) ++found;
    return found;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestPackage source, target;
    // A paragraph and a table cell name the same list, which must still be added at most once.
    source.Body(P(R("1"), Numbered()) + Table(P(R("2"), Numbered()))).Part(ETypeNoeudDocx::kNumberingPart, Lists("1"));
    target.Body(P(R("ab"))).Part(ETypeNoeudDocx::kNumberingPart, c.own_lists);
    Load(target);
    const std::optional<ZipEntries> after = InsertedAndReloaded(source);
    ASSERT_TRUE(after);
    const std::string& lists = after->at("word/numbering.xml");
    EXPECT_EQ(count(lists, "<w:num "), c.nums);
    EXPECT_EQ(count(lists, "<w:abstractNum "), c.definitions);
  }
}

// A list that only a paragraph inside another names, as in a text box, comes along too.
TEST_F(InsertionTest, AListOfATextBoxComesAlong) {
  const std::string text_box = "<w:r><w:pict><v:shape><v:textbox><w:txbxContent>" + P(R("t"), Numbered()) +
                               "</w:txbxContent></v:textbox></v:shape></w:pict></w:r>";
  TestPackage source;
  source.Body(P(R("1") + text_box)).Part(ETypeNoeudDocx::kNumberingPart, Lists("1"));
  for (const bool has_lists : {false, true}) {
    SCOPED_TRACE(has_lists);
    TestPackage target;
    target.Body(P(R("b")));
    if (has_lists) target.Part(ETypeNoeudDocx::kNumberingPart, Lists("2"));
    Load(target);
    ASSERT_TRUE(InsertedAndReloaded(source));
    // The text box has no place in the outline, so the list is looked up in the numbering itself.
    const INumberingDefinitions* lists = document_->Model().Numbering();
    EXPECT_TRUE(lists && lists->FindLevel(1, 0));
  }
}

// A table has no positions of its own: it comes in its place between the copied paragraphs, and the positions around it
// move as if it were not there.
TEST_F(InsertionTest, ADocumentBringsItsTablesInTheirPlace) {
  const auto table = [](const std::string& cells) { return "<w:tbl><w:tr>" + cells + "</w:tr></w:tbl>"; };
  const auto cell = [](const std::string& content) { return "<w:tc>" + content + "</w:tc>"; };
  const std::string c = table(cell(P(R("c")))), d = table(cell(P(R("d"))) + cell(P(R("e"))));
  const std::string nested = table(cell(c + P(R("f"))));
  // The target's paragraph is split at 1 even when the source is nothing but a table: the table
  // then stands between a and b. A table at either end of the source likewise keeps the text
  // beyond it from joining that side.
  const struct {
    const char* name;
    std::string source;
    std::string expected;
    std::u16string outline;
  } cases[] = {
      {"in the middle", P(R("1")) + d + P(R("2")), P(R("a") + R("1")) + d + P(R("2") + R("b")), u"a1|2b|"},
      {"at the start", c + P(R("1")), P(R("a")) + c + P(R("1") + R("b")), u"a|1b|"},
      {"at the end", P(R("1")) + c, P(R("a") + R("1")) + c + P(R("b")), u"a1|b|"},
      {"alone", c, P(R("a")) + c + P(R("b")), u"a|b|"},
      {"two in a row", c + d, P(R("a")) + c + d + P(R("b")), u"a|b|"},
      {"nested", P(R("1")) + nested + P(R("2")), P(R("a") + R("1")) + nested + P(R("2") + R("b")), u"a1|2b|"},
      {"a note stays behind", table(cell(P(R"(<w:r><w:t>1</w:t><w:footnoteReference w:id="2"/></w:r>)"))) + P(R("2")),
       P(R("a")) + table(cell(P(R("1")))) + P(R("2") + R("b")), u"a|2b|"},
  };
  // From here on c is the case, which hides the table of the same name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBody(P(R("ab")));
    const std::string before = Body();
    Positions().PlaceCurseur(1);
    const Ref<CPlageTexte> b = pclCreePlage(*document_, 1, 1);
    Insert(TestPackage().Body(c.source), 1);
    const std::string after = Body();
    EXPECT_EQ(after, c.expected);
    EXPECT_EQ(Outline(), c.outline);
    // The caret and the range both start at 1, in front of the b, and must follow it: in a1|2b| it
    // is at 4, so they become {4, 0} and {4, 1}. Undo brings both back to 1.
    const TextSpan moved{static_cast<int>(c.outline.find(u'b')), 0};
    EXPECT_EQ(Caret(), moved);
    EXPECT_EQ(b->Span(), (TextSpan{moved.start, 1}));
    EXPECT_EQ(Editor().vnNombreAnnulations(), 1);
    Editor().Annule();
    EXPECT_EQ(Body(), before);
    EXPECT_EQ(Caret(), (TextSpan{1, 0}));
    EXPECT_EQ(b->Span(), (TextSpan{1, 1}));
    Editor().Refait();
    EXPECT_EQ(Body(), after);
    EXPECT_EQ(Caret(), moved);
  }
}

// What the paragraphs of a table refer to comes along as it does for the others.
TEST_F(InsertionTest, ATablesCellsBringTheirImagesAndTheirLists) {
  const std::string own_image = TestImage(1, 1), new_image = TestImage(2, 2);
  TestPackage source;
  source
      .Body(P(R("1")) + "<w:tbl><w:tr><w:tc>" + P(R("n"), Numbered()) + "</w:tc><w:tc>" + P(Picture("rId3")) +
            "</w:tc></w:tr></w:tbl>" + P(R("2")))
      .Image("rId3", "image1.png", new_image);
  source.Part(ETypeNoeudDocx::kNumberingPart, Lists("1"));

  for (const bool has_lists : {false, true}) {
    SCOPED_TRACE(has_lists);
    TestPackage target;
    target.Body(P(Picture("rId3"))).Image("rId3", "image1.png", own_image);
    if (has_lists) target.Part(ETypeNoeudDocx::kNumberingPart, Lists("2"));
    Load(target);
    ASSERT_TRUE(InsertedAndReloaded(source));
    EXPECT_EQ(Outline(), u"@1|2|");
    EXPECT_EQ(ImageAt(0), own_image);
    // A picture in a cell has no position, so ImageAt cannot reach it. It is found as the second
    // anchor of the model, counted from 0, after the target's own.
    const auto* in_cell = FindElement<CElementDocxAnchor>(document_->Model(), 1);
    EXPECT_EQ(in_cell ? std::string(ImageOf(*in_cell).view()) : "", new_image);
    const INumberingDefinitions* lists = document_->Model().Numbering();
    EXPECT_TRUE(lists && lists->FindLevel(1, 0));
  }
}

// The pictures of a table get drawing ids of their own, as those of a paragraph do.
// Pictures of copied paragraphs, tables and content controls get ids of their own, and the same ones at a redo.
TEST_F(InsertionTest, CopiedPicturesGetNewDrawingIdsAndTheSameAtARedo) {
  TestPackage source, target;
  // The same source picture stands in a cell, in a paragraph and in a content control, and so
  // three copies join the target's one.
  source.Body(Table(P(R("1") + Picture("rId3"))) + P(Picture("rId3")) + Control(P(Picture("rId3"))) + P(R("2")))
      .Image("rId3", "image1.png", TestImage(2, 2));
  Load(target.Body(P(Picture("rId3"))).Image("rId3", "image1.png", TestImage(1, 1)));
  Insert(source, 1);

  const std::string saved = Saved(document_->Model()).at(TestPackage::kMain);
  std::set<std::string> ids;
  for (size_t at = saved.find("docPr id="); at != saved.npos; at = saved.find("docPr id=", at + 1)) {
    // The text docPr id= is 9 characters long and a quote follows it, so the search for the
    // closing quote starts at 10. The set drops repeated ids, and a size of 4 means that none is
    // shared.
    ids.insert(saved.substr(at, saved.find('"', at + 10) - at));
  }
  EXPECT_EQ(ids.size(), 4u);
  Editor().Annule();
  Editor().Refait();
  // Comparing the whole main part proves that the redo gives the same ids again instead of drawing
  // new ones.
  EXPECT_EQ(Saved(document_->Model()).at(TestPackage::kMain), saved);
}

// A content control is a block without positions, as a table is, and the model keeps its paragraphs as they were read:
// what they name comes along all the same, and what the target could not hold stays behind.
TEST_F(InsertionTest, ADocumentBringsItsContentControlsWithWhatTheyName) {
  const std::string own_image = TestImage(1, 1), new_image = TestImage(2, 2);
  // The second paragraph mixes what must come along, a picture, with what must stay behind, a note
  // reference and a section break.
  const std::string content =
      P(R("c"), Numbered()) + P(Picture("rId3") + R"(<w:r><w:footnoteReference w:id="2"/></w:r>)", "<w:sectPr/>");
  const struct {
    const char* name;
    std::string block;
    std::u16string outline;
  } cases[] = {
      {"in the body", Control(content), u"@1|2b|"},
      {"in a table's cell", Table(Control(content)), u"@1|2b|"},
  };
  for (const auto& c : cases) {
    for (const bool has_lists : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (has_lists ? ", with lists" : ""));
      TestPackage source, target;
      source.Body(P(R("1")) + c.block + P(R("2"))).Image("rId3", "image1.png", new_image);
      source.Part(ETypeNoeudDocx::kNumberingPart, Lists("1"));
      target.Body(P(Picture("rId3") + R("b"))).Image("rId3", "image1.png", own_image);
      if (has_lists) target.Part(ETypeNoeudDocx::kNumberingPart, Lists("2"));
      Load(target);
      const std::optional<ZipEntries> after = InsertedAndReloaded(source);
      ASSERT_TRUE(after);
      EXPECT_EQ(Outline(), c.outline);

      const std::string& main = after->at(TestPackage::kMain);
      // The target has no content control of its own, so the first one found is the copy.
      const size_t start = main.find("<w:sdt>"), end = main.find("</w:sdt>");
      ASSERT_NE(start, main.npos);
      const std::string copy = main.substr(start, end - start);
      EXPECT_NE(copy.find(R"(<w:alias w:val="Title"/>)"), copy.npos);
      EXPECT_NE(copy.find(R"(<w:t>c</w:t>)"), copy.npos);
      EXPECT_EQ(copy.find("sectPr"), copy.npos);
      EXPECT_EQ(copy.find("footnoteReference"), copy.npos);
      std::smatch image, drawing;
      ASSERT_TRUE(std::regex_search(copy, image, std::regex("r:embed=\"([^\"]+)\"")));
      // The relationship id inside the control must have been rewritten: kept as rId3, it would
      // lead to the target's own image.
      EXPECT_EQ(ImageNamedBy(*after, image[1].str()), new_image);
      EXPECT_EQ(ImageAt(0), own_image);
      ASSERT_TRUE(std::regex_search(copy, drawing, std::regex("docPr id=\"([0-9]+)\"")));
      EXPECT_NE(drawing[1].str(), "1");
      const INumberingDefinitions* lists = document_->Model().Numbering();
      EXPECT_TRUE(lists && lists->FindLevel(1, 0));
    }
  }
}

// Each bookmark of the copies gets an id that the target does not use, the same at both of its ends, wherever the
// ends lie. Those that lie between the source's paragraphs keep their places around the copied text.
TEST_F(InsertionTest, CopiedBookmarksGetIdsOfTheirOwnAndKeepTheirPlaces) {
  const auto start = [](const std::string& id) {
    return R"(<w:bookmarkStart w:id=")" + id + R"(" w:name="m)" + id + R"("/>)";
  };
  const auto end = [](const std::string& id) { return R"(<w:bookmarkEnd w:id=")" + id + R"("/>)"; };
  // Each end in the order of the saved body: 'S' for a start, 'E' for an end, then a letter that stands for its id.
  const auto ends = [this] {
    std::string found;
    std::map<std::string, char> letters;
    const std::string body = Body();
    const std::regex mark("<w:bookmark(Start|End) w:id=\"([0-9]+)\"");
    for (std::sregex_iterator at(body.begin(), body.end(), mark), last; at != last; ++at) {
      // Letters are given in the order in which ids first appear, so the expectations do not
      // depend on the numbers chosen, just on which ends share an id. The size is taken before the
      // insertion, so the first id gets a, and an id met again keeps its letter.
      const char letter = letters.try_emplace((*at)[2].str(), static_cast<char>('a' + letters.size())).first->second;
      found += (*at)[1].str().front() + std::string(1, letter);
    }
    return found;
  };
  // In the first case the source's 9 becomes b, its 0 becomes c, its 5 becomes d and its 8 becomes
  // e. The d starts in a paragraph and ends inside the content control, and both ends must still
  // get the same new id. The target's a starts before the copies and ends after them, as its text
  // is split around them.
  const struct {
    const char* name;
    std::string source;
    std::string expected;
    std::u16string outline;
  } cases[] = {
      // The target's own are a (around "ab") and f (around "c").
      {"in paragraphs, a table and a content control",
       start("9") + P(start("0") + R("1") + end("0")) + P(start("5") + R("2")) + end("9") + Table(P(R("3"))) +
           start("8") + Control(P(R("4") + end("5"))) + end("8"),
       "SaSbScEcSdEbSeEdEeEaSfEf", u"a1|2|b|c|"},
      {"around the text that joins both sides", start("3") + P(R("1")) + P(R("2")) + end("3"), "SaSbEbEaScEc",
       u"a1|2b|c|"},
      {"in front of a paragraph with properties", P(R("1")) + start("3") + P(R("2"), kCentred) + P(R("3")) + end("3"),
       "SaSbEbEaScEc", u"a1|2|3b|c|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The target already uses the ids 0 and 7, and the first case's source uses 0 as well, so a
    // copy that kept its id would share a letter with the target's.
    LoadBody(P(start("0") + R("ab") + end("0")) + P(start("7") + R("c") + end("7")));
    const std::string before = Body();
    Insert(TestPackage().Body(c.source), 1);
    EXPECT_EQ(ends(), c.expected);
    EXPECT_EQ(Outline(), c.outline);
    // A paragraph's properties stay its first child.
    EXPECT_FALSE(std::regex_search(Body(), std::regex("<w:bookmark[^>]*><w:pPr>")));
    Editor().Annule();
    EXPECT_EQ(Body(), before);
    Editor().Refait();
    EXPECT_EQ(ends(), c.expected);
  }
}

// A content control keeps its id unless the target uses it already, in the body or in a paragraph.
TEST_F(InsertionTest, CopiedContentControlsGetIdsTheTargetDoesNotUse) {
  const auto control = [](const std::string& id, const std::string& content) {
    return R"(<w:sdt><w:sdtPr><w:id w:val=")" + id + R"("/></w:sdtPr><w:sdtContent>)" + content +
           "</w:sdtContent></w:sdt>";
  };
  const auto ids = [this] {
    std::vector<std::string> found;
    const std::string body = Body();
    const std::regex id("<w:id w:val=\"(-?[0-9]+)\"");
    for (std::sregex_iterator at(body.begin(), body.end(), id), last; at != last; ++at) found.push_back((*at)[1]);
    return found;
  };
  LoadBody(control("-5", P(R("a"))) + P(R("b")));
  const TestPackage source = TestPackage().Body(control("-5", P(R("1"))) + P(control("2147483647", R("2"))));
  Insert(source, 1);
  // The target uses -5, so the copy of -5 moves to -4, one above it. The id 2147483647 is not in
  // use there and is kept.
  EXPECT_EQ(ids(), (std::vector<std::string>{"-5", "-4", "2147483647"}));
  // Past the largest id, the first one free.
  Insert(source, 1);
  // Now both ids of the source are taken and the largest possible one is in use, so the copies get
  // 0 and 1. They stand before the first copies because they went in at the same position.
  EXPECT_EQ(ids(), (std::vector<std::string>{"-5", "0", "1", "-4", "2147483647"}));
}

TEST_F(InsertionTest, AnElementIsInsertedAsItWasAtTheTime) {
  LoadBody(P(R("ab", "<w:b/>")) + P(""));
  const auto picture = MakeRef<CAttributsElement>();
  picture->SetLargeur(20'000);
  picture->SetImage(CXChaineAnsi(TestImage(3, 3)));
  Positions().PlaceCurseur(1);
  Editor().InsereElement(picture.get(), 1);
  // The edit must hold its own copy of the element: the width changed here may not show after the
  // redo, which has to give 20000 again.
  picture->SetLargeur(1);
  Editor().Annule();
  Editor().Refait();
  EXPECT_EQ(Outline(), u"a@b||");
  EXPECT_EQ(Caret(), (TextSpan{2, 0}));
  EXPECT_EQ(ItemAt(1)->vpiGetPlacementImage()->nGetLargeur(), 20'000);
  EXPECT_EQ(ImageAt(1), TestImage(3, 3));

  // The outline is a@b|| here, so 4 is the empty second paragraph, and the picture goes in at 5,
  // behind the copied a. The null element is ignored.
  Editor().InsereElement(ItemAt(0), 4);
  Editor().InsereElement(ItemAt(1), 5);
  Editor().InsereElement(nullptr, 0);
  EXPECT_EQ(Outline(), u"a@b|a@|");
  // The a at 0 is bold, but its copy takes on none of that in the empty paragraph.
  EXPECT_FALSE(ItemAt(4)->vpiGetContenuRun()->vpiGetFormatRun()->vbGetGras());
}

// Content inserted on a label goes after it. A paragraph break takes the label along with the text, and so the caret
// and a range that start there; text and pictures leave the label where it was, and take only the caret along.
TEST_F(InsertionTest, OnALabelTheCaretEndsBehindWhatCame) {
  const auto picture = MakeRef<CAttributsElement>();
  picture->SetImage(CXChaineAnsi(TestImage(1, 1)));
  const struct {
    const char* name;
    // The insertion is kept as a function so that ItemAt(0) is looked up after the case has loaded
    // its body, not while the table is built.
    std::function<void()> insert;
    std::u16string outline;
    TextSpan caret;
    TextSpan range;
  } cases[] = {
      {"a paragraph break", [this] { Editor().vInsereParagraphe(2); }, u"x|#|#abc|", {4, 0}, {4, 4}},
      {"a text", [this] { Editor().vRemplaceTexte(u"zy", 2, 0); }, u"x|#zyabc|", {5, 0}, {2, 6}},
      {"a text element", [this] { Editor().InsereElement(ItemAt(0), 2); }, u"x|#xabc|", {4, 0}, {2, 5}},
      {"a picture", [&] { Editor().InsereElement(picture.get(), 2); }, u"x|#@abc|", {4, 0}, {2, 5}},
      {"a document", [this] { Insert(TestPackage().Body(P(R("zy"))), 2); }, u"x|#zyabc|", {5, 0}, {5, 3}},
      {"a document of two paragraphs",
       [this] { Insert(TestPackage().Body(P(R("z")) + P(R("y"))), 2); },
       u"x|#z|#yabc|",
       {7, 0},
       {7, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBody(P(R("x")) + P(R("abc"), Numbered()));
    const std::string before = Body();
    Positions().PlaceCurseur(2);
    // In x|#abc| the label is at 2, so the range {2, 4} covers the label and abc.
    const Ref<CPlageTexte> range = pclCreePlage(*document_, 2, 4);
    c.insert();
    EXPECT_EQ(Outline(), c.outline);
    EXPECT_EQ(Caret(), c.caret);
    // The range shows what became of the label. A paragraph break pushes it to 4, giving {4, 4};
    // the text zy leaves it at 2 and lengthens the range to 6. An inserted document differs from
    // both: the range lets go of the label and keeps just abc, as {5, 3} or, after two paragraphs,
    // {7, 3}.
    EXPECT_EQ(range->Span(), c.range);
    Editor().Annule();
    EXPECT_EQ(Body(), before);
    EXPECT_EQ(Caret(), (TextSpan{2, 0}));
    EXPECT_EQ(range->Span(), (TextSpan{2, 4}));
  }
}

TEST_F(InsertionTest, AFieldsTextFindsItsAnchorAgainAtARedo) {
  const auto mark = [](const std::string& type) { return R"(<w:fldChar w:fldCharType=")" + type + R"("/>)"; };
  const auto run = [](const std::string& content) { return "<w:r>" + content + "</w:r>"; };
  LoadText(u"z");
  Insert(TestPackage().Body(P(run(mark("begin") + mark("end")) + "<w:fldSimple/>" + R("a"))), 0);
  const Ref<CPlageTexte> z = pclCreePlage(*document_, 1, 1);
  // The begin and end marks share one run, so the text can only go between them once that run is
  // split; the expected body also has a separate mark in front of the 12. The next call puts its
  // text inside the simple field, without such a mark.
  Editor().InsereTexteAvant(*FindElement<CElementDocxFldChar>(document_->Model(), 1), u"12", true);
  Editor().InsereTexteAvant(*FindElement<CElementDocxFldSimple>(document_->Model()), u"3");
  // The z starts at 1, behind the a, and the inserted 12 and 3 move it on by three.
  EXPECT_EQ(z->Span(), (TextSpan{4, 1}));

  // The three steps are the two texts and the document that brought the fields. Undoing that last
  // one removes the anchors themselves, so at the redo each text has to find its mark or field in
  // content that was put back.
  for (int step = 0; step < 3; ++step) Editor().Annule();
  for (int step = 0; step < 3; ++step) Editor().Refait();
  EXPECT_EQ(Body(), P(run(mark("begin")) + run(mark("separate")) + R("12") + run(mark("end")) + "<w:fldSimple>" +
                      R("3") + "</w:fldSimple>" + R("a") + R("z")));
}

}  // namespace
}  // namespace kz
