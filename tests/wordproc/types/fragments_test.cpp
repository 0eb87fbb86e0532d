/*
 * Exercises fragments, ranges of text given by a start and a length: the text they read, the
 * paragraphs they touch and the styles written through them. A style taken from a range with
 * characters formats the runs it covers as an undoable step, cutting a run where the range ends
 * inside it. A style taken from a caret is held for the text typed next and records nothing by
 * itself. The last test copies whole documents and checks that text and history stay apart.
 */
#include "tests/wordproc/support/event_counter.h"
#include "tests/wordproc/types/types_test.h"

namespace kz {
namespace {

using testing::HasSubstr;
using testing::Not;

using FragmentsTest = TypesTest;

constexpr std::string_view kBold = R"(<w:b w:val="1"/>)";

TEST_F(FragmentsTest, BoldOnPartOfARunCutsItInOrder) {
  LoadBody(P(R("abcdefg")));
  const ZipEntries original = Stored();
  const Ref<CDocStyle> style = Fragment(3, 3)->pclGetStyle();
  // Positions 3 to 5 lie inside the single run, so it is cut at both ends: abcdefg becomes ab, cde
  // and fg. Cut and bold form one step, and undoing it must give back the uncut run.
  style->SetGras(1);
  EXPECT_EQ(Body(), P(R("ab") + R("cde", kBold) + R("fg")));
  EXPECT_EQ(Fragment(1, 7)->pclGetStyle()->bGetGras(), CModificateurFormatCaractere::kMixed);
  EXPECT_EQ(Steps(), 1);
  ExpectUndoesTo(original);
}

TEST_F(FragmentsTest, ACutKeepsTheOrderOfItemsAndTheirHyperlink) {
  // Position 3 in the first case is c, in the middle of the link's run, so all three pieces must
  // stay inside the hyperlink. In the second case positions 2 and 3 are b and the tab: the text
  // item ab is split, while the tab goes whole into the bold run, still after b.
  const struct {
    const char* name;
    std::string body;
    int start, length;
    std::string formatted;
  } cases[] = {
      {"inside a link", P(R("a") + Link(R("bcd")) + R("e")), 3, 1,
       P(R("a") + Link(R("b") + R("c", kBold) + R("d")) + R("e"))},
      {"one of several items of a run", P("<w:r><w:t>ab</w:t><w:tab/><w:t>cd</w:t></w:r>"), 2, 2,
       P(R("a") + "<w:r><w:rPr><w:b w:val=\"1\"/></w:rPr><w:t>b</w:t><w:tab/></w:r>" + R("cd"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBody(c.body);
    const ZipEntries original = Stored();
    const std::u16string text = Text();
    Fragment(c.start, c.length)->pclGetStyle()->SetGras(1);
    EXPECT_EQ(Body(), c.formatted);
    EXPECT_EQ(Text(), text);
    ExpectUndoesTo(original);
  }
}

TEST_F(FragmentsTest, ATabInTheRangeFormatsOnlyItsOwnRun) {
  // The CR LF pair counts as one position: a is 1, the tab 2, b 3, the mark 4 and c 5.
  LoadText(u"a\tb\r\nc");
  // The style sheet is compared because the bold belongs in the runs. Written to a shared style,
  // it would reach c as well.
  const std::string styles = Stored()["word/styles.xml"];
  Fragment(1, 3)->pclGetStyle()->SetGras(1);
  EXPECT_EQ(Fragment(5, 1)->pclGetStyle()->bGetGras(), 0);
  EXPECT_EQ(Fragment(1, 3)->pclGetStyle()->bGetGras(), 1);
  EXPECT_EQ(Stored()["word/styles.xml"], styles);
  EXPECT_EQ(Fragment(1, 5)->sGetTexte(), u"a\tb\r\nc");
}

TEST_F(FragmentsTest, PositionsCountFromOneAndFollowTheText) {
  LoadBody(P(R("Hello")) + P(R("World")));
  // Hello takes 1 to 5, its mark 6, World 7 to 11 and its mark 12. Start 4 with length 5 therefore
  // covers l, o, the mark, W and o and ends at 8. A negative start counts back from the end, so -1
  // would be 12 and -2 is the d at 11. An empty range ends one before its start.
  const struct {
    int start, length;
    std::u16string text;
    int first, last;
  } cases[] = {
      {1, 5, u"Hello", 1, 5},
      {4, 5, u"lo\r\nWo", 4, 8},
      {-2, 1, u"d", 11, 11},
      {7, 0, u"", 7, 6},
  };
  for (const auto& c : cases) {
    const Ref<CDocFragment> fragment = Fragment(c.start, c.length);
    EXPECT_EQ(fragment->sGetTexte(), c.text) << c.start;
    EXPECT_EQ(std::pair(fragment->nGetDebut(), fragment->nGetFin()), std::pair(c.first, c.last)) << c.start;
  }
  // A start past the last position gives a fragment without a range, as does a null document;
  // neither is moved to the nearest valid place.
  EXPECT_FALSE(Fragment(40, 2)->Range());
  EXPECT_FALSE(CDocFragment::pclCreeDocFragment(nullptr, 1, 2)->Range());

  const Ref<CDocFragment> world = Fragment(7, 5);
  // The flag is kept without touching the content, so the document still counts as unmodified.
  world->SetIndicateur(true);
  EXPECT_TRUE(world->bGetIndicateur());
  EXPECT_FALSE(document_->vbEstModifie());
  // Hello becomes Hi, three characters fewer, so the fragment held on World moves from 7 to 4 and
  // goes back to 7 with the undo.
  Fragment(1, 5)->SetTexte(u"Hi");
  EXPECT_EQ(world->nGetDebut(), 4);
  EXPECT_EQ(world->sGetTexte(), u"World");
  Undo();
  EXPECT_EQ(world->nGetDebut(), 7);

  // The start moves alone, and nothing is clamped.
  world->SetDebut(9);
  EXPECT_EQ(std::pair(world->nGetDebut(), world->nGetFin()), std::pair(9, 11));
  world->SetFin(5);
  EXPECT_EQ(std::pair(world->nGetDebut(), world->nGetFin()), std::pair(9, 5));

  const std::vector<Ref<CDocFragment>> words = ItemsOf<CDocFragment>(Fragment(1, 11)->pclGetFragments());
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[1]->sGetTexte(), u"World");
}

// A paragraph is listed when the fragment reaches into it or takes its mark. A bare caret lists the paragraph that
// holds it, also at that paragraph's start or in an empty one.
TEST_F(FragmentsTest, TheParagraphsOfAFragmentAreThoseItTouches) {
  // The three paragraphs start at 1, 7 and 13, with marks at 6, 12 and 18. Start 1 with length 6
  // ends on the first mark and lists one paragraph; length 7 reaches the W and lists two. In the
  // later body the middle paragraph is empty and consists of its mark at 7 alone.
  const struct {
    std::string body;
    int start, length;
    std::vector<int> starts;
  } cases[] = {
      {P(R("Hello")) + P(R("World")) + P(R("Third")), 1, 5, {1}},
      {"", 1, 6, {1}},
      {"", 1, 7, {1, 7}},
      {"", 1, 12, {1, 7}},
      {"", 6, 1, {1}},
      {"", 5, 3, {1, 7}},
      {"", 7, 11, {7, 13}},
      {"", 1, 0, {1}},
      {"", 6, 0, {1}},
      {"", 7, 0, {7}},
      {"", 18, 0, {13}},
      {P(R("Hello")) + P("") + P(R("Third")), 7, 0, {7}},
      {"", 6, 2, {1, 7}},
      {"", 7, 1, {7}},
  };
  for (const auto& c : cases) {
    // An empty body keeps the document of the case before, so the order of the cases matters.
    if (!c.body.empty()) LoadBody(c.body);
    std::vector<int> starts;
    for (const Ref<CDocParagraphe>& paragraph :
         ItemsOf<CDocParagraphe>(Fragment(c.start, c.length)->pclGetParagraphes())) {
      starts.push_back(paragraph->nGetDebut());
    }
    EXPECT_EQ(starts, c.starts) << c.start << ", " << c.length;
  }
}

TEST_F(FragmentsTest, AtACaretTheStyleIsThatOfWhatIsTypedNext) {
  LoadBody(P(R("abc")));
  const Ref<CDocFragment> caret = Fragment(2, 0);
  const Ref<CDocStyle> style = caret->pclGetStyle();
  // Between a and b there is nothing to format. The bold is kept as the typing format, readable
  // through the style but absent from the history, until SetTexte uses it and records a single
  // step.
  style->SetGras(1);
  EXPECT_EQ(Steps(), 0);
  EXPECT_EQ(style->bGetGras(), 1);
  caret->SetTexte(u"X");
  EXPECT_EQ(Body(), P(R("a") + R("X", kBold) + R("bc")));
  EXPECT_EQ(Steps(), 1);

  // A size that the typing format rounds is announced as a change.
  const auto counter = MakeRef<EventCounter>();
  const Ref<IInscriptionObservateur> listening = document_->vpclEcouteEtat(counter.get());
  const Ref<CDocStyle> next = Fragment(3, 0)->pclGetStyle();
  // An observer is notified just when the value read back differs from the one written: 11.3
  // becomes 11.5 and notifies, 12 stays 12 and does not. A size of 0.5 gives 10, and 2000 is held
  // to 1638.
  const struct {
    double written, stored;
    int notified;
  } sizes[] = {{0.5, 10, 1}, {11.3, 11.5, 1}, {12, 12, 0}, {2000, 1638, 1}};
  for (const auto& size : sizes) {
    next->SetTaille(size.written);
    EXPECT_EQ(next->dGetTaille(), size.stored) << size.written;
    EXPECT_EQ(counter->Take(), size.notified) << size.written;
  }
  EXPECT_EQ(Steps(), 1);
}

TEST_F(FragmentsTest, TheStyleChecksHighlightAndPositionAndMapsUnderlines) {
  LoadBody(P(R("abc")));
  const Ref<CDocStyle> style = Fragment(1, 3)->pclGetStyle();
  const struct {
    int32_t written, read;
    const char* saved;
  } underlines[] = {{9, 9, "dotDash"}, {12, 12, "dashDotDotHeavy"}, {1, 1, "single"}};
  for (const auto& underline : underlines) {
    style->SetSoulignement(underline.written);
    EXPECT_EQ(style->nGetSoulignement(), underline.read);
    EXPECT_THAT(Body(), HasSubstr(std::string(R"(<w:u w:val=")") + underline.saved));
  }
  // An underline number without a name is no error; it reads back as 0, no underline.
  style->SetSoulignement(13);
  EXPECT_EQ(style->nGetSoulignement(), 0);
  style->SetSurlignage(nullptr, 0x00FF00);
  EXPECT_THAT(Body(), HasSubstr(R"(<w:highlight w:val="green"/>)"));
  // The value -1 takes the highlight away and also reads back as -1.
  style->SetSurlignage(nullptr, -1);
  EXPECT_EQ(style->nGetSurlignage(), -1);

  const int steps = Steps();
  CXError error;
  // The colour has no highlight of its own, so the write raises an error and leaves the document
  // alone. A NaN size is dropped as well, and the step count covers all three refusals.
  style->SetSurlignage(&error, 0x123456);
  EXPECT_EQ(error.Id(), ErrorId::kInvalidHighlight);
  style->SetPositionVerticale(&error, -1);
  EXPECT_EQ(error.Id(), ErrorId::kInvalidVerticalPosition);
  style->SetTaille(std::nan(""));
  EXPECT_EQ(Steps(), steps);
  style->SetTaille(11.3);
  EXPECT_EQ(style->dGetTaille(), 11.5);

  // A style that stands for nothing takes any value without a word.
  const Ref<CDocStyle> unbound = CDocStyle::pclCreeDocStyle();
  LoadText(u"other");
  // Loading other text has unbound the second style too, so neither object reports the values that
  // raised errors above.
  for (const Ref<CDocStyle>& each : {unbound, style}) {
    CXError quiet;
    each->SetSurlignage(&quiet, 0x123456);
    each->SetPositionVerticale(&quiet, 3);
    EXPECT_FALSE(quiet.IsRaised());
  }
}

TEST_F(FragmentsTest, AssigningADocumentGivesACopyAndANewHistory) {
  LoadBody(P(R("theirs")));
  const Ref<CDocument> source = Value();
  const Ref<CDocument> target = CDocument::pclCreeDocument();
  target->Internal()->pclGetEditeur().vRemplaceTexte(u"mine", 0, 0);
  target->CopieVM(*source);
  EXPECT_EQ(target->Internal()->History().UndoCount(), 0);
  // Typing into the target shows that the content was copied: the source still reads theirs,
  // without the B.
  target->Internal()->pclGetEditeur().vRemplaceTexte(u"B", 0, 0);
  EXPECT_EQ(TextOf(*target->Internal()), u"Btheirs");
  EXPECT_EQ(Text(), u"theirs");
  // Assigning a document to itself must not empty it before the content is read.
  target->CopieVM(*target);
  EXPECT_EQ(TextOf(*target->Internal()), u"Btheirs");
  EXPECT_THAT(Body(), Not(HasSubstr("B")));
}

}  // namespace
}  // namespace kz
