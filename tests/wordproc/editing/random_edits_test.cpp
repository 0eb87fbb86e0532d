/*
 * Plays seeded random edits, commands, undos and redos on a document and compares the outcome with
 * a reference kept beside it: a plain string of the outline, or the entries of the saved package.
 * Such references are indexed by the number of steps that can be undone, so an undo or a redo has
 * to land on the entry of its count. A test seeds the shared engine, loads a package and draws its
 * choices from that engine, so one more draw anywhere shifts all that follow it.
 */
#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "docx/pictures/element_attributes.h"
#include "tests/docx/support/test_image.h"
#include "tests/wordproc/support/document_test.h"
#include "wordproc/search/text_search.h"
#include "wordproc/setters/property_command.h"
#include "wordproc/setters/range_setter.h"

namespace kz {
namespace {

// Labels come and go with the properties of joined paragraphs, so the reference leaves them out.
std::u16string WithoutLabels(std::u16string outline) {
  std::erase(outline, u'#');
  return outline;
}

// Empty when both are the same; else where the first entry that differs starts to differ.
std::string FirstDifference(const ZipEntries& expected, const ZipEntries& actual) {
  for (const auto& [name, content] : expected) {
    const auto other = actual.find(name);
    if (other == actual.end()) return name + " is missing";
    if (other->second == content) continue;
    // The mismatch lies at most at the end of the shorter text, so the start of the excerpt is
    // within both and substr cannot throw. With a difference at 100, both excerpts run from 40 to
    // 199.
    const size_t at = std::ranges::mismatch(content, other->second).in1 - content.begin();
    const size_t from = at < 60 ? 0 : at - 60;
    return name + ": " + content.substr(from, 160) + "\n  became " + other->second.substr(from, 160);
  }
  // Each expected entry has been found equal by now, so only an entry that the actual package has
  // in excess can make the sizes differ.
  return expected.size() == actual.size() ? "" : "an entry was added";
}

// A redo gives a new picture new drawing ids, which stay unique.
ZipEntries WithoutDrawingIds(ZipEntries entries) {
  // The entries are taken by value, so the caller's copy keeps its ids.
  std::string& body = entries[TestPackage::kMain];
  for (const std::string_view tag : {"docPr id=\"", "cNvPr id=\""}) {
    for (size_t at = body.find(tag); at != body.npos; at = body.find(tag, at)) {
      at += tag.size();
      // Erases up to the closing quote and keeps the quote: docPr id="12" becomes docPr id="". The
      // next search starts at that quote, so it cannot find the same tag again.
      body.erase(at, body.find('"', at) - at);
    }
  }
  return entries;
}

// An outline has one character for each position, with | for a paragraph mark, @ for a picture and
// # for a label, so an index into it serves as a position in the document.
class RandomEditsTest : public DocumentTest {
 protected:
  RandomEditsTest() { picture_->SetImage(CXChaineAnsi(TestImage(2, 2))); }

  // The limit must not be zero, as the modulo would divide by it; callers add one to a length that
  // may be zero, or skip the draw.
  int Below(size_t limit) { return static_cast<int>(random_() % limit); }

  // Edits, undoes and redoes, and compares each state with a plain string.
  void Play(int moves) {
    // Entry 0 is the document as loaded, with nothing to undo yet.
    states_ = {Outline()};
    for (int move = 0; move < moves && !HasFailure(); ++move) {
      const int choice = Below(10);
      if (choice < 2) {
        Editor().Annule();
      } else if (choice < 3) {
        Editor().Refait();
      } else {
        CheckedEdit();
      }
      // Whatever the move was, the count of steps now tells which outline must be showing. An undo
      // with nothing left to undo stays at the same entry.
      const std::u16string& state = states_.at(Editor().vnNombreAnnulations());
      EXPECT_EQ(Outline(), state) << "move " << move;
      // Asking only for one paragraph leaves the index half built for the next move.
      if (state.empty()) continue;
      // The end of the paragraph is the first mark at or after the position: in "ab|c|", position
      // 3 has its end at 4.
      const int position = Below(state.size());
      EXPECT_EQ(document_->Paragraphs().Containing(position)->end, static_cast<int>(state.find(u'|', position)));
    }
  }

