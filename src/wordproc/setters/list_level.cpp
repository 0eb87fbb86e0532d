/*
 * Reads a paragraph's list and level and moves it to another level as an undoable step.
 * ChangeListLevel takes the lock and hands a command to the history, which finds the paragraph
 * anew through the locator taken at construction. The command saves the numbering before it
 * writes, then reads it back to decide whether anything changed.
 */
#include "wordproc/setters/list_level.h"

#include <algorithm>

#include "wordproc/history/history.h"
#include "wordproc/positions/adjustment.h"
#include "wordproc/setters/paragraph_setter.h"
#include "wordproc/text/counting.h"

namespace kz {
namespace {

constexpr int32_t kNoList = -1;

int32_t ListOf(const CElementDocxP& paragraph) {
  const INumerotationDocx* numbering = paragraph.vpiGetNumerotation();
  return numbering ? numbering->vnGetNumId() : kNoList;
}

// The numbering stores levels from 0, so a stored 0 reads as 1, and 0 is left to mean "not
// numbered".
int32_t LevelOf(CElementDocxP& paragraph) {
  return bEstNumerote(paragraph) ? AddPositions(paragraph.vpiGetNumerotation()->vnGetNiveau(), 1) : 0;
}

}  // namespace

int32_t CAccesNumerotation::nGetListe() const { return ReadTarget(ListOf, kNoList); }

int32_t CAccesNumerotation::nGetNiveau() const { return ReadTarget(LevelOf); }

bool CAccesNumerotation::bSetNumerotation(int32_t list, int32_t level) {
  CElementDocxP* paragraph = Target();
  // Level 3 is stored as 2. Level 0 passes false, which takes the numbering away.
  if (paragraph) paragraph->vSetNumerotation(level > 0, list, AddPositions(level, -1));
  return paragraph != nullptr;
}

CCommandeNumerotation::CCommandeNumerotation(const CAccesNumerotation& accessor, int32_t level)
    : locate_(accessor.Locator()), level_(std::max(level, 0)) {}

bool CCommandeNumerotation::Apply(CGroupeAnnulation& undo) {
  const Ref<CAccesNumerotation> accessor = locate_ ? locate_() : nullptr;
  const int32_t list = accessor ? accessor->nGetListe() : kNoList;
  // List id 0 stops here as well as -1, before anything is recorded.
  if (list <= 0) return false;

  IContexteDocument& document = *accessor->document();
  CElementDocxP& paragraph = *accessor->Target();
  const std::optional<ParagraphPlace> place = document.Paragraphs().PlaceOf(paragraph);
  const int32_t former_level = accessor->nGetNiveau();

  undo.Ajoute(PrepareParagraphWrite(paragraph, "numPr"));
  accessor->bSetNumerotation(list, level_);
  // This compares what is in force after the write, not the request, so a level that resolves to
  // the former one is no change.
  if (accessor->nGetListe() == list && accessor->nGetNiveau() == former_level) return false;
  if (place) undo.Ajoute(AdjustForLabel(document, paragraph, place->start, true));
  return true;
}

bool ChangeListLevel(const CAccesNumerotation& accessor, int32_t level) {
  IContexteDocument* document = accessor.document();
  const CVerrouDocument lock(document);
  return document && document->History().Run<CCommandeNumerotation>(accessor, level);
}

}  // namespace kz
