/*
 * Builds small packages with TestPackage, opens them as documents and checks what comes back after
 * a save, a copy or a reopening. A typical test declares entries and relationships, runs one
 * operation, then compares zip entries or follows relationships from the main part. The cases
 * cover target resolution, content the model does not interpret, shared, cyclic and overly deep
 * part graphs, the naming of new and imported parts, refused parts and external targets.
 */
#include <gmock/gmock.h>

#include "docx/package/part_paths.h"
#include "docx/package/raw_parts.h"
#include "docx/package/relationships.h"
#include "docx/tree/copy_callback.h"
#include "tests/docx/support/docx_test.h"
#include "tests/support/temporary_folder.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kMain = TestPackage::kMain;
constexpr char kTypes[] = "[Content_Types].xml";
// The relationships of a part sit in a _rels folder beside it, under the part's own file name plus
// .rels.
constexpr char kMainRelationships[] = "word/_rels/document.xml.rels";

class PackageTest : public DocxTest {
 protected:
  // The type is declared before the part is related. The extension is in upper case for the type
  // and in lower case for the part, so both spellings must lead to one declaration.
  static CElementDocxRelationship& AddImage(CPartieDocx& part, std::string_view bytes) {
    part.Package()->AjouteTypeImage(u".PNG");
    return part.AjouteRelation(MakeRef<CPartieDocxImage>(*part.Package(), bytes, u".png"), RelationshipType("image"));
  }
};