  void CheckedEdit() {
    const std::u16string before = Outline();
    // One edit in three goes just after the start of the previous one, the others anywhere. The
    // start is capped at the last mark, so text goes before it: in "ab|" the greatest start is 2.
    const int start = last_start_ = std::min(Below(3) ? Below(before.size() + 1) : last_start_ + 1,
                                             std::max(static_cast<int>(before.size()) - 1, 0));
    const int watched = Below(before.size() + 1);
    // A live range on one character, made before the edit, which has to follow that character when
    // text before it comes or goes.
    const auto range = MakeRef<CPlageTexte>(*document_, TextSpan{watched, 1});
    const int steps = Editor().vnNombreAnnulations(), redos = Editor().vnNombreRetablissements();
    const auto [removed, added] = Edit(start, before.empty());

    // The last mark cannot be removed, so a length that runs past it is cut. With "ab|", start 1
    // and 5 positions asked, the end is 2 and the tail is "|".
    const size_t end = std::min<size_t>(start + removed, std::max<size_t>(before.size(), 1) - 1);
    const std::u16string after = Outline();
    // An edit of an empty document also brings the last mark, so a paragraph break there is
    // expected to give "||".
    const std::u16string tail = before.empty() ? u"|" : before.substr(end);
    EXPECT_EQ(WithoutLabels(after), WithoutLabels(before.substr(0, start) + added + tail));
    // The check applies just to a character that was there and outside the span asked for. A label
    // is skipped since joining paragraphs may take it away.
    if (watched < std::ssize(before) && before[watched] != u'#' && (watched < start || watched >= start + removed)) {
      EXPECT_EQ(after.at(range->Span().start), before[watched]) << "a range lost its character";
    }
    // An edit that records nothing keeps what can be redone, and so the states that it leads to.
    if (Editor().vnNombreAnnulations() == steps && Editor().vnNombreRetablissements() == redos && redos > 0) return;
    // Drops the outlines that could be redone before this edit, then puts the new one at the index
    // of the current count. With 2 steps after the edit, entries 0 and 1 stay and the new outline
    // becomes entry 2.
    states_.resize(Editor().vnNombreAnnulations());
    states_.push_back(after);
  }

  // Answers how many positions it asked to remove, and the outline of what it added.
  std::pair<int, std::u16string> Edit(int start, bool is_empty) {
    // Each text stands beside the outline it must give: a paragraph break becomes one mark, and
    // "\f\r" a single line break. The empty text makes a pure deletion, or no change when the
    // length is zero too.
    static constexpr std::pair<const char16_t*, const char16_t*> kTexts[] = {{u"x", u"x"},
                                                                             {u"y", u"y"},
                                                                             {u"1 2", u"1 2"},
                                                                             {u"\t", u"\t"},
                                                                             {u"\r\n", u"|"},
                                                                             {u"\f\r", u"\n"},
                                                                             {u"", u""},
                                                                             {u"p\r\n\tq", u"p|\tq"},
                                                                             {u"\nr\r\n\r\ns", u"\nr||s"}};
    // An empty document always gets a paragraph break, the one edit whose result the caller's
    // reference covers there. Otherwise three draws in twelve insert a break, a picture or a
    // document, and the rest replace text.
    switch (is_empty ? 0 : Below(12)) {
      case 0: Editor().vInsereParagraphe(start); return {0, u"|"};
      case 1: Editor().InsereElement(picture_.get(), start); return {0, u"@"};
      // The three paragraphs of the source bring two marks: its last one, "w", joins the text
      // after the insertion. Their labels are left out here because the comparison drops them.
      case 2: Editor().vInsereDocument(source_->vpclGetModeleBrut(), start); return {0, u"u|v@|w"};
      default:
        const auto [text, outline] = kTexts[Below(std::size(kTexts))];
        // Half of the replacements only insert. The others mostly take 0 to 4 positions, and one
        // in eight of them up to 29, enough to cross several paragraphs.
        const int length = Below(2) ? 0 : Below(Below(8) ? 5 : 30);
        Editor().vRemplaceTexte(text, start, length);
        return {length, outline};
    }
  }

