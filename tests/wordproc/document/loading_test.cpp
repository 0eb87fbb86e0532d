/*
 * Covers the ways in which a document replaces its content: from a text, a file, bytes, a record,
 * another document, or RTF through a registered component. LoadValue hands a value to
 * vbChargeValeur, and the tests then look at the outline, the undo count and error_. Holder wraps
 * a document as an object value, and FakeRtf takes the place of the RTF component. Several tests
 * load the text "old" first, so that an empty outline proves that a failed load has cleared it.
 */
#include <filesystem>
#include <span>

#include "component/value/value.h"
#include "foundation/text/text_record.h"
#include "tests/support/temporary_folder.h"
#include "tests/wordproc/support/document_test.h"
#include "tests/wordproc/support/failing_new.h"
#include "wordproc/api/rtf_parser.h"

namespace kz {
namespace {

// The held document may be null, which gives an object value that has no document to offer.
struct Holder final : IDocumentHolder {
  explicit Holder(Ref<IDocumentTexte> held) : document(std::move(held)) {}
  Ref<IDocumentTexte> piGetDocumentInterne() override { return document; }
  Ref<IDocumentTexte> document;
};

// Writes the bytes of the file, then a formatted paragraph. It fails, late, on an empty file.
struct FakeRtf final : IRtfParserFactory, IRtfParser, IRtfReader {
  Ref<IRtfParser> CreateParser(std::string_view bytes) override {
    // One object is factory, parser and reader at once, so the bytes kept here are still at hand
    // when Fill runs.
    text = bytes;
    return this;
  }
  Ref<IRtfReader> CreateReader() override { return this; }
  bool Fill(IRtfParser&, IImportedModel& model, CXError& error) override {
    // The model has no package yet, and this text must not turn up in the loaded body.
    model.AppendText(u"too early", {});
    model.WmlCreateNewPackage(error);
    model.AppendText(CXChaine(text), {});
    model.EndParagraph({});
    model.AppendItem(IImportedModel::Item::kTab, {});
    model.AppendItem(IImportedModel::Item::kColumnBreak, {});
    model.AppendText(u"b", {.points = 9, .bold = true});
    model.EndParagraph({.alignment = ImportedParagraphFormat::Alignment::kCenter, .left_indent = 721});
    // The model already holds paragraphs at this point, so a false answer checks that a
    // half-filled model is thrown away.
    return !text.empty();
  }
  std::string text;
};

class LoadingTest : public DocumentTest {
 protected:
  bool LoadValue(const CXValeur& value) { return document_->vbChargeValeur(nullptr, value, true, &error_); }
  static CXValeur ValueOf(const Ref<IDocumentTexte>& document) {
    return CXValeur::Object(MakeRef<Holder>(document).get());
  }

