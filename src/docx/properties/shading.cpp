#include "docx/properties/shading.h"

namespace kz {
namespace {

constexpr AttributeRule kPattern{Wml("val"), kShadingPatternCodec, ShadingPattern::kNil};

}  // namespace

void IOmbrageDocx::vCopieDe(const IOmbrageDocx& other) {
  vSetMotif(other.vnGetMotif());
  vSetFond(other.vnGetFond());
  vSetCouleur(other.vnGetCouleur());
}

bool IOmbrageDocx::vbEgal(const IOmbrageDocx& other) const {
  return vnGetMotif() == other.vnGetMotif() && vnGetFond() == other.vnGetFond() &&
         vnGetCouleur() == other.vnGetCouleur();
}

ShadingPattern CElementDocxShd::vnGetMotif() const { return Get(kPattern); }
Color CElementDocxShd::vnGetCouleur() const { return Get(kLineColor.rgb); }
Color CElementDocxShd::vnGetFond() const { return Get(kFillColor.rgb); }

void CElementDocxShd::vSetFond(Color fill) { SetColor(kFillColor, fill); }
void CElementDocxShd::vSetMotif(ShadingPattern pattern) { Set(kPattern, pattern); }
void CElementDocxShd::vSetCouleur(Color color) { SetColor(kLineColor, color); }

void CElementDocxShd::vInitialiseDefaut() {
  vSetMotif(ShadingPattern::kNil);
  vSetCouleur(kAutomaticColor);
  vSetFond(kAutomaticColor);
}

}  // namespace kz