  // Runs a command of that kind at random, and answers its name.
  const char* RunCommand(int kind) {
    static constexpr const char16_t* kTyped[] = {u"x", u"1 2", u"\r\n", u"a\tb", u"", u"\f"};
    const int length = static_cast<int>(Outline().size());
    // Drawn for every kind, but typing, delete and tab act at the caret or selection that the
    // caller left, not here.
    const int position = Below(length + 1);
    switch (kind) {
      case 0: Editor().vSaisit(kTyped[Below(std::size(kTyped))]); return "typing";
      case 1: Editor().vSupprime(std::array{1, -1, 3, -2}[Below(4)]); return "delete";
      case 2: Editor().vTabulation(1 + Below(2)); return "tab";
      // Lengths go from -5 to 10, so this also covers spans that run to the left or past the end
      // of the text.
      case 3: Editor().vRemplaceTexte(kTyped[Below(std::size(kTyped))], position, Below(16) - 5); return "replace";
      case 4: Editor().vInsereParagraphe(position); return "paragraph break";
      case 5: {
        static constexpr const char16_t* kPatterns[] = {u"b", u"c", u"x", u"GH", u"20"};
        const std::vector<TextSpan> found =
            FindOccurrences(document_->Model(), kPatterns[Below(std::size(kPatterns))], 0, false);
        Editor().ReplaceAll(found, kTyped[Below(std::size(kTyped))]);
        return "replace-all";
      }
      case 6: Editor().InsereElement(picture_.get(), position); return "picture";
      case 7: Editor().vInsereDocument(source_->vpclGetModeleBrut(), position); return "document";
      default: Editor().vMetAJourChamps(Below(2) ? 0 : position, Below(2) ? length : Below(4)); return "field update";
    }
  }

  // Gives a random range a format, bold or a size.
  void Format() {
    const int length = static_cast<int>(Outline().size());
    const int start = Below(length + 1);
    // Two in three cover 1 to 4 positions; the others go from -10 to 19, so a range may be empty
    // or run to the left.
    const int count = Below(3) ? 1 + Below(4) : Below(30) - 10;
    const auto setter = MakeRef<CModificateurFormatCaracterePlage>(
        document_.get(), MakeRef<CPlageTexte>(*document_, TextSpan{start, count}));
    if (Below(2)) {
      ChangeProperty<&CModificateurFormatCaractere::vpiSetGras>(*setter, Below(2));
    } else {
      ChangeProperty<&CModificateurFormatCaractere::vpiSetTaille>(*setter, 9.5);
    }
  }

  // Ends only because each undo lowers the count; an undo that left it as it was would loop
  // forever.
  void UndoAll() {
    while (Editor().vnNombreAnnulations() > 0) Editor().Annule();
  }
  void RedoAll() {
    while (Editor().vnNombreRetablissements() > 0) Editor().Refait();
  }

  static TestPackage Sample() {
    const auto mark = [](const std::string& type) {
      return R"(<w:r><w:fldChar w:fldCharType=")" + type + R"("/></w:r>)";
    };
    // Mixes what edits may split or join: runs of different formats, a link with a picture, empty
    // paragraphs, a table cell, section ends and fields with and without an instruction. The
    // stored results 1999 and 77 are not the current year, so updating those fields has something
    // to change.
    TestPackage package;
    package.Body(
        P(R("abc") + R("def", "<w:b/>") + "<w:bookmarkStart/><w:r><w:t>g</w:t><w:tab/><w:sym/><w:t>hi</w:t></w:r>") +
        P("<w:hyperlink>" + R("jk") + Picture("image") + R("lm") + "</w:hyperlink>", Numbered()) + P("") +
        "<w:tbl><w:tr><w:tc>" + P(R("cell")) + "</w:tc></w:tr></w:tbl>" + P(R("no"), "<w:sectPr/>") +
        P(mark("begin") + mark("separate") + R("AB") + mark("end") + "<w:fldSimple>" + R("CD") + "</w:fldSimple>") +
        P("", "<w:sectPr/>") + P("", Numbered()) + P(R("EF"), Numbered() + "<w:sectPr/>") + P(R("GH")) +
        P(mark("begin") + R"(<w:r><w:instrText>DATE \@ "yyyy"</w:instrText></w:r>)" + mark("separate") + R("1999") +
          mark("end") + R"(<w:fldSimple w:instr="DATE \@ yyyy">)" + R("77") + "</w:fldSimple>"));
    return package.Image("image", "a.png", TestImage(1, 1));
  }