  TemporaryFolder folder_;
};

TEST_F(LoadingTest, ATextIsAFileOrElseTheContent) {
  ASSERT_TRUE(LoadValue(CXValeur::Text(u"one\ttwo\r\nthree")));
  EXPECT_EQ(document_->vGetTexte(), u"one\ttwothree");
  // A text taken as content counts as an edit: it leaves one undo step and a modified document,
  // and saving without a path fails.
  EXPECT_EQ(Editor().vnNombreAnnulations(), 1);
  EXPECT_EQ(Caret(), (TextSpan{0, 0}));
  EXPECT_FALSE(document_->vbSauve(nullptr, std::nullopt));
  EXPECT_TRUE(document_->vbEstModifie());

  const std::u16string path = folder_.Path("a.docx");
  ASSERT_TRUE(document_->vbSauve(&error_, path));
  EXPECT_FALSE(document_->vbEstModifie());
  // The value is the document's own file name, which must read the same after the load has
  // replaced the content. Unlike a text, a file leaves no undo step.
  ASSERT_TRUE(LoadValue(CXValeur::SharedText(document_->vGetNomFichier())));
  EXPECT_EQ(Outline(), u"one\ttwo|three|");
  EXPECT_EQ(document_->vGetNomFichier(), path);
  EXPECT_EQ(Editor().vnNombreAnnulations(), 0);

  // A path that names no file becomes the content, without an error, and so does the empty text.
  for (const std::u16string& text : {folder_.Path("missing.docx"), folder_.Path("missing.rtf"), std::u16string()}) {
    EXPECT_TRUE(LoadValue(CXValeur::Text(text)));
    EXPECT_EQ(Text(), text);
    EXPECT_FALSE(error_.IsRaised());
  }

  folder_.Write("bad.docx", "not a package");
  // A file that exists but is no package still ends up as its path in text, this time with the
  // error raised. vbChargeFichier has no such way out: it fails and leaves the document empty, and
  // it accepts a null error.
  EXPECT_TRUE(LoadValue(CXValeur::Text(folder_.Path("bad.docx"))));
  EXPECT_EQ(Text(), folder_.Path("bad.docx"));
  EXPECT_TRUE(error_.IsRaised());
  EXPECT_FALSE(document_->vbChargeFichier(nullptr, folder_.Path("bad.docx"), true, nullptr));
  EXPECT_EQ(Outline(), u"");

  // The extra slashes still lead to the existing a.docx, so it is the length of 261 alone that
  // turns this path into content.
  const std::u16string too_long = std::u16string(261 - path.size(), u'/') + path;
  EXPECT_TRUE(LoadValue(CXValeur::Text(too_long)));
  EXPECT_EQ(Text(), too_long);
}

TEST_F(LoadingTest, EachOtherTypeOfValueHasItsRoad) {
  const Ref<CDocumentTexte> other = DocumentOf(TestPackage().Body(P(R("other"))));
  CXChaineAnsi bytes;
  ASSERT_TRUE(other->SauveDansTampon(bytes));
  // The bytes of a package, seen by the VM as its other types of bytes.
  CXValeur block;
  // The same bytes load from a buffer or a record and are refused here, so the type of the value
  // decides, not what it holds.
  block.SetType(ValueType::kMemoryBlock);
  ASSERT_EQ(block.nEcritDonnees(std::span(reinterpret_cast<const uint8_t*>(bytes.view().data()), bytes.view().size())),
            kValueOk);
  const auto record = [&](bool with_bytes) {
    const auto fields = MakeRef<CXFicheTextes>();
    if (with_bytes) fields->SetBytes(bytes);
    CXValeur value;
    value.SetType30(fields.get());
    return value;
  };
  const struct {
    const char* name;
    CXValeur value;
    bool loads;
    const char16_t* outline;
  } cases[] = {
      {"bytes", CXValeur::Buffer(bytes), true, u"other|"},
      {"bad bytes", CXValeur::Buffer(CXChaineAnsi("PK")), false, u""},
      {"a memory block", block, false, u""},
      {"a record with the bytes", record(true), true, u"other|"},
      {"a record without", record(false), false, u""},
      {"a document", ValueOf(other), true, u"other|"},
      {"itself", ValueOf(document_), true, u"old|"},
      {"a value without document", ValueOf(nullptr), true, u"|"},
      {"another object", CXValeur::Object(MakeRef<FakeRtf>().get()), false, u""},
      {"a null object", CXValeur::Null(ValueType::kObject), true, u""},
      {"a null number", CXValeur::Null(ValueType::kInt32), true, u""},
      {"a number", CXValeur(7), false, u""},
  };
  for (const auto& c : cases) {
    // The text leaves one undo step, which each case must clear, refused values included. A null
    // value loads as no paragraph at all, while a holder without a document gives one empty
    // paragraph.
    LoadValue(CXValeur::Text(u"old"));
    EXPECT_EQ(LoadValue(c.value), c.loads) << c.name;
    EXPECT_EQ(Outline(), c.outline) << c.name;
    EXPECT_EQ(Editor().vnNombreAnnulations(), 0) << c.name;
  }
}

// A copy that runs out of memory, wherever it does, loads nothing and leaves the other document as it was.
TEST_F(LoadingTest, ADocumentWhoseCopyFailsLoadsNothing) {
  const Ref<CDocumentTexte> other = DocumentOf(TestPackage().Body(P(R("other"))));
  bool loaded = false;
  int failures = 0;
  // Each turn moves the failure one allocation further, until a load gets through. The value is
  // made and error_ cleared before the failing starts, and the inner block ends it before the
  // expectations, which may allocate too.
  for (int nth = 1; !loaded; ++nth) {
    SCOPED_TRACE(nth);
    LoadValue(CXValeur::Text(u"old"));
    error_.Efface();
    const CXValeur value = ValueOf(other);
    {
      const FailingNew failing(nth);
      loaded = LoadValue(value);
    }
    if (!loaded) {
      ++failures;
      EXPECT_EQ(Outline(), u"");
    }
    EXPECT_EQ(TextOf(*other), u"other");
  }
  EXPECT_EQ(Outline(), u"other|");
  // Without this, a loop whose first load succeeded would pass without having tested a failure.
  EXPECT_GT(failures, 10);
}

TEST_F(LoadingTest, ACopyIsIndependentAndStartsAfresh) {
  const Ref<CDocumentTexte> other = DocumentOf(TestPackage().Body(P(R("other"))));
  Editor().vRemplaceTexte(u"own", 0, 0);
  const Ref<CPlageTexte> range = pclCreePlage(*document_, 0, 1);
  // Copying a document onto itself keeps its undo step. Copying another one drops the history and
  // cuts the range off from its context.
  EXPECT_TRUE(document_->RemplaceModeleParCopie(*document_, nullptr));
  EXPECT_EQ(Editor().vnNombreAnnulations(), 1);

  EXPECT_TRUE(document_->RemplaceModeleParCopie(*other, nullptr));
  EXPECT_EQ(Editor().vnNombreAnnulations(), 0);
  EXPECT_EQ(range->Context(), nullptr);
  Editor().vRemplaceTexte(u"an", 0, 0);
  EXPECT_EQ(Text(), u"another");
  EXPECT_EQ(TextOf(*other), u"other");
}

TEST_F(LoadingTest, TheHostsComponentFillsTheModelFromRtf) {
  const auto load = [&](const char* name) {
    return document_->vbChargeFichier(nullptr, folder_.Path(name), true, &error_);
  };
  folder_.Write("a.RtF", "a");
  folder_.Write("empty.rtf", "");
  vm_.components().Register(IRtfParserFactory::kName, MakeRef<FakeRtf>());

  ASSERT_TRUE(load("a.RtF"));
  // The mixed case of the extension must not matter. The 9 points become 18 because w:sz counts
  // half points, and the indent of 721 arrives unrounded.
  EXPECT_EQ(Body(), P(R("a")) + P(R"(<w:r><w:tab/></w:r><w:r><w:br w:type="column"/></w:r>)" +
                                      R("b", R"(<w:b w:val="1"/><w:sz w:val="18"/>)"),
                                  R"(<w:ind w:left="721"/><w:jc w:val="center"/>)"));
  EXPECT_FALSE(load("empty.rtf"));
  EXPECT_EQ(Outline(), u"");
  EXPECT_FALSE(load("missing.rtf"));
  EXPECT_EQ(error_.Level(), ErrorLevel::kRecoverable);

  // With the component gone, the same file no longer loads, and the null error has to be accepted.
  vm_.components().Register(IRtfParserFactory::kName, nullptr);
  EXPECT_FALSE(document_->vbChargeFichier(nullptr, folder_.Path("a.RtF"), true, nullptr));
}

// The kernel's files show a size that reading does not give: some give fewer bytes, others fail.
TEST_F(LoadingTest, AnRtfFileThatCannotBeReadWhollySaysWhy) {
  vm_.components().Register(IRtfParserFactory::kName, MakeRef<FakeRtf>());
  const struct {
    const char* name;
    const char* target;
    const char16_t* message;
  } cases[] = {
      {"fewer bytes", "/sys/devices/system/cpu/online", u"> could not be read completely."},
      {"a failed read", "/sys/devices/system/cpu/power/autosuspend_delay_ms", u"> could not be read."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!std::filesystem::exists(c.target)) continue;
    // The link gives the kernel's file a name that ends in .rtf, and the message must name this
    // link, not its target.
    const std::filesystem::path link(folder_.Path(std::string(c.name) + ".rtf"));
    std::filesystem::create_symlink(c.target, link);
    LoadValue(CXValeur::Text(u"old"));
    error_.Efface();
    EXPECT_FALSE(document_->vbChargeFichier(nullptr, link.u16string(), true, &error_));
    EXPECT_EQ(error_.Level(), ErrorLevel::kRecoverable);
    EXPECT_EQ(error_.Message(), u"The file <" + link.u16string() + c.message);
    EXPECT_EQ(Outline(), u"");
  }
}

}  // namespace
}  // namespace kz
