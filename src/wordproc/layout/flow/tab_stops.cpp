#include "wordproc/layout/flow/tab_stops.h"

#include <cmath>

#include "docx/document/document.h"
#include "docx/properties/paragraph_format.h"
#include "wordproc/layout/boxes/pixels.h"

namespace kz {
namespace {

constexpr int32_t kClearStop = static_cast<int32_t>(TabKind::kClear);
constexpr int32_t kBarStop = static_cast<int32_t>(TabKind::kBar);
constexpr int32_t kLeftStop = static_cast<int32_t>(TabKind::kLeft);

STabulation StopOf(const ITabulationDocx& tab) {
  return {MicrometreVersPixel(tab.vnGetPosition()), static_cast<int32_t>(tab.vnGetGenre()),
          static_cast<int32_t>(tab.vnGetRemplissage())};
}

}  // namespace

STabulation CTabulations::ChercheArret(int rank, double x) const {
  if (format_) {
    int first = rank;
    if (format_->vnGetRetraitPremiereLigne() < 0) {
      first = rank + 1;
      const double left = MicrometreVersPixel(format_->vnGetRetraitGauche());
      if (left >= x) return {left, kLeftStop, 0};
    }
    const int count = format_->vnGetNbTabulations();
    for (int index = std::max(first, 0); index < count; ++index) {
      const ITabulationDocx* tab = format_->vpiGetTabulation(index);
      if (!tab) continue;
      const STabulation stop = StopOf(*tab);
      if (stop.kind == kClearStop || stop.kind == kBarStop || tab->vnGetPosition() < 0) continue;
      if (stop.position >= x) return stop;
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
  int bars = 0;
  const int count = format_ ? format_->vnGetNbTabulations() : 0;
  for (int index = 0; index < count; ++index) {
    const ITabulationDocx* tab = format_->vpiGetTabulation(index);
    bars += tab && tab->vnGetGenre() == TabKind::kBar;
  }
  return bars;
}

STabulation CTabulations::GetBarre(int wanted) const {
  const int count = format_ ? format_->vnGetNbTabulations() : 0;
  for (int index = 0; index < count; ++index) {
    const ITabulationDocx* tab = format_->vpiGetTabulation(index);
    if (tab && tab->vnGetGenre() == TabKind::kBar && wanted-- == 0) return StopOf(*tab);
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
