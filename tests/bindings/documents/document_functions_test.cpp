/*
 * Drives the library's document functions by number, on a document control or a document value,
 * and checks the text, fragments, selections and undo history they leave. Show loads a text into
 * the control, Call runs a function on it, and Text, Undos and Redos read the state back.
 * Positions are 1-based in the library and 0-based in the spans and selections compared here.
 * TryCall keeps the error beside the result, for calls that may fail.
 */
#include <gmock/gmock.h>

#include "host/controls/document_control.h"
#include "tests/bindings/support/library_fixture.h"
#include "tests/support/temporary_folder.h"
#include "wordproc/text/text_span.h"

namespace kz {
namespace {

using testing::ElementsAre;

class DocumentFunctions : public LibraryTest {
 protected:
  // Properties and members of the document types.
  static constexpr uint32_t kContent = 274, kParagraphs = 279, kElements = 289;
  static constexpr uint32_t kFragmentStart = 291, kFragmentEnd = 292, kFragmentText = 294;

  // The content can be a text or the path of a saved file; the tests pass both, and a path brings
  // in the text of the file.
  Value NewDocument(std::u16string_view text) {
    Value document = library_.Create(registration::kDocument);
    library_.Set(document, kContent, text);
    return document;
  }
  static void Load(IDocumentTexte& document, std::u16string_view text) {
    CXError error;
    ASSERT_TRUE(document.vbChargeValeur(nullptr, CXValeur::Text(text), true, &error));
  }
  void Show(std::u16string_view text) { Load(*control_->ShownDocument(), text); }

  // The control goes in front of the arguments, so a call written with two of them passes three.
  Value Call(uint32_t function, host::Library::Values arguments = {}) {
    arguments.insert(arguments.begin(), control_);
    return library_.Call(function, arguments);
  }
  std::u16string Text() { return Call(53).AsText(); }
  int Undos() { return Call(66).AsInt(); }
  int Redos() { return Call(68).AsInt(); }

  // From the 1-based first and last positions of each fragment.
  std::vector<TextSpan> Spans(const Value& fragments) {
    std::vector<TextSpan> spans;
    for (const Value& item : fragments.Items()) {
      const int start = library_.Get(item, kFragmentStart).AsInt();
      // Both ends are inclusive, hence the 1 added to the length: a fragment from 6 to 8 becomes
      // position 5, length 3.
      spans.push_back({start - 1, library_.Get(item, kFragmentEnd).AsInt() - start + 1});
    }
    return spans;
  }

