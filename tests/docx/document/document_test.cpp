#include "docx/document/document.h"

#include <gmock/gmock.h>

#include "docx/api/file_provider.h"
#include "host/components/xml/xml_component.h"
#include "host/services/memory_file.h"
#include "tests/docx/support/docx_test.h"
#include "tests/support/temporary_folder.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Not;

constexpr const char* kMain = TestPackage::kMain;

class DocumentTest : public DocxTest {
 protected:
  bool OpenFile(const CXChaineAnsi& bytes, bool keep_open = true) {
    return document_->WmlOpenPackage(nullptr, folder_.Write("a.docx", bytes), keep_open, error_);
  }
  void Mark(std::string_view name) { document_->MainPart()->AppendChild(name); }
  std::string MainOf(std::string_view file) const { return Unzip(folder_.Read(file))[kMain]; }

  const TemporaryFolder folder_;
  const Ref<CDocumentDocx> document_ = MakeRef<CDocumentDocx>();
};

TEST_F(DocumentTest, ANewDocumentHasSixEntries) {
  const auto document = NewDocument();
  ZipEntries saved = Saved(*document);
  EXPECT_THAT(saved, ElementsAre(Key("[Content_Types].xml"), Key("_rels/.rels"), Key("word/_rels/document.xml.rels"),
                                 Key(kMain), Key("word/styles.xml"), Key("word/theme/theme1.xml")));
  EXPECT_EQ(document->ContentTypes()->Children().size(), 5u);
  EXPECT_EQ(ContentOf(saved["word/_rels/document.xml.rels"], "Relationships"),
            R"(<Relationship Id="rId1" Type=")" + RelationshipType("styles") + R"(" Target="styles.xml"/>)" +
                R"(<Relationship Id="rId2" Type=")" + RelationshipType("theme") + R"(" Target="theme/theme1.xml"/>)");
  EXPECT_FALSE(document->bEstOuvert());
  EXPECT_EQ(Saved(*Reopen(*document)), saved);
}

