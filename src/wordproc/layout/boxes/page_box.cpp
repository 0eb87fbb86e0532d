#include "wordproc/layout/boxes/page_box.h"

#include <cstdlib>
#include <utility>

#include "docx/sections/section_geometry.h"
#include "wordproc/positions/range.h"

namespace kz {

CBoitePage::CBoitePage(IContexteDocument& document, const IGeometrieSectionDocx& section, int index,
                       bool first_of_section)
    : CBoite(nullptr), document_(document), section_(section), index_(index), first_of_section_(first_of_section) {
  LitTaille();
  LitMarges();
  header.rectangle = body.rectangle = footer.rectangle = {0, 0, dGetLargeurCorps(), dGetHauteurEntreDistances()};
}

CBoitePage::~CBoitePage() = default;

void CBoitePage::LitTaille() {
  const Size size = section_.GetPageSize();
  rectangle = {0, 0, MicrometreVersPixel(size.width), MicrometreVersPixel(size.height)};
}

void CBoitePage::LitMarges() {
  const PageMargins margins = section_.GetAllMargins();
  // Each in pixels on its own, so that x + width is the right margin and y + height the footer distance, and the body
  // begins and ends on the pixels of the top and bottom margins.
  const double left = MicrometreVersPixel(margins.left);
  const double header = MicrometreVersPixel(margins.header);
  const double footer = MicrometreVersPixel(margins.footer);
  margins_ = {left, header, MicrometreVersPixel(margins.right) - left, footer - header};
  // A negative top or bottom margin places the body that far from the edge, over a header or footer that is taller.
  fixed_top_ = margins.top < 0;
  fixed_bottom_ = margins.bottom < 0;
  header_extent = MicrometreVersPixel(std::abs(int64_t{margins.top})) - header;
  footer_extent = MicrometreVersPixel(std::abs(int64_t{margins.bottom})) - footer;
}

void CBoitePage::Invalide() const { Invalidate({}); }

void CBoitePage::InvalideRect(const SRectangleReel& area) const { Invalidate(RectangleEntier(area)); }

void CBoitePage::Invalidate(const CXRectangle& area) const {
  const CZoneInvalide invalid{index_, area};
  document_.pclGetObservateurs().Invalidate(&invalid);
}

VisitAnswer CBoitePage::nAccepte(IVisiteurBoites& visitor, bool backwards) const {
  VisitAnswer answer = visitor.nVisitePage(*this);
  if (answer != VisitAnswer::kContinue) return answer;

  for (const auto& [zone, visit] :
       {std::pair{&header, &IVisiteurBoites::nVisiteEntete}, std::pair{&body, &IVisiteurBoites::nVisiteCorps},
        std::pair{&footer, &IVisiteurBoites::nVisitePied}}) {
    if (!zone->First()) continue;
    answer = (visitor.*visit)(*zone, ZonePhase::kBefore);
    if (answer == VisitAnswer::kContinue) answer = zone->nAccepte(visitor, backwards);
    if (answer != VisitAnswer::kStop) answer = (visitor.*visit)(*zone, ZonePhase::kAfter);
    if (answer == VisitAnswer::kStop) break;
  }
  return answer;
}

void CBoitePage::SetDebut(int position) { start_ = MakeRef<CPlageTexte>(document_, TextSpan{position, 0}); }

int CBoitePage::nGetDebut() const { return start_ ? start_->Span().start : -1; }

}  // namespace kz