  // Texts long enough to be cut on both sides, beside items of their run, in a link, a cell and fields.
  static TestPackage LongTexts() {
    const auto mark = [](const std::string& type) {
      return R"(<w:r><w:fldChar w:fldCharType=")" + type + R"("/></w:r>)";
    };
    TestPackage package;
    package.Body(P(R("abcdefghij") +
                   R"(<w:r><w:rPr><w:i/><w:sz w:val="30"/></w:rPr><w:t xml:space="preserve"> klmno pq </w:t>)" +
                   "<w:tab/><w:t>rstuvw</w:t><w:br/><w:t>xyzab</w:t></w:r>") +
                 P("<w:hyperlink>" + R("jklmnopq") + "<w:r><w:t>abcdef</w:t>" + Picture("image") + "</w:r>" +
                   R("lmnopq") + "</w:hyperlink>") +
                 "<w:tbl><w:tr><w:tc>" + P(R("cellular text")) + "</w:tc></w:tr></w:tbl>" +
                 P(mark("begin") + R"(<w:r><w:instrText>DATE \@ "yyyy"</w:instrText></w:r>)" + mark("separate") +
                   R("199999") + mark("end") + R"(<w:fldSimple w:instr="DATE \@ yyyy">)" + R("777777") +
                   "</w:fldSimple>" + R("tail end")));
    return package.Image("image", "a.png", TestImage(1, 1));
  }

