/*
 * Places floating pictures and keeps the areas that text has to go around. AjouteImage has
 * PlaceImage work out a picture's rectangle and wrap area, and records the area unless it is
 * empty; the line-breaking queries then test rectangles and pen positions against the recorded
 * list. Coordinates are those of the zone being filled, and the right limit comes from the shared
 * layout state, so the state's page, zone and paragraph must be set before a picture is placed.
 */
#include "wordproc/layout/flow/floats.h"

#include <algorithm>

#include "wordproc/layout/boxes/inline_boxes.h"
#include "wordproc/layout/flow/layout_state.h"

namespace kz {
namespace {

// One coordinate of a floating picture, from where its origin lies: `start` and `end` are the places of its two
// edges, and `length` the room between them.
double Align(PictureAlignment alignment, double start, double end_of_room, double size, double offset, double pen) {
  // In a room from 0 to 600, a picture 200 wide goes to 0 at the start, 400 at the end and 200 in
  // the centre. An alignment not listed leaves it at the pen.
  switch (alignment) {
    case PictureAlignment::kStart: return start;
    case PictureAlignment::kEnd: return end_of_room - size;
    case PictureAlignment::kCenter: return start + (end_of_room - start - size) * 0.5;
    case PictureAlignment::kOffset: return start + offset;
    default: return pen;
  }
}

// Rectangles that only share an edge do not overlap, so text may stand directly against a float.
bool Overlaps(const SRectangleReel& a, const SRectangleReel& b) {
  return !bRectangleVide(IntersectionRectangles(a, b));
}

}  // namespace

void CObjetsFlottants::PlaceImage(const IPlacementImageDocx& placement, SRectangleReel& r, SRectangleReel& wrap) const {
  // The pen is the starting place, and stays the answer for each axis whose origin or alignment is
  // not handled below.
  r = {state_.pen_x, state_.pen_y, MicrometreVersPixel(placement.nGetLargeur()),
       MicrometreVersPixel(placement.nGetHauteur())};
  const WrapMode mode = placement.nGetHabillage();
  if (mode == WrapMode::kInline) {
    wrap = r;
    return;
  }

  const CBoitePage& page = *state_.page;
  const double body_width = page.dGetLargeurCorps();
  // Page coordinates count from the page's corner, and those of the zone being filled from its own.
  const CBoiteZone& zone = state_.zone ? *state_.zone : page.body;
  const double page_x = page.Margins().x + zone.rectangle.x;
  const double page_y = page.Margins().y + zone.rectangle.y;
  const double offset_x = MicrometreVersPixel(placement.nGetPositionHorizontale());
  const double offset_y = MicrometreVersPixel(placement.nGetPositionVerticale());
  const PictureAlignment horizontal = placement.nGetAlignementHorizontal();
  const PictureAlignment vertical = placement.nGetAlignementVertical();

  switch (placement.nGetOrigineHorizontale()) {
    case HorizontalOrigin::kMargin: r.x = Align(horizontal, 0, body_width, r.width, offset_x, r.x); break;
    case HorizontalOrigin::kPage:
      // The paper's left edge lies at -page_x here. With page_x 96, paper 816 wide and a picture
      // 100 wide, the end alignment gives 816 - 96 - 100 = 620.
      r.x = Align(horizontal, -page_x, page.rectangle.width - page_x, r.width, offset_x, r.x);
      break;
    case HorizontalOrigin::kColumn: {
      const double limit = state_.dLimiteDroite();
      if (horizontal == PictureAlignment::kStart) r.x = state_.paragraph_origin.x;
      if (horizontal == PictureAlignment::kEnd) r.x = limit - r.width;
      // Centred between the paragraph's indents, as its left and right edges are.
      if (horizontal == PictureAlignment::kCenter) {
        r.x = state_.paragraph_origin.x + (limit - state_.paragraph_origin.x - r.width) * 0.5;
      }
      // The offset counts from x 0 of the zone, not from the paragraph's indent as the start
      // alignment does.
      if (horizontal == PictureAlignment::kOffset) r.x = offset_x;
      break;
    }
    default: break;
  }
  switch (placement.nGetOrigineVerticale()) {
    case VerticalOrigin::kMargin: r.y = Align(vertical, 0, page.dGetHauteurCorps(), r.height, offset_y, r.y); break;
    case VerticalOrigin::kPage:
      r.y = Align(vertical, -page_y, page.rectangle.height - page_y, r.height, offset_y, r.y);
      break;
    case VerticalOrigin::kParagraph:
      // Other alignments have no meaning against a paragraph's top and leave the picture at the
      // pen's y.
      if (vertical == PictureAlignment::kStart || vertical == PictureAlignment::kOffset) {
        r.y = state_.paragraph_origin.y + (vertical == PictureAlignment::kOffset ? offset_y : 0);
      }
      break;
    default: break;
  }

  const auto px = [](int32_t micrometres) { return MicrometreVersPixel(micrometres); };
  switch (mode) {
    case WrapMode::kSquare:
    case WrapMode::kThrough: {
      // Each distance is rounded to whole pixels before the sum. The area grows on all four sides:
      // 10 left and 10 right around a width of 100 give an area 120 wide that begins 10 before the
      // picture.
      const double left = px(placement.nGetEffetGauche()) + px(placement.nGetDistanceGauche());
      const double right = px(placement.nGetEffetDroite()) + px(placement.nGetDistanceDroite());
      const double top = px(placement.nGetEffetHaut()) + px(placement.nGetDistanceHaut());
      const double bottom = px(placement.nGetEffetBas()) + px(placement.nGetDistanceBas());
      wrap = {r.x - left, r.y - top, r.width + left + right, r.height + top + bottom};
      break;
    }
    case WrapMode::kTight: {
      // Only the side distances count here; above and below, text may come right up to the
      // picture.
      const double left = px(placement.nGetDistanceGauche());
      const double right = px(placement.nGetDistanceDroite());
      wrap = {r.x - left, r.y, r.width + left + right, r.height};
      break;
    }
    // The area takes the full body width whatever the picture's x, so no text stands beside it
    // within the body.
    case WrapMode::kTopAndBottom: wrap = {0, r.y, body_width, r.height}; break;
    case WrapMode::kBehindText:
    // An empty area tells AjouteImage to record nothing, so text runs on as if the picture were
    // not there.
    case WrapMode::kInFrontOfText: wrap = {}; break;
    default: break;
  }
}

void CObjetsFlottants::AjouteImage(CBoiteImage& box) {
  if (!box.Placement() || box.wrap == WrapMode::kInline) return;
  SRectangleReel wrap;
  // The box gets its rectangle even when no area is recorded, as pictures behind or in front of
  // the text need a place too.
  PlaceImage(*box.Placement(), box.rectangle, wrap);
  if (!bRectangleVide(wrap)) Ajoute(wrap);
}

bool CObjetsFlottants::bTient(const SRectangleReel& area) const {
  if (area.right() > state_.dLimiteDroite()) return false;
  int index = 0;
  return !bPremierEnCollision(area, index);
}

bool CObjetsFlottants::bPremierEnCollision(const SRectangleReel& area, int& index) const {
  // The areas are sorted, so the hit is the topmost one, and the leftmost among those with equal
  // y. Without a hit the index is -1.
  for (index = 0; index < nCompte(); ++index) {
    if (Overlaps(areas_[index], area)) return true;
  }
  index = -1;
  return false;
}

bool CObjetsFlottants::bChercheEspace(const SRectangleReel& r, RealPoint& edge, RealPoint& position) const {
  const double limit = state_.dLimiteDroite();
  // The segment reaches to the right limit until an area is met. `position` is written only when
  // the answer is true, but `edge` in every case.
  edge = {limit, r.y};
  if (r.right() > limit) return false;
  int first = 0;
  if (!bPremierEnCollision(r, first)) {
    position = {r.x, r.y};
    return true;
  }
  for (int index = first; index < nCompte(); ++index) {
    const SRectangleReel& area = areas_[index];
    // The segment that was tried ends where this area begins.
    edge.x = area.x;
    // The rectangle moves to the area's right edge on the same line, or, when the area reaches the
    // limit, below it at the paragraph's left edge. With limit 600 and an area from 100 to 300, a
    // width of 200 goes to x 300, while 400 would end at 700 and is refused.
    const RealPoint candidate =
        area.right() < limit ? RealPoint{area.right(), r.y} : RealPoint{state_.paragraph_origin.x, area.bottom()};
    if (candidate.x + r.width > limit) return false;
    if (!Overlaps({candidate.x, candidate.y, r.width, r.height}, area)) {
      position = candidate;
      return true;
    }
  }
  return false;
}

double CObjetsFlottants::dBordSegment(RealPoint pen) const {
  // A float that begins past the right limit leaves the segment ending there.
  const double limit = state_.dLimiteDroite();
  for (const SRectangleReel& area : areas_) {
    // Both the top and the bottom edge count as inside. With limit 600 and the pen at x 100, an
    // area at 250 gives 250 and one at 700 gives 600; an area that begins at or before the pen is
    // passed over.
    if (area.y <= pen.y && pen.y <= area.bottom() && area.x > pen.x) return std::min(area.x, limit);
  }
  return limit;
}

void CObjetsFlottants::ContourFlottants(const SRectangleReel& r, CXChemin& path) const {
  for (const SRectangleReel& area : areas_) {
    // The whole area is added, not just the part within the rectangle.
    if (Overlaps(area, r)) path.AjouteRectangleReel(area);
  }
}

void CObjetsFlottants::Ajoute(const SRectangleReel& area) {
  // Inserting at the sorted place keeps the order that bPremierEnCollision relies on. An area with
  // the same corner as an earlier one is dropped even if its size differs.
  const auto place = std::ranges::lower_bound(areas_, area, [](const SRectangleReel& a, const SRectangleReel& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  if (place != areas_.end() && place->y == area.y && place->x == area.x) return;
  areas_.insert(place, area);
}

const SRectangleReel* CObjetsFlottants::pRectangle(int index) const {
  // The pointer holds only until an area is added or the list is emptied.
  return index >= 0 && index < nCompte() ? &areas_[index] : nullptr;
}

}  // namespace kz
