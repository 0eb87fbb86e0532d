/*
 * Owns the boxes of one page zone as a list, and creates, splits, moves and visits them. New and
 * moved boxes enter through Adopt, which makes this zone their parent; the tail of a split
 * paragraph goes in directly after its head. Visitors get pictures in front of the text last, as
 * these are held back while the list is walked.
 */
#include "wordproc/layout/boxes/zone_box.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "docx/properties/shading.h"

namespace kz {

VisitAnswer CBoiteZone::nAccepte(IVisiteurBoites& visitor, bool backwards) const {
  VisitAnswer answer = VisitAnswer::kContinue;
  bool inline_stopped = false;
  bool others_stopped = false;
  std::vector<const CBoite*> in_front;

  for (const CBoite* box = backwards ? Last() : First(); box; box = box->Neighbour(backwards)) {
    const CBoiteEnLigne* inline_box = pclEnLigne(box);
    // Inline boxes and the others stop separately: kStopLevel from one sort ends the visits to
    // that sort, and the other goes on. kStop ends everything at once.
    bool& stopped = inline_box ? inline_stopped : others_stopped;
    if (inline_box && inline_box->wrap == WrapMode::kInFrontOfText) {
      in_front.push_back(box);
    } else if (!stopped) {
      answer = box->nAccepte(visitor, backwards);
      if (answer == VisitAnswer::kStop) return answer;
      stopped = answer == VisitAnswer::kStopLevel;
    }
  }
  // Once the inline boxes were stopped, the pictures in front are not offered either.
  if (inline_stopped) return answer;

  // Gathered last first when going backwards, they are turned round and so offered in list order
  // both ways.
  if (backwards) std::ranges::reverse(in_front);
  for (const CBoite* box : in_front) {
    answer = box->nAccepte(visitor, backwards);
    if (answer == VisitAnswer::kStop) return answer;
    if (answer == VisitAnswer::kStopLevel) return VisitAnswer::kSkip;
  }
  return answer;
}

CBoiteImage& CBoiteZone::pclAjouteImage(const IPlacementImageDocx* placement) {
  CBoiteImage& image = Append<CBoiteImage>(this);
  image.DefinitSource(placement);
  return image;
}

CBoiteCadre* CBoiteZone::pclAjouteCadre(const ParagraphBorders& borders, const IOmbrageDocx* shading) {
  const std::array sides{borders.left, borders.right, borders.top, borders.bottom, borders.between};
  const auto shows = [](const IBordureDocx* side) { return side && !bSansBordure(side->vnGetStyle()); };
  const bool shaded = shading && shading->vnGetMotif() != ShadingPattern::kNil;
  if (!shaded && std::ranges::none_of(sides, shows)) return nullptr;

  CBoiteCadre& frame = Append<CBoiteCadre>(this);
  frame.DefinitBordures(borders);
  frame.DefinitFond(shading);
  return &frame;
}

CBoiteCadre* CBoiteZone::pclAjouteCopieCadre(const CBoiteCadre* frame) {
  // Adopt gives the copy this zone as its parent, whatever zone the frame came from.
  return frame ? &Append<CBoiteCadre>(*frame) : nullptr;
}

CBoite* CBoiteZone::pclCoupeParagraphe(CBoite& box, int item) {
  CBoiteParagraphe* head = pclEnParagraphe(&box);
  if (head && item < head->nGetNombreElements() - 1) {
    // The copy is made before the head is trimmed, as it needs the items that the head then loses.
    // Cutting five items after item 1 leaves 0 and 1 in the head and 2 to 4 in the tail, which is
    // the box answered.
    auto tail = std::make_unique<CBoiteParagraphe>(*head);
    tail->RetireElementsDebut(item);
    head->GardeElements(item + 1);
    children_.InsereApres(head, std::move(tail));
  }
  return box.Next();
}

void CBoiteZone::DeplaceBoites(CBoiteZone& target, CBoite* first, const CBoite* last) {
  for (CBoite* next = first; next;) {
    // The next box is read while this one is still linked, since Retire takes it out of the list.
    CBoite& box = *std::exchange(next, next == last ? nullptr : next->Next());
    target.Adopt(children_.Retire(box));
  }
}

void CBoiteZone::Adopt(std::unique_ptr<CBoite> box) {
  // The parent is set first, because the pointer is given away on the next line.
  box->parent_ = this;
  children_.AjouteFin(std::move(box));
}

}  // namespace kz
