#include "wordproc/setters/range_setter.h"

#include <algorithm>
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

// Makes the covered part of some run content the end of its run.
void CutAfter(const CMorceauPlage& piece, CGroupeAnnulation& undo) {
  IContenuRunDocx& content = *RunContentOf(piece);
  int end = piece.offset + piece.count;
  if (IsInsideCharacter(content.Text(), end)) ++end;
  undo.Ajoute(end < std::ssize(content.Text()) ? content.vpclGetEdition()->pclCoupe(end)
                                               : SplitRun(content.Element(), Side::kAfter));
}

// Makes it the start of its run. The piece then names the item that holds it.
void CutBefore(CMorceauPlage& piece, CGroupeAnnulation& undo) {
  IContenuRunDocx* content = RunContentOf(piece);
  int start = piece.offset;
  if (IsInsideCharacter(content->Text(), start)) --start;
  undo.Ajoute(start > 0 ? content->vpclGetEdition()->pclCoupe(start, nullptr, &content)
                        : SplitRun(content->Element(), Side::kBefore));
  piece.item = content;
}

// Only the first and the last run can reach beyond the pieces.
void CutAtEnds(CTableauMorceaux& pieces, CGroupeAnnulation& undo) {
  const auto first = std::ranges::find_if(pieces, CoversRunContent);
  if (first == pieces.end()) return;
  CutAfter(*std::find_if(pieces.rbegin(), pieces.rend(), CoversRunContent), undo);
  CutBefore(*first, undo);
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
  CutAtEnds(pieces, *undo);
  const CNoeudDocx* last_run = nullptr;
  for (const CMorceauPlage& piece : pieces) {
    if (piece.whole_paragraph) {
      ChangeMark(*piece.paragraph, write, *undo);
    } else if (CoversRunContent(piece)) {
      const CNoeudDocx* run = piece.item->Element().Parent();
      if (std::exchange(last_run, run) != run) ChangeRun(*RunContentOf(piece), write, *undo);
    }
  }
  document()->Paragraphs().NoteChange();
  return undo;
}

CTableauMorceaux CModificateurFormatCaracterePlage::Pieces() const {
  return document() ? CollectPieces(document()->Paragraphs(), Span()) : CTableauMorceaux();
}

}  // namespace kz
