/*
 * Answers questions about the current layout position: how far a line may reach to either side,
 * and which font to use. Horizontal values are in the zone's coordinates, where the paper's left
 * edge is usually negative, and the right limit and fonts are kept once found.
 */
#include "wordproc/layout/flow/layout_state.h"

#include <algorithm>

#include "docx/text/paragraph.h"
#include "wordproc/layout/flow/line_items.h"

namespace kz {

double CEtatMiseEnPage::dLimiteDroite() {
  // A positive limit is reused, so after a change of page, zone or paragraph it must be set back
  // to 0 to be worked out again.
  if (right_limit > 0.0) return right_limit;
  const double indent = paragraph ? MicrometreVersPixel(paragraph->vpiGetFormatParagraphe()->vnGetRetraitDroit()) : 0.0;
  right_limit = (page ? page->dGetLargeurCorps() : 0.0) - indent;
  // A negative right indent reaches into the margin, not past the paper.
  if (page) right_limit = std::min(right_limit, PaperRight());
  return right_limit;
}

double CEtatMiseEnPage::PaperLeft() const {
  if (!page) return 0;
  return -(page->Margins().x + (zone ? zone->rectangle.x : 0.0));
}

double CEtatMiseEnPage::PaperRight() const { return PaperLeft() + (page ? page->rectangle.width : 0.0); }

double CEtatMiseEnPage::LineStart(double x) const {
  if (!page) return x;
  // The left edge wins where the margins leave no room at all.
  return std::max(PaperLeft(), std::min(x, std::min(page->dGetLargeurCorps(), PaperRight())));
}

Ref<IFont> CEtatMiseEnPage::FontFor(const FontDescription& description) {
  const FontKey key{description.face, description.height, description.weight, description.italic};
  if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  Ref<IFont> font = surface->CreateFont();
  if (font) {
    font->SetDescription(description);
    const Ref<Counted> context = surface->MetricsContext();
    // A height of 0 means that the face gave no usable metrics; the default face takes its place
    // with the other settings kept.
    if (font->Metrics(context.get()).height == 0) {
      FontDescription fallback = description;
      fallback.face = pszPoliceDefaut;
      font->SetDescription(fallback);
    }
  }
  // Stored under the face asked for, so the fallback is not tried again.
  fonts_.emplace(key, font);
  return font;
}

Ref<IFont> CEtatMiseEnPage::pclPoliceCourante() {
  for (CBoite* box = last_box; box; box = box->Previous()) {
    if (CBoiteParagraphe* paragraph_box = pclEnParagraphe(box)) {
      // Only the nearest paragraph box counts; if it is empty, the paragraph's own run format
      // decides.
      if (!paragraph_box->items.empty()) return paragraph_box->items.back().font;
      break;
    }
  }
  return paragraph ? pclPolicePourFormat(*this, paragraph->vpiGetFormatRun()) : nullptr;
}

}  // namespace kz
