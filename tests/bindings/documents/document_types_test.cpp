#include <gmock/gmock.h>

#include "component/object/type_handles.h"
#include "foundation/text/text_record.h"
#include "tests/bindings/support/library_fixture.h"
#include "tests/support/temporary_folder.h"
#include "wordproc/api/document.h"

namespace kz {
namespace {

// Properties and members of the document types, by id.
namespace id {
constexpr uint32_t kContent = 274, kModified = 276, kSection = 278, kParagraphs = 279;
constexpr uint32_t kParagraphStart = 282, kParagraphEnd = 283, kLayout = 284, kParagraphSection = 287, kNumbering = 288,
                   kElements = 289;
constexpr uint32_t kStart = 291, kEnd = 292, kStyle = 293, kText = 294;
constexpr uint32_t kElementStart = 301, kKind = 303, kElementParagraph = 304, kTextView = 305, kImageView = 306;
constexpr uint32_t kBold = 308, kSize = 310, kUnderline = 313, kHighlight = 315, kVerticalPosition = 316;
constexpr uint32_t kElementText = 319;
constexpr uint32_t kLeftIndent = 326, kAlignment = 333, kFrame = 334, kEmptyReal = 335, kTabStops = 341;
constexpr uint32_t kOrientation = 343, kTopMargin = 344, kPageWidth = 348, kPageHeight = 349, kBreak = 350;
constexpr uint32_t kWidth = 354, kLevel = 359;
}  // namespace id

class DocumentTypesTest : public LibraryTest {
 protected:
  Value NewDocument(std::u16string_view text) {
    Value document = library_.Create(registration::kDocument);
    library_.Set(document, id::kContent, text);
    return document;
  }
  Value Fragment(const Value& document, int start, int length) {
    return library_.Create(registration::kDocFragment, {document, start, length});
  }
  // Start, end and text of each paragraph.
  std::vector<std::tuple<int, int, std::u16string>> Paragraphs(const Value& document) {
    std::vector<std::tuple<int, int, std::u16string>> paragraphs;
    for (const Value& paragraph : library_.Items(document, id::kParagraphs)) {
      const int start = library_.Get(paragraph, id::kParagraphStart).AsInt();
      const int end = library_.Get(paragraph, id::kParagraphEnd).AsInt();
      paragraphs.emplace_back(start, end, library_.Get(Fragment(document, start, end - start), id::kText).AsText());
    }
    return paragraphs;
  }
};

TEST_F(DocumentTypesTest, EveryTypeConstructsUnboundCopiesAndTakesWrites) {
  // An unbound object ignores what it is given, but for the positions of a paragraph and the kind of an element. A
  // Document loads what it is given, and a text is one step.
  const struct {
    const char* registration;
    uint32_t property;
    Value unbound, written, read;
    uint32_t written_property = 0;
  } types[] = {
      {registration::kDocument, id::kModified, false, u"text", true, id::kContent},
      {registration::kDocParagraphe, id::kParagraphStart, 1, 10, 10},
      {registration::kDocFragment, id::kStart, 0, 4, 0},
      {registration::kDocElement, id::kKind, -1, 2, 2},
      {registration::kDocStyle, id::kBold, 0, 1, 0},
      {registration::kDocElementTexte, id::kElementText, u"", u"text", u""},
      {registration::kDocTabulation, 323, u"", u"_", u""},
      {registration::kDocMiseEnPage, id::kLeftIndent, 0.0, 5.0, 0.0},
      {registration::kDocSection, id::kBreak, 1, 4, 1},
      {registration::kDocElementImage, id::kWidth, 0.0, 3.0, 0.0},
      {registration::kDocParagrapheNumerotation, id::kLevel, 0, 2, 0},
  };
  for (const auto& type : types) {
    const Value object = library_.Create(type.registration), other = library_.Create(type.registration);
    ASSERT_TRUE(object.AsObject()) << type.registration;
    library_.Copy(object, other);
    library_.Copy(object, object);
    EXPECT_EQ(library_.Get(object, type.property).AsText(), type.unbound.AsText()) << type.registration;
    library_.Set(object, type.written_property ? type.written_property : type.property, type.written);
    EXPECT_EQ(library_.Get(object, type.property).AsText(), type.read.AsText()) << type.registration;
  }
}

TEST_F(DocumentTypesTest, ADocumentLendsItsDocumentAsItsContent) {
  const Value document = NewDocument(u"text");
  IValeurObjetVM* const value = document.AsObject();
  auto* const holder = dynamic_cast<IDocumentHolder*>(value);
  ASSERT_TRUE(holder);
  const Ref<IDocumentTexte> internal = holder->piGetDocumentInterne();
  ASSERT_TRUE(internal);
  EXPECT_EQ(value->piContenu(), static_cast<Counted*>(internal.get()));
  EXPECT_EQ(library_.Create(registration::kDocParagraphe).AsObject()->piContenu(), nullptr);
}

TEST_F(DocumentTypesTest, ParagraphsAndFragmentsCountTheDocumentsPositions) {
  const Value document = NewDocument(u"Hello\r\nWorld");
  using Row = std::tuple<int, int, std::u16string>;
  EXPECT_THAT(Paragraphs(document), testing::ElementsAre(Row{1, 6, u"Hello"}, Row{7, 12, u"World"}));

  const Value across = Fragment(document, 4, 5);
  EXPECT_EQ(library_.Get(across, id::kText).AsText(), u"lo\r\nWo");
  EXPECT_EQ(library_.Get(across, id::kEnd).AsInt(), 8);
  const host::Library::Values elements = library_.Items(across, 297);
  ASSERT_FALSE(elements.empty());
  EXPECT_EQ(library_.Get(elements.back(), id::kElementStart).AsInt(), 7);
  EXPECT_EQ(library_.Get(Fragment(document, -2, 1), id::kText).AsText(), u"d");

  // A fragment follows the text that is replaced before it, and comes back with the undo.
  const Value world = Fragment(document, 7, 5);
  library_.Set(Fragment(document, 1, 5), id::kText, u"Hi");
  EXPECT_EQ(library_.Get(world, id::kStart).AsInt(), 4);
  EXPECT_EQ(library_.Get(world, id::kText).AsText(), u"World");

  const Value first = library_.Items(document, id::kParagraphs).at(0);
  const Value element = library_.Items(first, id::kElements).at(0);
  EXPECT_EQ(library_.Get(element, id::kKind).AsInt(), 0);
  EXPECT_EQ(library_.Get(library_.Get(element, id::kTextView), id::kElementText).AsText(), u"Hi");
  EXPECT_EQ(library_.Get(library_.Get(element, id::kElementParagraph), id::kParagraphEnd).AsInt(), 3);
}

TEST_F(DocumentTypesTest, AStyleFormatsOnlyItsRangeAndChecksItsValues) {
  const Value document = NewDocument(u"abcdefg");
  const Value middle = library_.Get(Fragment(document, 3, 3), id::kStyle);
  library_.Set(middle, id::kBold, 1);
  library_.Set(middle, id::kSize, 11.3);
  library_.Set(middle, id::kUnderline, 9);
  EXPECT_EQ(library_.Get(middle, id::kBold).AsInt(), 1);
  EXPECT_EQ(library_.Get(middle, id::kSize).AsReal(), 11.5);
  EXPECT_EQ(library_.Get(middle, id::kUnderline).AsInt(), 9);
  EXPECT_EQ(library_.Get(library_.Get(Fragment(document, 1, 7), id::kStyle), id::kBold).AsInt(), 2);
  EXPECT_EQ(library_.Get(library_.Get(Fragment(document, 1, 2), id::kStyle), id::kBold).AsInt(), 0);
  EXPECT_EQ(library_.Get(Fragment(document, 1, 7), id::kText).AsText(), u"abcdefg");

  library_.Set(middle, id::kHighlight, -1);
  EXPECT_EQ(library_.Get(middle, id::kHighlight).AsInt(), -1);
  EXPECT_EQ(ErrorOf([&] { library_.Set(middle, id::kHighlight, 0x123456); }), ErrorId::kInvalidHighlight);
  EXPECT_EQ(ErrorOf([&] { library_.Set(middle, id::kVerticalPosition, 3); }), ErrorId::kInvalidVerticalPosition);
  EXPECT_EQ(library_.Get(middle, id::kVerticalPosition).AsInt(), 0);
}

// At a caret the values wait for the text typed there, as they were given; the text takes them as its runs store them.
TEST_F(DocumentTypesTest, AStyleAtACaretKeepsWhatItIsGiven) {
  constexpr uint32_t kItalic = 311, kStrikethrough = 317;
  const Value document = NewDocument(u"ab");
  const Value caret = library_.Get(Fragment(document, 2, 0), id::kStyle);
  const int steps = library_.Call(66, {document}).AsInt();
  const std::pair<uint32_t, int> values[] = {{id::kBold, 5}, {kItalic, 2}, {kStrikethrough, -1}};
  for (const auto& [property, value] : values) library_.Set(caret, property, value);
  for (const auto& [property, value] : values) EXPECT_EQ(library_.Get(caret, property).AsInt(), value) << property;
  library_.Set(caret, id::kSize, 0.5);
  EXPECT_EQ(library_.Get(caret, id::kSize).AsReal(), 10.0);
  EXPECT_EQ(library_.Call(66, {document}).AsInt(), steps);

  const Value other = NewDocument(u"x");
  library_.Call(69, {document, 2, library_.Items(library_.Items(other, id::kParagraphs).at(0), id::kElements).at(0)});
  EXPECT_EQ(library_.Call(53, {document}).AsText(), u"axb");
  const Value typed = library_.Get(Fragment(document, 2, 1), id::kStyle);
  for (const auto& [property, value] : values) EXPECT_EQ(library_.Get(typed, property).AsInt(), 1) << property;
  EXPECT_EQ(library_.Get(typed, id::kSize).AsReal(), 10.0);
}

TEST_F(DocumentTypesTest, ViewsThatCannotBeMadeRaiseTheirErrors) {
  const Value element = library_.Create(registration::kDocElement);
  EXPECT_EQ(ErrorOf([&] { library_.Get(element, id::kElementParagraph); }), ErrorId::kElementWithoutParagraph);
  EXPECT_EQ(ErrorOf([&] { library_.Get(element, id::kTextView); }), ErrorId::kWrongElementKind);
  EXPECT_EQ(ErrorOf([&] { library_.Get(element, id::kImageView); }), ErrorId::kWrongElementKind);

  // A new picture is described before it is inserted.
  library_.Set(element, id::kKind, 2);
  EXPECT_EQ(library_.Get(element, id::kKind).AsInt(), 2);
  const Value picture = library_.Get(element, id::kImageView);
  library_.Set(picture, id::kWidth, 20.0004);
  EXPECT_EQ(library_.Get(library_.Get(element, id::kImageView), id::kWidth).AsReal(), 20.0);
}

TEST_F(DocumentTypesTest, APictureIsDescribedInsertedEditedAndRedone) {
  // Two pixels, and one more byte, which a reader of the header does not mind.
  const std::string png(
      "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02"
      "\x00\x00\x00\x7B\x40\xE8\xDD\x00\x00\x00\x0D\x49\x44\x41\x54\x78\x9C\x63\xF8\xCF\x00\x04\xFF\x01\x07\x00"
      "\x01\xFF\xE2\x23\x9E\x59\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82\x00",
      71);
  const Value document = NewDocument(u"ab");
  const Value element = library_.Create(registration::kDocElement);
  library_.Set(element, id::kKind, 2);
  const Value image = library_.Get(element, id::kImageView);
  const Ref<CXFicheTextes> bytes = MakeRef<CXFicheTextes>();
  bytes->SetBytes(CXChaineAnsi(png));
  library_.Set(image, 352, bytes);
  library_.Set(image, id::kWidth, 20.0);
  library_.Call(69, {document, 2, element});

  const auto picture = [&] {
    const host::Library::Values elements =
        library_.Items(library_.Items(document, id::kParagraphs).at(0), id::kElements);
    std::vector<int> kinds;
    for (const Value& each : elements) kinds.push_back(library_.Get(each, id::kKind).AsInt());
    EXPECT_THAT(kinds, testing::ElementsAre(0, 2, 0));
    return library_.Get(elements.at(1), id::kImageView);
  };
  EXPECT_EQ(std::string(library_.Get(picture(), 352).ObjectAs<CXFicheTextes>()->Bytes().view()), png);
  EXPECT_EQ(library_.Get(picture(), id::kWidth).AsReal(), 20.0);
  library_.Set(picture(), id::kWidth, 30.0);
  const int steps = library_.Call(66, {document}).AsInt();
  library_.Call(65, {document});
  library_.Call(65, {document});
  library_.Call(67, {document});
  library_.Call(67, {document});
  EXPECT_EQ(library_.Get(picture(), id::kWidth).AsReal(), 30.0);
  EXPECT_EQ(library_.Call(66, {document}).AsInt(), steps);

  // The odd byte is saved with the rest.
  const TemporaryFolder folder;
  const std::u16string path = folder.Path("picture.docx");
  ASSERT_TRUE(library_.Call(60, {document, path}).AsBool());
  const Value reloaded = NewDocument(path);
  const host::Library::Values reloaded_elements =
      library_.Items(library_.Items(reloaded, id::kParagraphs).at(0), id::kElements);
  ASSERT_EQ(reloaded_elements.size(), 3u);
  const Value saved = library_.Get(reloaded_elements[1], id::kImageView);
  EXPECT_EQ(std::string(library_.Get(saved, 352).ObjectAs<CXFicheTextes>()->Bytes().view()), png);
  EXPECT_EQ(library_.Get(saved, id::kWidth).AsReal(), 30.0);

  // Refused values record nothing.
  const Value style = library_.Get(Fragment(document, 1, 3), id::kStyle);
  ErrorOf([&] { library_.Set(style, id::kHighlight, 0x123456); });
  ErrorOf([&] { library_.Set(style, id::kVerticalPosition, -1); });
  library_.Set(picture(), id::kWidth, -4.0);
  EXPECT_EQ(library_.Call(66, {document}).AsInt(), steps);
}

TEST_F(DocumentTypesTest, LayoutAndSectionWriteThroughTheHistory) {
  const Value document = NewDocument(u"Hello");
  const Value paragraph = library_.Items(document, id::kParagraphs).at(0);
  const Value layout = library_.Get(paragraph, id::kLayout);
  library_.Set(layout, id::kLeftIndent, 12.3456);
  library_.Set(layout, id::kAlignment, 1);
  EXPECT_EQ(library_.Get(layout, id::kLeftIndent).AsReal(), 12.346);
  EXPECT_EQ(library_.Get(layout, id::kAlignment).AsInt(), 1);
  EXPECT_EQ(library_.Get(layout, id::kEmptyReal).AsReal(), 0.0);

  const Value section = library_.Get(document, id::kSection);
  const double width = library_.Get(section, id::kPageWidth).AsReal();
  const double height = library_.Get(section, id::kPageHeight).AsReal();
  ASSERT_LT(width, height);
  library_.Set(section, id::kOrientation, 1);
  EXPECT_EQ(library_.Get(section, id::kPageWidth).AsReal(), height);
  EXPECT_EQ(library_.Get(library_.Get(paragraph, id::kParagraphSection), id::kOrientation).AsInt(), 1);
  library_.Set(section, id::kOrientation, 7);
  EXPECT_EQ(library_.Get(section, id::kOrientation).AsInt(), 1);
}

TEST_F(DocumentTypesTest, ObjectsOfAnEmptiedDocumentReadAsUnbound) {
  const Value document = NewDocument(u"Hello\r\nWorld");
  const Value paragraph = library_.Items(document, id::kParagraphs).at(1);
  const Value layout = library_.Get(paragraph, id::kLayout);
  const Value section = library_.Get(paragraph, id::kParagraphSection);
  const Ref<ICollectionVM> tabs = library_.Member(layout, id::kTabStops);
  const Value fragment = Fragment(document, 2, 3);
  const Value numbering = library_.Get(paragraph, id::kNumbering);
  const Value frame = library_.Get(layout, id::kFrame);
  const Value style = library_.Get(fragment, id::kStyle);
  library_.Set(layout, id::kLeftIndent, 5.0);
  ASSERT_EQ(tabs->Count(), 0);

  library_.Set(document, id::kContent, u"Another");
  EXPECT_EQ(library_.Get(paragraph, id::kParagraphStart).AsInt(), 1);
  EXPECT_EQ(library_.Get(paragraph, id::kParagraphEnd).AsInt(), 1);
  EXPECT_EQ(library_.Get(layout, id::kLeftIndent).AsReal(), 0.0);
  EXPECT_EQ(library_.Get(section, id::kTopMargin).AsReal(), 0.0);
  EXPECT_EQ(tabs->Count(), -1);
  EXPECT_EQ(library_.Member(layout, id::kTabStops), nullptr);
  EXPECT_EQ(library_.Get(fragment, id::kText).AsText(), u"");
  EXPECT_EQ(library_.Get(numbering, id::kLevel).AsInt(), 0);
  const int steps = library_.Call(66, {document}).AsInt();
  library_.Set(layout, id::kLeftIndent, 7.0);
  library_.Set(layout, id::kFrame, frame);
  library_.Set(section, id::kTopMargin, 7.0);
  library_.Set(numbering, id::kLevel, 2);
  library_.Set(style, id::kBold, 1);
  library_.Set(fragment, id::kText, u"x");
  EXPECT_EQ(library_.Call(66, {document}).AsInt(), steps);
  EXPECT_EQ(Paragraphs(document).size(), 1u);
  EXPECT_EQ(library_.Get(library_.Items(document, id::kParagraphs).at(0), id::kParagraphEnd).AsInt(), 8);
}

TEST_F(DocumentTypesTest, AssigningADocumentCopiesItsContent) {
  const Value a = NewDocument(u"first"), b = NewDocument(u"second");
  library_.Copy(b, a);
  library_.Set(Fragment(b, 1, 0), id::kText, u"B ");
  EXPECT_EQ(library_.Get(Fragment(a, 1, 5), id::kText).AsText(), u"first");
  EXPECT_EQ(library_.Get(Fragment(b, 1, 7), id::kText).AsText(), u"B first");

  // A document's own record loads into another, and into itself.
  const Value c = library_.Create(registration::kDocument);
  library_.Set(c, id::kContent, library_.Get(b, id::kContent));
  EXPECT_EQ(library_.Get(Fragment(c, 1, 7), id::kText).AsText(), u"B first");
  library_.Set(b, id::kContent, library_.Get(b, id::kContent));
  EXPECT_EQ(library_.Get(Fragment(b, 1, 7), id::kText).AsText(), u"B first");
}

// A text that names no file is the content. A file that exists and does not open is the content too, and its failure is
// left for the caller, even when the host has no component to read it with.
TEST_F(DocumentTypesTest, ContentNamingAFileThatDoesNotOpenLeavesItsFailure) {
  const TemporaryFolder folder;
  const struct {
    std::u16string text;
    bool raised;
  } cases[] = {
      {folder.Path("missing.docx"), false},
      {folder.Path("missing.rtf"), false},
      {folder.Write("broken.docx", "not a package"), true},
      {folder.Write("broken.rtf", "not rtf"), true},
  };
  for (const auto& c : cases) {
    const Value document = library_.Create(registration::kDocument);
    bool raised = false;
    try {
      library_.Set(document, id::kContent, c.text);
    } catch (const host::Failure&) {
      raised = true;
    }
    EXPECT_EQ(raised, c.raised);
    EXPECT_EQ(library_.Get(Fragment(document, 1, static_cast<int>(c.text.size())), id::kText).AsText(), c.text);
  }
}

TEST(DocumentWithoutComponents, AFileThatNothingReadsIsAFailure) {
  host::Vm vm;
  host::Library library(vm);
  const TemporaryFolder folder;
  for (const char* name : {"letter.docx", "letter.rtf"}) {
    const host::Value document = library.Create(registration::kDocument);
    const std::u16string path = folder.Write(name, "{\\rtf1 Dear}");
    try {
      library.Set(document, id::kContent, path);
      ADD_FAILURE() << name << " raised nothing";
    } catch (const host::Failure& failure) {
      EXPECT_THAT(failure.what(), testing::HasSubstr("could not be opened")) << name;
    }
  }
}

}  // namespace
}  // namespace kz