TEST_F(DocumentTest, AFaultyPackageIsRefusedFromAFileAndSometimesOpensFromMemory) {
  ZipEntries untyped = TestPackage().Entries();
  untyped.erase("[Content_Types].xml");
  ZipEntries headless = TestPackage().Entries();
  headless.erase(kMain);
  std::string deep;
  for (int level = 0; level < 100'000; ++level) deep += "<x:e>";

  const struct {
    std::string_view name;
    CXChaineAnsi bytes;
    ErrorId error;
    bool opens_from_memory;
  } cases[] = {
      {"missing header", TestPackage().Relate(kMain, "h", RelationshipType("header"), "h.xml").Bytes(),
       ErrorId::kEntryMissing, true},
      {"empty target", TestPackage().Relate(kMain, "h", "t", "", true).Bytes(), ErrorId::kBrokenRelationship, true},
      {"wrong root", TestPackage().Part(kHeaderPart, {}).Entry("word/hdr.xml", PartXml(kFooterPart, {})).Bytes(),
       ErrorId::kUnexpectedRootElement, true},
      {"malformed main part", TestPackage().Body("<w:p>").Bytes(), ErrorId::kInvalidDocument, false},
      {"malformed styles", TestPackage().Part(kStylesPart, "<").Bytes(), ErrorId::kInvalidDocument, false},
      {"doctype", TestPackage().Entry(kMain, "<!DOCTYPE d>" + PartXml(kDocumentPart, {})).Bytes(),
       ErrorId::kInvalidDocument, false},
      {"huge namespace", TestPackage().Body("<e xmlns='" + std::string(5000, 'u') + "'/>").Bytes(),
       ErrorId::kInvalidDocument, false},
      {"deep nesting", TestPackage().Body(deep).Bytes(), ErrorId::kInvalidDocument, false},
      {"template", TestPackage().Entry(kMain, PartXml(kDocumentPart, {}), "application/x-template").Bytes(),
       ErrorId::kInvalidDocument, false},
      {"unreached main part", TestPackage().Entry("_rels/.rels", "<Relationships/>").Bytes(), ErrorId::kInvalidDocument,
       false},
      {"missing main part", Zip(headless), ErrorId::kEntryMissing, false},
      {"no content types", Zip(untyped), ErrorId::kEntryMissing, false},
      {"no zip", "plain text", ErrorId{}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(OpenFile(c.bytes));
    EXPECT_TRUE(error_.IsRaised());
    EXPECT_EQ(error_.Id(), c.error);
    EXPECT_EQ(document_->MainPart(), nullptr);
    EXPECT_EQ(document_->GetChemin(), u"");

    EXPECT_EQ(document_->bOuvreMemoire(c.bytes, error_), c.opens_from_memory);
    EXPECT_EQ(error_.Id(), c.error);
    EXPECT_EQ(document_->MainPart() != nullptr, c.opens_from_memory);
  }
}

TEST_F(DocumentTest, TheRelationshipOfAMissingPartIsNotSaved) {
  const auto package = TestPackage().Image("a", "a.png", "a").Relate(kMain, "b", RelationshipType("image"), "b.png");
  ASSERT_TRUE(document_->bOuvreMemoire(package.Bytes(), error_));
  const auto reopened = Reopen(*document_->pclCopieSimple(error_));
  EXPECT_NE(reopened->MainPart()->pclChercheRelation("a"), nullptr);
  EXPECT_EQ(reopened->MainPart()->pclChercheRelation("b"), nullptr);
}

TEST_F(DocumentTest, EverySaveLeavesACompleteFile) {
  ASSERT_TRUE(OpenFile(TestPackage().Image("a", "a.png", "image").Bytes()));
  EXPECT_TRUE(document_->bEstOuvert());
  Mark("inPlace");
  ASSERT_TRUE(document_->bSauve(error_));
  EXPECT_THAT(MainOf("a.docx"), HasSubstr("inPlace"));

  Mark("sameName");
  ASSERT_TRUE(document_->bSauve(error_, document_->FilePath()));
  EXPECT_THAT(MainOf("a.docx"), HasSubstr("sameName"));

  ASSERT_TRUE(document_->bSauve(error_, folder_.Path("b.docx")));
  EXPECT_EQ(document_->GetChemin(), folder_.Path("b.docx"));
  Mark("later");
  ASSERT_TRUE(document_->bSauve(error_));
  EXPECT_THAT(MainOf("b.docx"), HasSubstr("later"));
  EXPECT_THAT(MainOf("a.docx"), Not(HasSubstr("later")));
  EXPECT_EQ(Unzip(folder_.Read("b.docx"))["word/media/a.png"], "image");
}

// Gives writers whose output is refused once it holds the styles.
class FailingXml final : public IGestionnaireXmlHote, IPuitsXmlHote {
 public:
  bool bAnalyse(std::string_view, IRappelXmlHote&, CXError&) override { return false; }
  Ref<IEcrivainXmlHote> piCreeEcrivain(IPuitsXmlHote& sink) override {
    sink_ = &sink;
    return host::XmlComponent().piCreeEcrivain(*this);
  }

 private:
  int64_t nEcrit(std::string_view bytes) override {
    return bytes.find("<w:styles") == bytes.npos ? sink_->nEcrit(bytes) : -1;
  }

  IPuitsXmlHote* sink_ = nullptr;
};

TEST_F(DocumentTest, AFailedSaveSaysSoAndLeavesTheOldFile) {
  const CXChaineAnsi original = TestPackage().Part(kFooterPart, {}).Part(kStylesPart, {}).Bytes();
  ASSERT_TRUE(OpenFile(original));
  const std::u16string path = document_->FilePath();
  Mark("changed");

  const Ref<Counted> working = vm_.components().Find(kXmlComponentName);
  vm_.components().Register(kXmlComponentName, MakeRef<FailingXml>());
  for (const auto target : {std::optional<std::u16string_view>(), std::optional<std::u16string_view>(path)}) {
    error_.Efface();
    EXPECT_FALSE(document_->bSauve(error_, target));
    EXPECT_EQ(error_.Id(), ErrorId::kEntryNotStored);
    EXPECT_NE(error_.Message().find(u"word\\styles.xml"), std::u16string::npos);
    EXPECT_EQ(folder_.Read("a.docx"), original);
  }

  vm_.components().Register(kXmlComponentName, working);
  EXPECT_FALSE(document_->bSauve(error_, folder_.Path("no/such/folder.docx")));
  EXPECT_EQ(document_->FilePath(), path);
  ASSERT_TRUE(document_->bSauve(error_));
  EXPECT_THAT(MainOf("a.docx"), HasSubstr("changed"));
  EXPECT_THAT(folder_.Names(), ElementsAre("a.docx"));
}

TEST_F(DocumentTest, SavingNeedsContentAndAPath) {
  CXChaineAnsi bytes;
  EXPECT_FALSE(document_->bSauveMemoire(bytes, error_));
  EXPECT_FALSE(document_->bSauve(error_, folder_.Path("b.docx")));
  EXPECT_EQ(error_.Id(), ErrorId::kEmptyDocument);

  ASSERT_TRUE(OpenFile(TestPackage().Bytes(), false));
  EXPECT_FALSE(document_->bEstOuvert());
  EXPECT_FALSE(document_->bSauve(error_));
}

TEST_F(DocumentTest, NothingOpensOrSavesWithoutAComponent) {
  const CXChaineAnsi package = TestPackage().Bytes();
  const auto opened = Open(package);
  for (const std::u16string_view name : {kXmlComponentName, kZipComponentName}) {
    vm_.components().Register(name, nullptr);
    CXChaineAnsi bytes;
    EXPECT_FALSE(document_->bOuvreMemoire(package, error_));
    EXPECT_FALSE(opened->bSauveMemoire(bytes, error_));
  }
}

TEST_F(DocumentTest, AProviderServesRefusesOrPassesAPath) {
  struct Provider final : IFournisseurFichiersHote {
    uintptr_t nContexte() override { return 7; }
    int nOuvre(const DemandeOuvertureHote& request) override {
      EXPECT_EQ(request.context, 7u);
      const CXChaineAnsi served = TestPackage().Part(kStylesPart, {}).Bytes();
      if (answer == kOpened) *request.file = MakeRef<host::MemoryFile>(request.path, served.bytes());
      return answer;
    }
    int answer = kOpened;
  } provider;
  const std::u16string path = folder_.Write("a.docx", TestPackage().Bytes());

  ASSERT_TRUE(document_->WmlOpenPackage(&provider, path, true, error_));
  EXPECT_NE(document_->RegisteredPart(kStylesPart), nullptr);
  EXPECT_FALSE(document_->bEstOuvert());
  provider.answer = Provider::kFailed;
  EXPECT_FALSE(document_->WmlOpenPackage(&provider, path, true, error_));
  provider.answer = 1;
  ASSERT_TRUE(document_->WmlOpenPackage(&provider, path, true, error_));
  EXPECT_EQ(document_->RegisteredPart(kStylesPart), nullptr);
}

TEST_F(DocumentTest, TheAuthorIsTheFirstCreator) {
  const auto document = Open(
      TestPackage()
          .Entry("core.xml", R"(<coreProperties xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>T</dc:title>)"
                             R"(<dc:creator xml:lang="fr">Zoé</dc:creator><dc:creator>B</dc:creator></coreProperties>)")
          .Relate("", "core", TraitsOf(kCorePropertiesPart).relationship_type, "core.xml"));
  EXPECT_EQ(Reopen(*document->pclCopieSimple(error_))->GetAuteur(), u"Zoé");
  EXPECT_EQ(document->GetAuteur(1), u"");
  EXPECT_EQ(NewDocument()->GetAuteur(), u"");
}

}  // namespace
}  // namespace kz
