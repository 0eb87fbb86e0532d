/*
 * Carries out a paragraph break, the insertion of a picture, and that of a run of text at an
 * element, each as an undoable step. The first two work through an InsertionPoint; the last finds
 * its anchor in the tree again and gets the position from the new run. The content goes in first,
 * and the live positions are adjusted last.
 */
#include "wordproc/commands/insertions.h"

#include <utility>

#include "docx/editing/run_operations.h"
#include "docx/pictures/picture_operations.h"
#include "wordproc/commands/insertion_point.h"
#include "wordproc/positions/adjustment.h"

namespace kz {
bool CCommandeSautParagraphe::Apply(CGroupeAnnulation& undo) {
  auto point = InsertionPoint::At(document_.Paragraphs(), position_, undo);
  if (!point) return false;
  point->BreakParagraph(InsertionPoint::Properties::kCopied);
  // Additions do not move Start(), so it is where the first half now ends.
  mark_position_ = point->Start();
  AdjustPositionsFor(document_, *point, true, undo);
  return true;
}

CCommandeInsertionElement::CCommandeInsertionElement(IContexteDocument& document, const IPlacementImageDocx& model,
                                                     int position)
    : document_(document), position_(position) {
  // The properties are copied here and not in Apply, so that a later change to the model does not
  // reach the command.
  CopieProprietesImage(*picture_, model);
}

bool CCommandeInsertionElement::Apply(CGroupeAnnulation& undo) {
  auto point = InsertionPoint::At(document_.Paragraphs(), position_, undo);
  if (!point || !point->InsertPictureCopy(*picture_)) return false;
  AdjustPositionsFor(document_, *point, false, undo);
  return true;
}

CCommandeInsertionTexte::CCommandeInsertionTexte(IContexteDocument& document, CElementDocx& anchor, CXChaine text,
                                                 bool add_separate_mark)
    : document_(document),
      anchor_(*document.piGetModele(), anchor),
      text_(std::move(text)),
      add_separate_mark_(add_separate_mark) {}

bool CCommandeInsertionTexte::Apply(CGroupeAnnulation& undo) {
  CElementDocx* anchor = anchor_.Find(*document_.piGetModele());
  if (!anchor) return false;

  if (auto* end_mark = anchor->As<CElementDocxFldChar>(); end_mark && add_separate_mark_) {
    // The separate mark goes in first, so that the text, put right before the end mark, lands
    // behind it.
    undo.Ajoute(InsertSeparateMark(*end_mark));
  }
  IContenuRunDocx* added = nullptr;
  auto* field = anchor->As<CElementDocxFldSimple>();
  undo.Ajoute(field ? AppendTextRun(*field, &added) : InsertTextRun(*anchor, Side::kBefore, &added));
  const auto position = added ? document_.Paragraphs().PositionOf(added->Element()) : std::nullopt;
  if (!position) return false;

  // The characters need no record of their own: they belong to the run whose insertion is recorded
  // above.
  AsText(added)->SetCharacters(text_);
  undo.Ajoute(AdjustPositions(document_, IntervalEdit::Insertion(*position, text_.nLongueur())));
  return true;
}

}  // namespace kz