TEST(PartPaths, TargetsResolveAsRelativeUris) {
  // Folders are backslash paths while targets are URIs. From word\sub\, ../media/a.png climbs one
  // level and gives word\media\a.png. A leading slash ignores the folder, and surplus .. steps
  // stop at the root, so ../../../etc gives etc. Dots inside a name, as in a..b.xml, are not a
  // step up.
  const struct {
    std::u16string_view folder, target, path;
  } cases[] = {
      {u"word\\", u"../media/a.png", u"media\\a.png"},
      {u"word\\sub\\", u"../media/a.png", u"word\\media\\a.png"},
      {u"word\\", u"/word/document.xml", u"word\\document.xml"},
      {u"word\\", u"./a/../b//c.xml", u"word\\b\\c.xml"},
      {u"word\\", u"../../../etc", u"etc"},
      {u"", u"word\\a..b.xml", u"word\\a..b.xml"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveTarget(c.folder, c.target), c.path);
}

TEST_F(PackageTest, WhatTheModelDoesNotReadIsSavedByteForByte) {
  // The explicit length keeps the leading NUL byte; without it the string would be empty.
  const std::string binary("\0\1\xff", 3);
  // Three image targets reach their entries differently: a%20%C3%A9.png finds the decoded name,
  // b%20%C3%A9.png finds an entry that itself contains the percent signs, and "c d.png" finds an
  // entry stored as c%20d.png.
  TestPackage package;
  package.Entry("word/footnotes.xml", "<not even='xml'", "application/x-notes")
      .Entry("word/project.bin", binary, "application/x-macros")
      .Entry("word/data.xml", "<data/> <!-- kept -->")
      .Entry("word/empty.dat", "")
      .Entry("word/media/a é.png", "spaced", "image/png")
      .Entry("word/media/b%20%C3%A9.png", "encoded")
      .Entry("word/media/c%20d.png", "plainly named")
      .Entry("word/orphan.xml", "<unreached/>", "application/x-orphan")
      .Relate(kMain, "notes", RelationshipType("footnotes"), "./footnotes.xml")
      .Relate(kMain, "macros", "urn:macros", "/word/project.bin")
      .Relate(kMain, "empty", "urn:empty", "empty.dat")
      .Relate(kMain, "spaced", RelationshipType("image"), "media/a%20%C3%A9.png")
      .Relate(kMain, "encoded", RelationshipType("image"), "media/b%20%C3%A9.png")
      .Relate(kMain, "plain", RelationshipType("image"), "media/c d.png")
      .Relate(kMain, "link", RelationshipType("hyperlink"), "https://example.org/?a=1&amp;b", true)
      .Relate("word/project.bin", "data", "urn:data", "data.xml");
  const auto document = Open(package);

  // The copy passes through the same checks, so copying may not lose uninterpreted bytes either.
  for (ZipEntries saved : {Saved(*document), Saved(*document->pclCopieSimple(error_))}) {
    ZipEntries original = package.Entries();
    for (const char* name : {"word/footnotes.xml", "word/project.bin", "word/data.xml", "word/empty.dat",
                             "word/media/a é.png", "word/media/b%20%C3%A9.png", "word/media/c%20d.png"}) {
      // at() throws when the entry is missing. With operator[] a lost word/empty.dat would compare
      // equal to its empty content.
      EXPECT_EQ(saved.at(name), original[name]) << name;
    }
    // Relationships are compared as text, so ids, ./ prefixes, escapes and the external link must
    // come back as they were written.
    EXPECT_EQ(ContentOf(saved[kMainRelationships], "Relationships"),
              ContentOf(original[kMainRelationships], "Relationships"));
    EXPECT_THAT(saved[kTypes], HasSubstr("a é.png"));
    // No relationship leads to the orphan, so neither its entry nor its content type is written.
    EXPECT_FALSE(saved.contains("word/orphan.xml"));
    EXPECT_THAT(saved[kTypes], Not(HasSubstr("orphan")));
  }
}

TEST_F(PackageTest, AMainPartAtTheRootAndPartsThatReferToEachOtherSurvive) {
  // The main part lies outside word/ and is found through _rels/.rels. Below it a.bin and b.bin
  // refer to each other, so a walk that did not remember visited parts would never end.
  TestPackage package;
  package.Entry("main.xml", PartXml(kDocumentPart, "<w:body/>"), TraitsOf(kDocumentPart).content_type)
      .Entry("_rels/.rels", R"(<Relationships><Relationship Id="1" Type="t" Target="main.xml"/></Relationships>)")
      .Entry("a.bin", "A")
      .Entry("b.bin", "B")
      .Relate("main.xml", "1", "t", "a.bin")
      .Relate("a.bin", "1", "t", "b.bin")
      .Relate("b.bin", "1", "t", "a.bin");
  const auto document = Reopen(*Open(package)->pclCopieSimple(error_));
  EXPECT_EQ(document->MainPart()->Path(), u"main.xml");
  ZipEntries saved = Saved(*document);
  EXPECT_EQ(saved["b.bin"], "B");
  EXPECT_THAT(saved["_rels/b.bin.rels"], HasSubstr(R"(Target="a.bin")"));
}

// Each layer refers twice to the next, so there are 2^layers ways down.
TestPackage Layered(int layers) {
  TestPackage package;
  std::string source = kMain;
  // Both relationships of a source name the same target, which then becomes the source of the next
  // pair. Layered(50) chains 0.bin to 49.bin below the main part.
  for (int layer = 0; layer < layers; ++layer) {
    const std::string name = std::to_string(layer) + ".bin";
    package.Entry("word/" + name, name).Relate(source, "a", "t", name).Relate(source, "b", "t", name);
    source = "word/" + name;
  }
  return package;
}

TEST_F(PackageTest, APartReachedManyTimesIsHandledOnceAndAnEndlessChainIsRefused) {
  // Walking each path separately would take about 2^50 visits, so this finishes only if a part
  // already met is reused.
  const auto copy = Open(Layered(50))->pclCopieSimple(error_);
  const CPartieDocx& main = *copy->MainPart();
  // Both ids must lead to one part object, not to two equal copies.
  EXPECT_EQ(main.pclChercheRelation("a")->TargetPart(), main.pclChercheRelation("b")->TargetPart());
  EXPECT_EQ(SavedEntry(*copy, "word/49.bin"), "49.bin");

  // A chain of 100 parts is too deep, while the 50 above are accepted. The refusal is a false
  // result together with the error id.
  EXPECT_FALSE(copy->bOuvreMemoire(Layered(100).Bytes(), error_));
  EXPECT_EQ(error_.Id(), ErrorId::kInvalidDocument);
}

TEST_F(PackageTest, AnEndlessChainIsRefusedFromItsFarEndToo) {
  TestPackage package;
  // The main part relates to each link directly, starting with 0, and link n points back to n - 1.
  // Each part is thus one step away, yet from 99 a route runs through 98 down to 0, and that long
  // route must count as well.
  for (int link = 0; link < 100; ++link) {
    const std::string name = std::to_string(link) + ".bin";
    package.Entry("word/" + name, name).Relate(kMain, name, "t", name);
    if (link > 0) package.Relate("word/" + name, "previous", "t", std::to_string(link - 1) + ".bin");
  }
  EXPECT_FALSE(MakeRef<CDocumentDocx>()->bOuvreMemoire(package.Bytes(), error_));
}

TEST_F(PackageTest, TheStylesOfAGlossaryAreNotThoseOfTheDocument) {
  TestPackage package;
  package.Part(kStylesPart, {})
      .Entry("word/glossary/document.xml", "<glossary/>", "application/x-glossary")
      .Entry("word/glossary/styles.xml", PartXml(kStylesPart, {}))
      .Entry("word/glossary/settings.xml", PartXml(kSettingsPart, {}))
      .Relate(kMain, "glossary", RelationshipType("glossaryDocument"), "glossary/document.xml")
      .Relate("word/glossary/document.xml", "1", RelationshipType("styles"), "styles.xml")
      .Relate("word/glossary/document.xml", "2", RelationshipType("settings"), "settings.xml");
  const auto opened = Open(package);
  // The styles below the glossary must not replace those of the document. Settings exist solely
  // below the glossary, so looking them up in the document gives null.
  for (const auto& document : {opened, opened->pclCopieSimple(error_)}) {
    EXPECT_EQ(document->RegisteredPart(kStylesPart)->Path(), u"word\\styles.xml");
    // In the copy, the part has to point at the copy and not at the document it came from.
    EXPECT_EQ(document->RegisteredPart(kStylesPart)->pclGetDocument(), document.get());
    EXPECT_EQ(document->RegisteredPart(kSettingsPart), nullptr);
  }
}

TEST_F(PackageTest, ANewImageTakesANameAndAnIdThatNothingUses) {
  const TemporaryFolder folder;
  // Two names are already taken in less obvious ways: IMAGE1.png differs in case from the target
  // that uses it, and image2.png is in the file although nothing refers to it. The first free name
  // is therefore image3.png.
  TestPackage package;
  package.Part(kHeaderPart, {})
      .Entry("word/media/IMAGE1.png", "of the header")
      .Entry("word/media/image2.png", "unreached")
      .Relate("word/hdr.xml", "rId1", RelationshipType("image"), "media/image1.png")
      .Image("rId1", "a.gif", "a")
      .Image("rId3", "b.gif", "b");
  const auto document = MakeRef<CDocumentDocx>();
  ASSERT_TRUE(document->WmlOpenPackage(nullptr, folder.Write("a.docx", package.Bytes()), true, error_));

  // Ids are chosen per part. The main part holds rId1 and rId3, so the new ones fill the gap with
  // rId2 and then continue with rId4.
  const auto& first = AddImage(*document->MainPart(), "first");
  EXPECT_EQ(first.Id(), "rId2");
  EXPECT_EQ(first.Target(), u"media/image3.png");
  EXPECT_EQ(AddImage(*document->MainPart(), "second").Id(), "rId4");
  ASSERT_TRUE(document->bSauve(error_));

  ZipEntries saved = Unzip(folder.Read("a.docx"));
  EXPECT_EQ(saved["word/media/IMAGE1.png"], "of the header");
  EXPECT_EQ(saved["word/media/image3.png"], "first");
  EXPECT_EQ(saved["word/media/image4.png"], "second");
  const std::string_view png = R"(<Default Extension="png" ContentType="image/png"/>)";
  EXPECT_THAT(saved[kTypes], HasSubstr(png));
  // The first and last occurrence coincide, so two added images made one declaration. The check
  // above is needed because both searches would also agree if the text were absent.
  EXPECT_EQ(saved[kTypes].find(png), saved[kTypes].rfind(png));
}

TEST_F(PackageTest, ImportedPartsGetFreeNamesAndContentTypesAndLeaveWithTheirRelationship) {
  TestPackage other;
  other.Part(kNumberingPart, {})
      .Image("id", "image1.emf", "theirs")
      .Entry("word/media/image1.emf", "theirs", "image/x-emf")
      .Relate("word/numbering.xml", "bullet", RelationshipType("image"), "media/image1.emf");
  // This document already owns an image1.emf and a relationship called "id", so both the name and
  // the id of the imported image collide.
  const auto document = Open(TestPackage().Image("id", "image1.emf", "ours"));
  // Taken before the imports, for the exact comparison at the end.
  const ZipEntries before = Saved(*document);
  CPartieDocx& main = *document->MainPart();

  auto source = Open(other);
  const auto& image = main.ImportRelationship(*source->MainPart()->pclChercheRelation("id"));
  const auto& numbering = main.ImportPart(*source->RegisteredPart(kNumberingPart), RelationshipType("numbering"));
  // Releases the source document, so nothing imported may depend on it from here on.
  source = nullptr;
  EXPECT_EQ(document->RegisteredPart(kNumberingPart), numbering.TargetPart());

  const auto reopened = Reopen(*document);
  EXPECT_EQ(reopened->MainPart()->pclChercheRelation("id")->GetContenuCible(), "ours");
  // The imported relationship is looked up by the id it was given, since "id" still leads to our
  // own image.
  EXPECT_EQ(reopened->MainPart()->pclChercheRelation(image.Id())->GetContenuCible(), "theirs");
  EXPECT_EQ(reopened->RegisteredPart(kNumberingPart)->pclChercheRelation("bullet")->GetContenuCible(), "theirs");
  EXPECT_EQ(reopened->ContentTypes()->ContentTypeOf(u"word\\media\\image2.emf"), "image/x-emf");

  // Once both relationships are gone, no imported part is reachable, so the saved package must
  // equal the first snapshot, content types included.
  main.Relations()->SupprimeRelation(numbering);
  main.Relations()->SupprimeRelation(image);
  EXPECT_EQ(document->RegisteredPart(kNumberingPart), nullptr);
  EXPECT_EQ(Saved(*document), before);
}

TEST_F(PackageTest, ACopyLeavesOutARefusedPartWithItsRelationship) {
  // Records the calls as a string: "(" at the start, the first letter of each copied part's name,
  // then ")" if the copy has a main part when the end is reported, or "?" if not.
  struct Callback : IRappelCopieDocx {
    void DebutCopie(CDocumentDocx&) override { events += "("; }
    void FinCopie(CDocumentDocx&, CDocumentDocx& copy) override { events += copy.MainPart() ? ")" : "?"; }
    // Refuses image parts and lets the rest through.
    bool bPeutCopierPartie(CDocumentDocx&, CPartieDocx& part) override { return part.vnGetType() != kImagePart; }
    void PartieCopiee(CDocumentDocx&, CPartieDocx&, CPartieDocx& copy) override { events += copy.vpszGetNom()[0]; }
    std::string events;
  } callback;
  const auto copy = Open(TestPackage().Image("image", "a.png", "a").Part(kFooterPart, {}))->pclCopie(error_, &callback);
  EXPECT_EQ(callback.events, "(fRdRT)");
  ZipEntries saved = Saved(*copy);
  EXPECT_FALSE(saved.contains("word/media/a.png"));
  EXPECT_THAT(saved[kMainRelationships], Not(HasSubstr("a.png")));
}

TEST_F(PackageTest, AnExternalTargetIsReadOnlyFromALocalRegularFile) {
  const TemporaryFolder folder;
  folder.Write("linked.png", "linked");
  const std::string absolute = folder.NativePath("linked.png");
  const std::pair<std::string, std::string_view> cases[] = {
      {"linked.png", "linked"}, {absolute, "linked"}, {"file://" + absolute, ""},
      {"/" + absolute, ""},     {"/dev/zero", ""},    {"absent.png", ""},
  };
  for (const auto& [target, bytes] : cases) {
    const auto package = TestPackage().Relate(kMain, "id", RelationshipType("image"), target, true).Bytes();
    // Opened from disk rather than from memory, because a relative target needs the folder of the
    // document.
    const auto document = MakeRef<CDocumentDocx>();
    ASSERT_TRUE(document->WmlOpenPackage(nullptr, folder.Write("a.docx", package), true, error_));
    EXPECT_EQ(document->MainPart()->pclChercheRelation("id")->GetContenuCible(), bytes) << target;
  }
}

}  // namespace
}  // namespace kz
