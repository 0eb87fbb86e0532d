/*
 * Walks one small document repeatedly with a visitor that turns its callbacks into letters, then
 * compares the string of letters with the expected one. In each case the visitor may answer one
 * chosen event with something other than kEnter, which shows where that answer skips content or
 * ends the walk. The paragraph inside the table leaves no letter in any case.
 */
#include "docx/tree/document_visitor.h"

#include <string>

#include "tests/docx/support/docx_test.h"

namespace kz {
namespace {

// Notes one letter for each event, and gives a chosen answer to the first event of one letter.
class Recorder final : public CVisiteurDocument {
 public:
  Recorder(char letter, WalkStep answer) : letter_(letter), answer_(answer) {}

  std::string events;

 private:
  WalkStep Note(char event) {
    // Looked up before the letter is appended; afterwards the search would find this very event
    // and the chosen answer would never be given.
    const bool first = events.find(event) == events.npos;
    events += event;
    return first && event == letter_ ? answer_ : WalkStep::kEnter;
  }

  WalkStep nDebutDocument(CDocumentDocx&) override { return Note('<'); }
  WalkStep nFinDocument(CDocumentDocx&, bool no_paragraph) override { return Note(no_paragraph ? '0' : '>'); }
  WalkStep nDebutParagraphe(IParagrapheDocx&) override { return Note('('); }
  WalkStep nFinParagraphe(IParagrapheDocx&, IParagrapheDocx* next, bool empty) override {
    // The answer to '_' is dropped, so an empty paragraph is steered by its closing letter.
    if (empty) Note('_');
    return Note(next ? ')' : ']');
  }
  WalkStep nSection(IGeometrieSectionDocx&) override { return Note('S'); }
  WalkStep nContenuRun(IContenuRunDocx&) override { return Note('t'); }
  WalkStep nLienHypertexte(ILienHypertexteDocx&) override { return Note('h'); }
  WalkStep nCaractereChamp(ICaractereChampDocx&) override { return Note('f'); }
  void AvantElementEnLigne() override { Note('.'); }

  char letter_;
  WalkStep answer_;
};

using DocumentVisitorTest = DocxTest;

TEST_F(DocumentVisitorTest, ParagraphsEndWhenTheNextBeginsAndAnswersSteerTheWalk) {
  const auto document = OpenBody(
      "<w:p><w:hyperlink><w:r><w:t>a</w:t></w:r></w:hyperlink></w:p>"
      "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>unseen</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
      R"(<w:p><w:r><w:fldChar w:fldCharType="end"/></w:r></w:p>)");
  // With kNext for 'h' the link's run is skipped, so its paragraph ends as empty: "(.h_)". A field
  // character does not count as content either, hence "(.f_]".
  const struct {
    char letter;
    WalkStep answer;
    std::string_view events;
  } cases[] = {
      {'<', WalkStep::kEnter, "<S(.h.t)(.f_]>"},
      {'<', WalkStep::kNext, "<0"},
      {'(', WalkStep::kNext, "<S(_)(.f_]>"},
      {'h', WalkStep::kNext, "<S(.h_)(.f_]>"},
      {'(', WalkStep::kStop, "<S("},
      {'t', WalkStep::kStop, "<S(.h.t"},
      {')', WalkStep::kStop, "<S(.h.t)"},
      {']', WalkStep::kStop, "<S(.h.t)(.f_]"},
  };
  for (const auto& c : cases) {
    Recorder recorder(c.letter, c.answer);
    document->vnAccepteVisiteur(recorder);
    EXPECT_EQ(recorder.events, c.events) << c.letter;
  }
}

}  // namespace
}  // namespace kz
