#include "wordproc/layout/flow/tab_stops.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "docx/document/document.h"
#include "docx/properties/paragraph_format.h"
#include "wordproc/layout/boxes/pixels.h"

namespace kz {
namespace {

constexpr int32_t kBarStop = static_cast<int32_t>(TabKind::kBar);
constexpr int32_t kLeftStop = static_cast<int32_t>(TabKind::kLeft);

STabulation StopOf(const ITabulationDocx& tab) {
  return {MicrometreVersPixel(tab.vnGetPosition()), static_cast<int32_t>(tab.vnGetGenre()),
          static_cast<int32_t>(tab.vnGetRemplissage())};
}

}  // namespace

CTabulations::CTabulations(const CDocumentDocx* model, const IFormatParagrapheDocx* format)
    : model_(model), format_(format) {
  if (format_) stops_ = format_->TabStopsInForce();
}

STabulation CTabulations::ChercheArret(int rank, double x) const {
  if (format_) {
    // The paragraph's stops in the order of their positions. A hanging indent is a left stop of its own, where the
    // first line's text goes on from the label; a stop at the same place comes after it. Each tab of a line passes
    // the stops that the tabs before it took, so the search starts at the tab's rank.
    std::vector<STabulation> stops;
    if (format_->vnGetRetraitPremiereLigne() < 0)
      stops.push_back({MicrometreVersPixel(format_->vnGetRetraitGauche()), kLeftStop, 0});
    for (const ITabulationDocx* tab : stops_) {
      const STabulation stop = StopOf(*tab);
      if (stop.kind != kBarStop) stops.push_back(stop);
    }
    std::ranges::stable_sort(stops, {}, &STabulation::position);
    for (size_t index = std::max(rank, 0); index < stops.size(); ++index) {
      if (stops[index].position >= x) return stops[index];
    }
  }
  const double interval = DefaultInterval();
  return {(std::floor(x / interval) + 1) * interval, kLeftStop, 0};
}

double CTabulations::DefaultInterval() const {
  const double interval = model_ ? MicrometreVersPixel(model_->nGetTabulationDefaut()) : 0;
  return interval < 1 ? kFallbackInterval : interval;
}

int CTabulations::nGetNombreBarres() const {
  return static_cast<int>(
      std::ranges::count_if(stops_, [](const ITabulationDocx* tab) { return tab->vnGetGenre() == TabKind::kBar; }));
}

STabulation CTabulations::GetBarre(int wanted) const {
  for (const ITabulationDocx* tab : stops_) {
    if (tab->vnGetGenre() == TabKind::kBar && wanted-- == 0) return StopOf(*tab);
  }
  return {-1, -1, 0};
}

std::u16string_view pszCaractereRemplissage(int32_t leader) {
  switch (static_cast<TabLeader>(leader)) {
    case TabLeader::kNone:
    case TabLeader::kUnset: return {};
    case TabLeader::kHyphen: return u"\u2010";
    case TabLeader::kUnderscore: return u"_";
    case TabLeader::kMiddleDot: return u"\u00B7";
    default: return u".";
  }
}

}  // namespace kz
