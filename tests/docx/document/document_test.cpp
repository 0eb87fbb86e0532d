/*
 * Opens, edits, saves and closes whole packages, on disk and in memory, and checks what is left in
 * the file and in the document after success and after failure. The fixture holds one document and
 * one temporary folder; edits are made by appending a named element to the main part and looking
 * for that name in the unzipped result. Failures are caused by replacing the registered XML and
 * zip components with wrappers that refuse, or kill the process at, a chosen write. Components
 * have to be registered before the step that is meant to use them.
 */
#include "docx/document/document.h"

#include <gmock/gmock.h>

#include <csignal>

#include "docx/api/file_provider.h"
#include "docx/package/relationships.h"
#include "host/components/xml/xml_component.h"
#include "host/services/memory_file.h"
#include "tests/docx/support/docx_test.h"
#include "tests/support/temporary_folder.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Not;

constexpr const char* kMain = TestPackage::kMain;

class DocumentTest : public DocxTest {
 protected:
  // The bytes are written to a.docx first, so a call also resets that file. No provider is passed,
  // and with keep_open false the content is loaded without holding on to the file.
  bool OpenFile(const CXChaineAnsi& bytes, bool keep_open = true) {
    return document_->WmlOpenPackage(nullptr, folder_.Write("a.docx", bytes), keep_open, error_);
  }
  // The name becomes an empty element at the end of the main part. It adds no text, so it can be
  // found in the saved XML but not in the plain text of the document.
  void Mark(std::string_view name) { document_->MainPart()->AppendChild(name); }
  std::string MainOf(std::string_view file) const { return Unzip(folder_.Read(file))[kMain]; }

  const TemporaryFolder folder_;
  // Members are destroyed in reverse order, so the document goes before the folder that holds its
  // files.
  const Ref<CDocumentDocx> document_ = MakeRef<CDocumentDocx>();
};

TEST_F(DocumentTest, ANewDocumentHasSixEntries) {
  const auto document = NewDocument();
  // Not const, because the lookup by name below uses operator[].
  ZipEntries saved = Saved(*document);
  EXPECT_THAT(saved, ElementsAre(Key("[Content_Types].xml"), Key("_rels/.rels"), Key("word/_rels/document.xml.rels"),
                                 Key(kMain), Key("word/styles.xml"), Key("word/theme/theme1.xml")));
  EXPECT_EQ(document->ContentTypes()->Children().size(), 5u);
  EXPECT_EQ(ContentOf(saved["word/_rels/document.xml.rels"], "Relationships"),
            R"(<Relationship Id="rId1" Type=")" + RelationshipType("styles") + R"(" Target="styles.xml"/>)" +
                R"(<Relationship Id="rId2" Type=")" + RelationshipType("theme") + R"(" Target="theme/theme1.xml"/>)");
  EXPECT_FALSE(document->bEstOuvert());
  // Saving what was read back must give the same entries with the same bytes, so opening and
  // saving alone changes nothing.
  EXPECT_EQ(Saved(*Reopen(*document)), saved);
}