  Ref<host::DocumentControl> control_ = MakeRef<host::DocumentControl>(library_);
};

TEST_F(DocumentFunctions, TextSeparatesParagraphsAndSearchFindsEachOccurrence) {
  Show(u"one\ttwo\r\nthree");
  EXPECT_EQ(Text(), u"one\ttwo\r\nthree");
  EXPECT_EQ(control_->ShownDocument()->vGetTexte(), u"one\ttwothree");
  // Loading a text counts as a step, so the counts in these tests start at 1 after Show.
  EXPECT_EQ(Undos(), 1);

  // The first paragraph takes positions 0 to 6 and its mark 7, so the second starts at 8.
  EXPECT_THAT(Spans(Call(54, {u"three"})), ElementsAre(TextSpan{8, 5}));
  EXPECT_THAT(Spans(Call(54, {u"nothing"})), ElementsAre());

  Show(u"Été, etes ETE%");
  // With 0 only the exact letters match, even inside etes. Adding 4 ignores case and accents, so
  // the words at 0, 5 and 10 all match. Adding 2 asks for whole words: etes runs on after the
  // match, and the percent sign rules out the last word, so 6 keeps only the first and 2 alone
  // finds nothing.
  const struct {
    int options;
    std::vector<TextSpan> found;
  } cases[] = {{0, {{5, 3}}}, {4, {{0, 3}, {5, 3}, {10, 3}}}, {6, {{0, 3}}}, {2, {}}};
  for (const auto& c : cases) {
    EXPECT_EQ(Spans(Call(54, {u"ete", c.options})), c.found) << c.options;
    EXPECT_EQ(Spans(library_.Call(54, {NewDocument(u"Été, etes ETE%"), u"ete", c.options})), c.found) << c.options;
  }
}

TEST_F(DocumentFunctions, ReplacingEverythingIsOneStep) {
  Show(u"aaa");
  Call(57, {u"a", u"aa"});
  EXPECT_EQ(Text(), u"aaaaaa");
  // One step is the load and the other the whole replacement, although three matches were
  // replaced.
  EXPECT_EQ(Undos(), 2);
  EXPECT_TRUE(Call(65).AsBool());
  EXPECT_EQ(Text(), u"aaa");
  EXPECT_TRUE(Call(67).AsBool());
  EXPECT_EQ(Text(), u"aaaaaa");

  // Matches are not searched again inside what replaced them, and options reach the search.
  Show(u"Cat cat concat");
  Call(57, {u"cat", u"dog", 6});
  EXPECT_EQ(Text(), u"dog dog concat");
}

TEST_F(DocumentFunctions, GroupsNestAndTheHistoryEmpties) {
  Show(u"x");
  // Emptying the history drops the step of the load, so undo and redo both report that they did
  // nothing.
  Call(70);
  EXPECT_FALSE(Call(65).AsBool());
  EXPECT_FALSE(Call(67).AsBool());

  Call(61);
  Call(61);
  // Each pass finds the single x and puts a letter right after it: xa, then xba, then xcba. The
  // three replacements sit in two nested groups, and closing both leaves one step.
  for (const char16_t* text : {u"xa", u"xb", u"xc"}) Call(57, {u"x", text});
  Call(62);
  Call(62);
  EXPECT_EQ(Undos(), 1);
  // A group that closes with no change inside it leaves no step.
  Call(61);
  Call(62);
  EXPECT_EQ(Undos(), 1);

  EXPECT_EQ(Text(), u"xcba");
  EXPECT_TRUE(Call(65).AsBool());
  EXPECT_EQ(Text(), u"x");
  EXPECT_EQ(Redos(), 1);
  EXPECT_TRUE(Call(70).AsBool());
  EXPECT_EQ(Undos() + Redos(), 0);
}

TEST_F(DocumentFunctions, SavedFilesOpenAgain) {
  const TemporaryFolder folder;
  const std::u16string path = folder.Path("saved.docx");
  Show(u"ab\r\ncd");
  EXPECT_TRUE(Call(60, {path}).AsBool());
  EXPECT_FALSE(control_->ShownDocument()->vbEstModifie());
  Call(57, {u"cd", u"ef"});
  // Without a path, the save goes to the file named before; the other control reads the new text
  // from it below.
  EXPECT_TRUE(Call(60).AsBool());

  const auto other = MakeRef<host::DocumentControl>(library_);
  EXPECT_TRUE(library_.Call(64, {other, path}).AsBool());
  EXPECT_EQ(library_.Call(53, {other}).AsText(), u"ab\r\nef");

  // Once the file is let go of, saving needs a name.
  library_.Call(63, {other});
  EXPECT_FALSE(library_.TryCall(60, {other}).result.AsBool());
  EXPECT_FALSE(library_.TryCall(64, {other, folder.Path("missing.docx")}).result.AsBool());
}

// Letting go of the file keeps the text, its history and the fragments over it; only the name is gone.
TEST_F(DocumentFunctions, ClosingTheFileKeepsTheDocument) {
  const TemporaryFolder folder;
  const std::u16string path = folder.Path("kept.docx");
  Show(u"ab\r\ncd");
  ASSERT_TRUE(Call(60, {path}).AsBool());

  const auto control = MakeRef<host::DocumentControl>(library_);
  ASSERT_TRUE(library_.Call(64, {control, path}).AsBool());
  const Value document = NewDocument(path);
  // A control and a document value are put through the same calls and must give the same results.
  for (const Value& target : {Value(control), document}) {
    library_.Call(57, {target, u"cd", u"ef"});
    library_.Call(63, {target});
    EXPECT_EQ(library_.Call(53, {target}).AsText(), u"ab\r\nef");
    EXPECT_FALSE(library_.TryCall(60, {target}).result.AsBool());
    // The replacement is the only step: unlike a loaded text, the opened file has none of its own
    // in the history.
    EXPECT_EQ(library_.Call(66, {target}).AsInt(), 1);
    EXPECT_TRUE(library_.Call(65, {target}).AsBool());
    EXPECT_EQ(library_.Call(53, {target}).AsText(), u"ab\r\ncd");
  }

  // The paragraph mark takes one position, so c is at 4 and a length of 2 covers cd.
  const Value fragment = library_.Create(registration::kDocFragment, {document, 4, 2});
  library_.Call(63, {document});
  EXPECT_EQ(library_.Get(fragment, kFragmentText).AsText(), u"cd");
  library_.Set(fragment, kFragmentText, u"xyz");
  // The fragment follows its new text: three characters from 4 end at 6.
  EXPECT_EQ(library_.Get(fragment, kFragmentEnd).AsInt(), 6);

  const std::u16string renamed = folder.Path("renamed.docx");
  EXPECT_TRUE(library_.Call(60, {document, renamed}).AsBool());
  EXPECT_EQ(library_.Call(53, {NewDocument(renamed)}).AsText(), u"ab\r\nxyz");
}

TEST_F(DocumentFunctions, OpeningATextMakesADocument) {
  const Value opened = library_.Call(64, {u"one\ttwo\r\nthree"});
  EXPECT_EQ(library_.Call(53, {opened}).AsText(), u"one\ttwo\r\nthree");
  EXPECT_EQ(library_.Call(66, {opened}).AsInt(), 1);
  // A string that names no file is taken as the text itself, and no error is raised.
  const auto missing = library_.TryCall(64, {u"missing.docx"});
  EXPECT_FALSE(missing.error.IsRaised());
  EXPECT_EQ(library_.Call(53, {missing.result}).AsText(), u"missing.docx");

  // A Document given another's content starts a new history.
  library_.Call(57, {opened, u"two", u"2"});
  library_.Copy(opened, NewDocument(u"other"));
  EXPECT_FALSE(library_.Call(65, {opened}).AsBool());
  EXPECT_EQ(library_.Call(53, {opened}).AsText(), u"other");
}

TEST_F(DocumentFunctions, InsertingADocumentIsOneStep) {
  Show(u"headtail");
  {
    // This value goes out of scope before the undo and redo below, so the redo has to work without
    // the test holding the source.
    const Value source = NewDocument(u"one\r\ntwo\r\nthree");
    Call(69, {5, source});
  }
  EXPECT_EQ(Text(), u"headone\r\ntwo\r\nthreetail");
  EXPECT_TRUE(Call(65).AsBool());
  EXPECT_EQ(Text(), u"headtail");
  EXPECT_TRUE(Call(67).AsBool());
  EXPECT_EQ(Text(), u"headone\r\ntwo\r\nthreetail");

  const Value document = NewDocument(u"ab");
  // Source and target are the same document here; its content goes in once, which gives abab.
  library_.Call(69, {document, 1, document});
  EXPECT_EQ(library_.Call(53, {document}).AsText(), u"abab");

  // An element brings its characters, and a paragraph gives its own text.
  const Value other = NewDocument(u"xy\r\nzw");
  const Value paragraph = library_.Items(other, kParagraphs).at(1);
  EXPECT_EQ(library_.Call(53, {paragraph}).AsText(), u"zw");
  // Position 3 lies between the two halves of abab, so zw lands in the middle.
  library_.Call(69, {document, 3, library_.Items(paragraph, kElements).at(0)});
  EXPECT_EQ(library_.Call(53, {document}).AsText(), u"abzwab");
}

TEST_F(DocumentFunctions, SelectingPassesTheNumbersInReverse) {
  Show(u"0123456789");
  using Selection = host::DocumentControl::Selection;
  Call(71, {3});
  EXPECT_THAT(control_->Selections(), ElementsAre(Selection{2, 0}));
  Call(71, {5, 2});
  EXPECT_THAT(control_->Selections(), ElementsAre(Selection{4, 2}));
  // Without numbers the selection collapses onto its start, which stays at 4.
  Call(71);
  EXPECT_THAT(control_->Selections(), ElementsAre(Selection{4, 0}));
  Call(71, {2, 4, 8});
  EXPECT_THAT(control_->Selections(), ElementsAre(Selection{1, 2}, Selection{7, 0}));
}

TEST_F(DocumentFunctions, ControlsThatShowNoDocumentFail) {
  const auto empty = MakeRef<host::DocumentControl>(nullptr, u"Empty");
  // Each of these has to raise the error, and its message has to name the control.
  for (const uint32_t function : {53, 60, 61, 65, 66, 70}) {
    const auto outcome = library_.TryCall(function, {empty});
    EXPECT_EQ(outcome.error.Id(), ErrorId::kControlHasNoModel) << function;
    EXPECT_NE(outcome.error.Message().find(u"Empty"), std::u16string::npos) << function;
  }
  // A search that fails still returns a list, an empty one, beside the error.
  const auto search = library_.TryCall(54, {empty, u"a"});
  EXPECT_EQ(search.error.Id(), ErrorId::kControlHasNoModel);
  EXPECT_THAT(search.result.Items(), ElementsAre());

  // A control of another kind is refused with a different error from that of a control without a
  // document.
  struct Button : IControleHote {
    CXChaine Name() const override { return u"OkButton"; }
  };
  EXPECT_EQ(ErrorOf([&] { library_.Call(64, {MakeRef<Button>(), u"a.docx"}); }), ErrorId::kNotAWordProcessingControl);
}

}  // namespace
}  // namespace kz