  std::mt19937 random_;
  // The outline for each number of steps.
  std::vector<std::u16string> states_;
  // Where the last checked edit began, so that the next one may follow it as typing would.
  int last_start_ = 0;
  const Ref<CAttributsElement> picture_ = MakeRef<CAttributsElement>();
  // Its picture has the same id and file name as the one in the samples but another size, 3 by 3
  // against 1 by 1, so inserting it meets a name already in use.
  const Ref<CDocumentTexte> source_ =
      DocumentOf(TestPackage()
                     .Body(P(R("u"), Numbered()) + P(R("v") + Picture("image")) + P(R("w"), Numbered()))
                     .Image("image", "a.png", TestImage(3, 3)));
};

TEST_F(RandomEditsTest, MatchAPlainStringAndUndoWithoutLoss) {
  for (unsigned seed = 0; seed < 60 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    random_.seed(seed);
    Load(Sample());
    const ZipEntries original = Saved(document_->Model());
    Play(40);
    UndoAll();
    // Compares whole entries with their drawing ids, since undoing everything must give back the
    // very bytes of the start.
    EXPECT_EQ(Saved(document_->Model()), original);
    RedoAll();
    // The last entry is the state after the steps still to be redone, wherever the undos among the
    // moves had stopped.
    EXPECT_EQ(Outline(), states_.back());
    EXPECT_EQ(Reopen(document_->Model())->GetTexteBrut(), Text());
  }
}

// Undoing the steps of any command gives back the body, the caret with its selection and the live ranges of before,
// and redoing them the body of after. A command that records nothing changes nothing.
TEST_F(RandomEditsTest, UndoGivesBackWhatEachCommandChanged) {
  for (unsigned seed = 0; seed < 20 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    random_.seed(seed);
    Load(Sample());
    for (int move = 0; move < 30 && !HasFailure(); ++move) {
      const int length = static_cast<int>(Outline().size());
      Positions().PlaceCurseur(Below(length + 1));
      if (Below(2)) Positions().EtendSelection(Below(length + 1));
      std::vector<Ref<CPlageTexte>> ranges;
      for (int count = 0; count < 3; ++count) {
        ranges.push_back(MakeRef<CPlageTexte>(*document_, TextSpan{Below(length + 1), Below(9) - 4}));
      }
      const auto spans = [&ranges] {
        std::vector<TextSpan> spans;
        for (const Ref<CPlageTexte>& range : ranges) spans.push_back(range->Span());
        return spans;
      };
      // Closes the current step, so that the command cannot merge into it. A merged one would
      // change the body without raising the count, and would be taken for a command that recorded
      // nothing.
      Editor().FinFusion();
      const ZipEntries body = Saved(document_->Model());
      const TextSpan caret = Caret();
      const std::vector<TextSpan> before = spans();
      const int steps = Editor().vnNombreAnnulations();

      const char* const kind = RunCommand(Below(9));
      SCOPED_TRACE(kind);
      const int added = Editor().vnNombreAnnulations() - steps;
      const ZipEntries after = Saved(document_->Model());
      ASSERT_GE(added, 0);
      if (added == 0) {
        EXPECT_EQ(FirstDifference(body, after), "");
        continue;
      }
      // One command may record several steps, so exactly as many are undone, and redone below,
      // before the states are compared.
      for (int step = 0; step < added; ++step) Editor().Annule();
      EXPECT_EQ(FirstDifference(body, Saved(document_->Model())), "");
      EXPECT_EQ(Caret(), caret);
      EXPECT_EQ(spans(), before);
      for (int step = 0; step < added; ++step) Editor().Refait();
      EXPECT_EQ(FirstDifference(WithoutDrawingIds(after), WithoutDrawingIds(Saved(document_->Model()))), "");
    }
  }
}

TEST_F(RandomEditsTest, StaySoundWhenSomeAreNotRecorded) {
  for (unsigned seed = 0; seed < 60 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    random_.seed(seed);
    Load(Sample());
    for (int move = 0; move < 60; ++move) {
      // About one move in three is not recorded. Recorded steps may then meet a document that has
      // changed since, so the test compares no content, only that the index and the outline agree
      // in length and that saving still runs.
      Editor().vActiveEnregistrement(Below(3) != 0);
      const int choice = Below(5);
      if (choice < 2) Editor().Annule();
      if (choice == 2) Editor().Refait();
      // A choice of 2 redoes and then edits as well. The position may lie after the last mark
      // here, and an empty document gets any kind of edit.
      if (choice > 1) Edit(Below(Outline().size() + 1), false);
      ASSERT_EQ(document_->Paragraphs().Length(), std::ssize(Outline()));
    }
    Saved(document_->Model());
  }
}

// Formats of ranges among other commands: every undo and redo gives back the saved bytes of the state it returns to.
TEST_F(RandomEditsTest, FormatsAmongEditsUndoAndRedoToEachState) {
  for (const TestPackage& package : {Sample(), LongTexts()}) {
    for (unsigned seed = 0; seed < 100 && !HasFailure(); ++seed) {
      SCOPED_TRACE(seed);
      random_.seed(seed);
      Load(package);
      // The saved file for each number of steps.
      std::vector<ZipEntries> states{WithoutDrawingIds(Saved(document_->Model()))};
      for (int move = 0; move < 30 && !HasFailure(); ++move) {
        SCOPED_TRACE(move);
        const int choice = Below(10);
        if (choice < 2) {
          Editor().Annule();
        } else if (choice < 3) {
          Editor().Refait();
        } else if (choice < 5) {
          Editor().FinFusion();
          // The command runs as the argument of the trace, so removing the trace would remove the
          // edit too.
          SCOPED_TRACE(RunCommand(Below(9)));
        } else {
          // No call ends merging before a format, so it may join the step before it; the count
          // then stays and its entry is replaced.
          Format();
        }
        const int steps = Editor().vnNombreAnnulations();
        const ZipEntries now = WithoutDrawingIds(Saved(document_->Model()));
        if (choice < 3) {
          ASSERT_LT(steps, std::ssize(states));
          EXPECT_EQ(FirstDifference(states[steps], now), "");
          continue;
        }
        // A command that recorded nothing keeps what can be redone; one that merged replaces its step.
        if (Editor().vnNombreRetablissements() == 0) states.resize(steps + 1);
        // Only grows the list, for a step just added. The count may rise by one at most: a rise of
        // two would leave an empty entry between, which fails when an undo returns to it.
        states.resize(std::max<size_t>(states.size(), steps + 1));
        states[steps] = now;
      }
      UndoAll();
      EXPECT_EQ(FirstDifference(states.front(), WithoutDrawingIds(Saved(document_->Model()))), "");
    }
  }
}

}  // namespace
}  // namespace kz