TEST_F(DocumentTest, AFaultyPackageIsRefusedFromAFileAndSometimesOpensFromMemory) {
  // Both packages are whole apart from one entry taken out, so the error can only come from that
  // entry.
  ZipEntries untyped = TestPackage().Entries();
  untyped.erase("[Content_Types].xml");
  ZipEntries headless = TestPackage().Entries();
  headless.erase(kMain);
  std::string deep;
  // A reader that called itself once for a level would need 100,000 nested calls here, so the
  // depth has to be refused before the stack runs out.
  for (int level = 0; level < 100'000; ++level) deep += "<x:e>";

  const struct {
    std::string_view name;
    CXChaineAnsi bytes;
    ErrorId error;
    // True for the three cases whose XML is readable but where a relationship leads to no entry,
    // to an empty target or to a part with another root element. Faults in the main part, the
    // styles or the package itself are refused in both ways of opening.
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
    // The document is reused from case to case. After a case that opened from memory, this refusal
    // must also clear the content that was there, which the null main part and the empty path
    // confirm.
    EXPECT_FALSE(OpenFile(c.bytes));
    // Asked apart from the number, since bytes that are no zip raise an error whose number is
    // ErrorId{}.
    EXPECT_TRUE(error_.IsRaised());
    EXPECT_EQ(error_.Id(), c.error);
    EXPECT_EQ(document_->MainPart(), nullptr);
    EXPECT_EQ(document_->GetChemin(), u"");

    EXPECT_EQ(document_->bOuvreMemoire(c.bytes, error_), c.opens_from_memory);
    // The error is reported even when the document opens, so a caller learns of a flaw from the
    // error and of usable content from the result.
    EXPECT_EQ(error_.Id(), c.error);
    EXPECT_EQ(document_->MainPart() != nullptr, c.opens_from_memory);
  }
}

TEST_F(DocumentTest, TheRelationshipOfAMissingPartIsNotSaved) {
  // Relationship a has its entry and b has none. Both are read, and it is the save of the copy
  // that leaves b out.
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
  // Without a target the save goes to the file that was opened.
  ASSERT_TRUE(document_->bSauve(error_));
  EXPECT_THAT(MainOf("a.docx"), HasSubstr("inPlace"));

  Mark("sameName");
  // Naming the current file takes the path of a save under a name, though source and target are
  // then the same file.
  ASSERT_TRUE(document_->bSauve(error_, document_->FilePath()));
  EXPECT_THAT(MainOf("a.docx"), HasSubstr("sameName"));

  ASSERT_TRUE(document_->bSauve(error_, folder_.Path("b.docx")));
  // A save under another name moves the document there, so the next save without a target changes
  // b.docx and leaves a.docx alone.
  EXPECT_EQ(document_->GetChemin(), folder_.Path("b.docx"));
  Mark("later");
  ASSERT_TRUE(document_->bSauve(error_));
  EXPECT_THAT(MainOf("b.docx"), HasSubstr("later"));
  EXPECT_THAT(MainOf("a.docx"), Not(HasSubstr("later")));
  // The picture was not edited, yet it has to be carried over into the new file.
  EXPECT_EQ(Unzip(folder_.Read("b.docx"))["word/media/a.png"], "image");
}

// Gives writers whose output is refused once it holds the styles.
class FailingXml final : public IGestionnaireXmlHote, IPuitsXmlHote {
 public:
  // Parsing fails while this component is registered, so a document has to be opened before the
  // swap.
  bool bAnalyse(std::string_view, IRappelXmlHote&, CXError&) override { return false; }
  Ref<IEcrivainXmlHote> piCreeEcrivain(IPuitsXmlHote& sink) override {
    // The caller's sink is kept and this object is handed to the real writer instead, so output
    // passes through nEcrit below. There is room for one sink, that of the writer created last,
    // and it is borrowed, not owned.
    sink_ = &sink;
    return host::XmlComponent().piCreeEcrivain(*this);
  }

 private:
  int64_t nEcrit(std::string_view bytes) override {
    // -1 tells the writer that its output was refused. Pieces without the opening tag of the
    // styles pass through, so the parts written earlier succeed and the save breaks off midway.
    return bytes.find("<w:styles") == bytes.npos ? sink_->nEcrit(bytes) : -1;
  }

  IPuitsXmlHote* sink_ = nullptr;
};

TEST_F(DocumentTest, AFailedSaveSaysSoAndLeavesTheOldFile) {
  const CXChaineAnsi original = TestPackage().Part(kFooterPart, {}).Part(kStylesPart, {}).Bytes();
  ASSERT_TRUE(OpenFile(original));
  const std::u16string path = document_->FilePath();
  Mark("changed");

  // Kept so that the working component can be put back for the last saves of the test.
  const Ref<Counted> working = vm_.components().Find(kXmlComponentName);
  vm_.components().Register(kXmlComponentName, MakeRef<FailingXml>());
  // Two targets are tried, none and the document's own path, as both end in the same file.
  for (const auto target : {std::optional<std::u16string_view>(), std::optional<std::u16string_view>(path)}) {
    // The error keeps what an earlier round put in it, so it is emptied to make sure that the
    // number checked belongs to this save.
    error_.Efface();
    EXPECT_FALSE(document_->bSauve(error_, target));
    EXPECT_EQ(error_.Id(), ErrorId::kEntryNotStored);
    EXPECT_NE(error_.Message().find(u"word\\styles.xml"), std::u16string::npos);
    EXPECT_EQ(folder_.Read("a.docx"), original);
  }

  vm_.components().Register(kXmlComponentName, working);
  EXPECT_FALSE(document_->bSauve(error_, folder_.Path("no/such/folder.docx")));
  // A failed save under a new name must not move the document, or the next save would go to a
  // folder that does not exist.
  EXPECT_EQ(document_->FilePath(), path);
  ASSERT_TRUE(document_->bSauve(error_));
  EXPECT_THAT(MainOf("a.docx"), HasSubstr("changed"));
  // Nothing else may remain in the folder, so the failed saves have to clean up whatever they
  // wrote beside the file.
  EXPECT_THAT(folder_.Names(), ElementsAre("a.docx"));
}

// Counts the writes of a save, whether XML output, an entry stored or finished or the commit, and fails the one chosen.
// A write may also kill the process.
struct Writes {
  bool Next(CXError& error) {
    // Writes are numbered from 0, and -1 matches none of them. Counting goes on after the failure:
    // with failing at 2 the third write is refused and the fourth would pass again, so a save that
    // ignored the refusal would run on and be caught by the test.
    if (count++ != failing) return true;
    // SIGKILL cannot be handled, so no destructor or clean-up runs after it and the disk stays as
    // it was at that moment.
    if (kill) std::raise(SIGKILL);
    error.SetNiveau(ErrorLevel::kError);
    error.AjouteLigneMessage(u"The disk is full.");
    return false;
  }

  int count = 0;
  int failing = -1;
  bool kill = false;
};

class CountingEntry final : public IEntryWriter {
 public:
  CountingEntry(Ref<IEntryWriter> entry, Writes& writes) : entry_(std::move(entry)), writes_(writes) {}

  // Pieces of an entry pass without a number; finishing the entry takes one.
  bool Write(std::string_view bytes, CXError& error) override { return entry_->Write(bytes, error); }
  bool Finish(CXError& error) override { return writes_.Next(error) && entry_->Finish(error); }

 private:
  const Ref<IEntryWriter> entry_;
  // Borrowed, as in the two classes below. The counter has to outlive the archives and entries
  // that refer to it.
  Writes& writes_;
};

class CountingArchive final : public IArchiveZipHote {
 public:
  CountingArchive(Ref<IArchiveZipHote> archive, Writes& writes) : archive_(std::move(archive)), writes_(writes) {}

  bool bOuvreFichier(CXError& error, std::u16string_view path, bool keep_open) override {
    return archive_->bOuvreFichier(error, path, keep_open);
  }
  bool bOuvreFlux(CXError& error, CXFlux& stream) override { return archive_->bOuvreFlux(error, stream); }
  bool bCreeFichier(CXError& error, std::u16string_view path) override { return archive_->bCreeFichier(error, path); }
  bool bCreeFlux(CXError& error, CXFlux& stream) override { return archive_->bCreeFlux(error, stream); }
  bool bDebutEcriture(CXError& error) override { return archive_->bDebutEcriture(error); }
  bool bEntreeExiste(std::u16string_view name) override { return archive_->bEntreeExiste(name); }
  bool bLitEntree(CXError& error, std::u16string_view name, CXChaineAnsi& bytes) override {
    return archive_->bLitEntree(error, name, bytes);
  }
  bool bEcritEntree(const CXChaineAnsi& bytes, std::u16string_view name, CXError& error) override {
    // The counter is asked first, so a refused write does not reach the real archive.
    return writes_.Next(error) && archive_->bEcritEntree(bytes, name, error);
  }
  int32_t nNombreEntrees() override { return archive_->nNombreEntrees(); }
  // The commit is counted too, which covers a save that wrote its entries but could not put them
  // in place.
  bool bValide(CXError& error) override { return writes_.Next(error) && archive_->bValide(error); }
  void Ferme() override { archive_->Ferme(); }
  Ref<IEntryWriter> BeginEntry(std::u16string_view name, int64_t expected_size, CXError& error) override {
    auto entry = archive_->BeginEntry(name, expected_size, error);
    // A null entry is passed on as null, so a refusal by the real archive is not hidden behind a
    // wrapper.
    return entry ? MakeRef<CountingEntry>(std::move(entry), writes_) : nullptr;
  }

 private:
  const Ref<IArchiveZipHote> archive_;
  Writes& writes_;
};

// One object serves as the zip factory and the XML component, so both kinds of write share one
// sequence of numbers.
class CountingComponents final : public IFabriqueArchivesHote, public IGestionnaireXmlHote, IPuitsXmlHote {
 public:
  CountingComponents(Ref<IFabriqueArchivesHote> zip, Ref<IGestionnaireXmlHote> xml, Writes& writes)
      : zip_(std::move(zip)), xml_(std::move(xml)), writes_(writes) {}

  Ref<IArchiveZipHote> piCreeArchive() override { return MakeRef<CountingArchive>(zip_->piCreeArchive(), writes_); }
  bool bAnalyse(std::string_view document, IRappelXmlHote& callback, CXError& error) override {
    return xml_->bAnalyse(document, callback, error);
  }
  Ref<IEcrivainXmlHote> piCreeEcrivain(IPuitsXmlHote& sink) override {
    // Holds the sink of the latest writer, so writers have to be used one after the other.
    sink_ = &sink;
    return xml_->piCreeEcrivain(*this);
  }

 private:
  int64_t nEcrit(std::string_view bytes) override {
    // A sink has no way to return an error, so the message is dropped and -1 alone carries the
    // failure.
    CXError ignored;
    return writes_.Next(ignored) ? sink_->nEcrit(bytes) : -1;
  }

  const Ref<IFabriqueArchivesHote> zip_;
  const Ref<IGestionnaireXmlHote> xml_;
  Writes& writes_;
  IPuitsXmlHote* sink_ = nullptr;
};

TEST_F(DocumentTest, EveryWriteOfASaveMayFailOrBeKilledAndTheOldFileStaysWhole) {
  const CXChaineAnsi original = TestPackage()
                                    .Part(kFooterPart, {})
                                    .Part(kStylesPart, {})
                                    .Image("a", "a.png", "\x89PNG picture")
                                    .Body("<w:p><w:r><w:t>" + std::string(200'000, 'x') + "</w:t></w:r></w:p>")
                                    .Bytes();
  Writes writes;
  // The real components are looked up before the wrapper takes their names; a lookup afterwards
  // would find the wrapper itself.
  const auto counting =
      MakeRef<CountingComponents>(RefCast<IFabriqueArchivesHote>(vm_.components().Find(kZipComponentName)),
                                  RefCast<IGestionnaireXmlHote>(vm_.components().Find(kXmlComponentName)), writes);
  vm_.components().Register(kZipComponentName, counting);
  vm_.components().Register(kXmlComponentName, counting);
  // Opened after the registration, so that the archive belonging to the document is a counting one
  // as well.
  ASSERT_TRUE(OpenFile(original));
  Mark("changed");

  for (const bool same_name : {false, true}) {
    SCOPED_TRACE(same_name ? "saved under its own name" : "saved in place");
    const auto save = [&] {
      return document_->bSauve(error_, same_name ? std::optional(document_->FilePath()) : std::nullopt);
    };
    writes = {};
    // A save without a fault gives the number of writes, which then bounds the loop over the
    // failures.
    ASSERT_TRUE(save());
    const int count = writes.count;
    // Guards against a loop that would pass because it hardly ran.
    ASSERT_GT(count, 5);
    folder_.Write("a.docx", original);
    // The trial save has replaced a.docx, so the document is opened again from the original bytes
    // and marked once more. Otherwise an unchanged file would prove nothing.
    ASSERT_TRUE(OpenFile(original));
    Mark("changed");

    for (int failing = 0; failing < count; ++failing) {
      writes = {.failing = failing, .kill = true};
      // The save runs in a child process, which takes the kill. The document and the counter here
      // do not change, but a.docx is shared through the disk and is examined next.
      EXPECT_EXIT(save(), testing::KilledBySignal(SIGKILL), "") << failing;
      EXPECT_EQ(folder_.Read("a.docx"), original) << "killed at write " << failing;

      error_.Efface();
      // The assignment also sets the count back to 0, so that the number chosen refers to this
      // save.
      writes = {.failing = failing};
      EXPECT_FALSE(save()) << failing;
      EXPECT_TRUE(error_.IsRaised());
      EXPECT_EQ(folder_.Read("a.docx"), original) << "failed at write " << failing;
    }
    writes = {};
    // The same document has been through all the failed saves and must still be able to save its
    // edit.
    ASSERT_TRUE(save());
    EXPECT_THAT(MainOf("a.docx"), HasSubstr("changed"));
  }
}

// Letting go of the file keeps the content: edits reach a file only through a save under a new name.
TEST_F(DocumentTest, ClosingTheArchiveKeepsTheContentAndForgetsTheFile) {
  ASSERT_TRUE(OpenFile(TestPackage().Body("<w:p><w:r><w:t>kept</w:t></w:r></w:p>").Bytes()));
  const std::string original = folder_.Read("a.docx");
  // From here the content lives in memory alone. A save without a target has nowhere to go and
  // must fail without touching a.docx.
  document_->FermeArchive();
  EXPECT_FALSE(document_->bEstOuvert());
  EXPECT_EQ(document_->GetChemin(), u"");
  EXPECT_EQ(document_->GetTexteBrut(), u"kept");

  Mark("edited");
  EXPECT_FALSE(document_->bSauve(error_));
  EXPECT_EQ(folder_.Read("a.docx"), original);
  ASSERT_TRUE(document_->bSauve(error_, folder_.Path("b.docx")));
  EXPECT_THAT(MainOf("b.docx"), AllOf(HasSubstr("kept"), HasSubstr("edited")));
  // A save under a name ties the document to that file again.
  EXPECT_TRUE(document_->bEstOuvert());
  document_->FermeArchive();
  // The second call finds nothing to close and must do no harm.
  document_->FermeArchive();
  EXPECT_THAT(MainOf("b.docx"), HasSubstr("edited"));
  EXPECT_EQ(document_->GetTexteBrut(), u"kept");
}

TEST_F(DocumentTest, SavingNeedsContentAndAPath) {
  CXChaineAnsi bytes;
  // The document of the fixture has not been opened yet, so there is no content to save, whether
  // to memory or to a path.
  EXPECT_FALSE(document_->bSauveMemoire(bytes, error_));
  EXPECT_FALSE(document_->bSauve(error_, folder_.Path("b.docx")));
  EXPECT_EQ(error_.Id(), ErrorId::kEmptyDocument);

  // Content is there but the file was not kept, so a save needs a name.
  ASSERT_TRUE(OpenFile(TestPackage().Bytes(), false));
  EXPECT_FALSE(document_->bEstOuvert());
  EXPECT_FALSE(document_->bSauve(error_));
}

TEST_F(DocumentTest, NothingOpensOrSavesWithoutAComponent) {
  const CXChaineAnsi package = TestPackage().Bytes();
  // Opened while both components are registered, so that the save below fails for want of a
  // component and not for want of content.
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
      // The served package has styles and the one on disk has none, so the presence of that part
      // tells which of the two was opened.
      const CXChaineAnsi served = TestPackage().Part(kStylesPart, {}).Bytes();
      if (answer == kOpened) *request.file = MakeRef<host::MemoryFile>(request.path, served.bytes());
      return answer;
    }
    int answer = kOpened;
  } provider;
  const std::u16string path = folder_.Write("a.docx", TestPackage().Bytes());

  ASSERT_TRUE(document_->WmlOpenPackage(&provider, path, true, error_));
  EXPECT_NE(document_->RegisteredPart(kStylesPart), nullptr);
  // Content from a provider is not tied to the path as an open file, even though keep_open is
  // true.
  EXPECT_FALSE(document_->bEstOuvert());
  provider.answer = Provider::kFailed;
  // A refusal is final: the file on disk is not tried, although it exists and could be read.
  EXPECT_FALSE(document_->WmlOpenPackage(&provider, path, true, error_));
  // With this answer the provider leaves the path alone, and the file is read from disk.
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
  // The entry lies at the root under a plain name and is found through the type of its
  // relationship. The name has to survive a copy, a save and a new reading.
  EXPECT_EQ(Reopen(*document->pclCopieSimple(error_))->GetAuteur(), u"Zoé");
  // Index 1 gives an empty text although a second creator is stored.
  EXPECT_EQ(document->GetAuteur(1), u"");
  EXPECT_EQ(NewDocument()->GetAuteur(), u"");
}

// White space is a value like any other in the property parts, which say nothing of how to read it.
TEST_F(DocumentTest, PropertiesMadeOfWhiteSpaceAreKept) {
  const std::string application =
      R"(<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties" )"
      R"(xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes"><Company> </Company>)"
      "<TitlesOfParts><vt:vector size=\"2\" baseType=\"lpstr\"><vt:lpstr>\n</vt:lpstr><vt:lpstr>\t\n </vt:lpstr>"
      "</vt:vector></TitlesOfParts></Properties>";
  const std::string core =
      R"(<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" )"
      "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>\n</dc:title><dc:creator>\n</dc:creator>"
      "</cp:coreProperties>";
  const auto document =
      Open(TestPackage()
               .Entry("docProps/app.xml", application)
               .Relate("", "app", TraitsOf(kExtendedPropertiesPart).relationship_type, "docProps/app.xml")
               .Entry("docProps/core.xml", core)
               .Relate("", "core", TraitsOf(kCorePropertiesPart).relationship_type, "docProps/core.xml"));
  EXPECT_EQ(document->ContentTypes()->pclChercheRelation("app")->TargetPart()->vnGetType(), kExtendedPropertiesPart);
  EXPECT_EQ(document->GetAuteur(), u"\n");
  // Three ways out are compared: a direct save, a save of a copy and a save after reading back.
  for (const auto& saved : {Saved(*document), Saved(*document->pclCopieSimple(error_)), Saved(*Reopen(*document))}) {
    // The comparison starts at Company, which leaves out the start tag of the root.
    EXPECT_THAT(saved.at("docProps/app.xml"), HasSubstr(application.substr(application.find("<Company>"))));
    EXPECT_THAT(saved.at("docProps/core.xml"), HasSubstr("<dc:title>\n</dc:title><dc:creator>\n</dc:creator>"));
  }
}

}  // namespace
}  // namespace kz
