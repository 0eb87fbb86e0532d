#include "wordproc/setters/range_setter.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "docx/editing/run_operations.h"
#include "docx/editing/text_editor.h"
#include "foundation/text/encoding.h"

namespace kz {
namespace {

IContenuRunDocx* RunContentOf(const CMorceauPlage& piece) {
  return piece.item ? piece.item->vpiGetContenuRun() : nullptr;
}

bool CoversRunContent(const CMorceauPlage& piece) { return RunContentOf(piece) && piece.count > 0; }

// Null for a picture, and for the mark of a paragraph that has items.
IFormatRunDocx* FormatOf(const CMorceauPlage& piece) {
  if (IContenuRunDocx* content = RunContentOf(piece)) return content->vpiGetFormatRun();
  return piece.whole_paragraph ? piece.paragraph->vpiGetFormatRun() : nullptr;
}

// Half a character in each run could not be saved.
bool IsInsideCharacter(std::u16string_view text, int offset) {
  return offset > 0 && offset < std::ssize(text) && IsHighSurrogate(text[offset - 1]) && IsLowSurrogate(text[offset]);
}

// Where the covered part of some run content ends, and where it starts: never inside a character.
int CoveredEnd(const CMorceauPlage& piece) {
  const std::u16string_view text = RunContentOf(piece)->Text();
  const int end = piece.offset + piece.count;
  return IsInsideCharacter(text, end) ? end + 1 : end;
}

int CoveredStart(const CMorceauPlage& piece) {
  const std::u16string_view text = RunContentOf(piece)->Text();
  return IsInsideCharacter(text, piece.offset) ? piece.offset - 1 : piece.offset;
}

// Makes the covered part of some run content the end of its run.
void CutAfter(const CMorceauPlage& piece, CGroupeAnnulation& undo) {
  IContenuRunDocx& content = *RunContentOf(piece);
  const int end = CoveredEnd(piece);
  undo.Ajoute(end < std::ssize(content.Text()) ? content.vpclGetEdition()->pclCoupe(end)
                                               : SplitRun(content.Element(), Side::kAfter));
}

// Makes it the start of its run. The piece then names the item that holds it.
void CutBefore(CMorceauPlage& piece, CGroupeAnnulation& undo) {
  IContenuRunDocx* content = RunContentOf(piece);
  const int start = CoveredStart(piece);
  undo.Ajoute(start > 0 ? content->vpclGetEdition()->pclCoupe(start, nullptr, &content)
                        : SplitRun(content->Element(), Side::kBefore));
  piece.item = content;
}

// Only the first and the last run can reach beyond the pieces. A part in the middle of one text is cut out of it in
// one step: then answers the run that holds that part alone.
const CNoeudDocx* CutAtEnds(CTableauMorceaux& pieces, CGroupeAnnulation& undo) {
  const auto first = std::ranges::find_if(pieces, CoversRunContent);
  if (first == pieces.end()) return nullptr;
  CMorceauPlage& last = *std::find_if(pieces.rbegin(), pieces.rend(), CoversRunContent);
  if (&last == &*first) {
    IContenuRunDocx* content = RunContentOf(last);
    const int start = CoveredStart(last);
    const int end = CoveredEnd(last);
    if (start > 0 && end < std::ssize(content->Text())) {
      if (std::optional<CEditionTexteDocx> edition = content->vpclGetEdition()) {
        undo.Ajoute(edition->CutAround(start, end, &content));
        last.item = content;
        return content->Element().Parent();
      }
    }
  }
  CutAfter(last, undo);
  CutBefore(*first, undo);
  return nullptr;
}

// The undo of the cuts that made the run takes it out whole, whatever its format is by then, and no other record of
// them counts its children: a change of its format needs no record. (The run of a single cut is not such a one: the
// items that followed the cut went into it, and the undo counts them to give them back.)
void ChangeNewRun(IContenuRunDocx& content, const std::function<void(IFormatRunDocx&)>& write) {
  GiveRunProperties(content.Element());
  write(*content.vpiGetFormatRun());
}

}  // namespace

CModificateurFormatCaracterePlage::CModificateurFormatCaracterePlage(IContexteDocument* document,
                                                                     Ref<CPlageTexte> range)
    : CModificateurFormatCaractere(range && range->Context() ? document : nullptr), range_(std::move(range)) {}

CModificateurFormatCaracterePlage::CModificateurFormatCaracterePlage(IContexteDocument& document, TextSpan span)
    : CModificateurFormatCaractere(&document), span_(span) {}

bool CModificateurFormatCaracterePlage::vbEstCurseur() const { return document() && Span().length == 0; }

IFormatRunDocx* CModificateurFormatCaracterePlage::vpiGetFormatCurseur() const {
  const CTableauMorceaux pieces = Pieces();
  if (pieces.empty()) return nullptr;
  if (IContenuRunDocx* content = RunContentOf(pieces.front())) return content->vpiGetFormatRun();
  return pieces.front().paragraph ? pieces.front().paragraph->vpiGetFormatRun() : nullptr;
}

SetterLocator<CModificateurFormatCaractere> CModificateurFormatCaracterePlage::Locator() const {
  if (!document()) return {};
  return [context = document(), span = Span()] { return MakeRef<CModificateurFormatCaracterePlage>(*context, span); };
}

void CModificateurFormatCaracterePlage::Detache() {
  range_ = nullptr;
  CModificateurFormatCaractere::Detache();
}

void CModificateurFormatCaracterePlage::VisitFormats(const FormatTest& visit) const {
  for (const CMorceauPlage& piece : Pieces()) {
    if (const IFormatRunDocx* format = FormatOf(piece); format && !visit(*format)) return;
  }
}

Ref<IAnnulation> CModificateurFormatCaracterePlage::AppliqueSurPlage(const CFoncteurFormat& write) {
  CTableauMorceaux pieces = Pieces();
  if (pieces.empty()) return nullptr;

  auto undo = MakeRef<CGroupeAnnulation>();
  const CNoeudDocx* new_run = CutAtEnds(pieces, *undo);
  const CNoeudDocx* last_run = nullptr;
  for (const CMorceauPlage& piece : pieces) {
    if (piece.whole_paragraph) {
      ChangeMark(*piece.paragraph, write, *undo);
    } else if (CoversRunContent(piece)) {
      const CNoeudDocx* run = piece.item->Element().Parent();
      if (std::exchange(last_run, run) == run) continue;
      if (run == new_run) {
        ChangeNewRun(*RunContentOf(piece), write);
      } else {
        ChangeRun(*RunContentOf(piece), write, *undo);
      }
    }
  }
  document()->Paragraphs().NoteChange();
  return undo;
}

CTableauMorceaux CModificateurFormatCaracterePlage::Pieces() const {
  return document() ? CollectPieces(document()->Paragraphs(), Span()) : CTableauMorceaux();
}

}  // namespace kz
