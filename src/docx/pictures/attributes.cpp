#include "docx/pictures/attributes.h"

#include <algorithm>
#include <limits>

namespace kz {
namespace {

constexpr double kMicrometresPerMillimetre = 1000;
constexpr double kEmuPerMicrometre = 36;

constexpr AttributeRule kX{Unprefixed("x"), CoordinateCodec{}};
constexpr AttributeRule kY{Unprefixed("y"), CoordinateCodec{}};

}  // namespace

std::optional<int32_t> ExtentCodec::Parse(std::string_view text) const {
  const std::optional<uint64_t> emu = nLitEntierType5(text);
  if (!emu) return std::nullopt;
  return EmuToMicrometres(static_cast<int64_t>(std::min<uint64_t>(*emu, std::numeric_limits<int64_t>::max())));
}

std::optional<std::string> ExtentCodec::Format(int32_t micrometres) const {
  return std::to_string(MicrometresToEmu(std::max(micrometres, 0)));
}

int64_t nLitMesureUniverselle(std::string_view text) {
  const CMesureUniverselle measure = AnalyseMesureUniverselle(text);
  if (measure.unit == MeasureUnit::kNone) return TruncateToInt32(measure.value);
  const double millimetres = ConvertitMesure(measure, MeasureUnit::kMillimetre);
  return TruncateToInt32(millimetres * kMicrometresPerMillimetre * kEmuPerMicrometre);
}

void ExtentElement::SetExtent(int32_t width, int32_t height) {
  Set(kExtentWidth, width);
  Set(kExtentHeight, height);
}

void CElementDocxPoint::SetPoint(int64_t x, int64_t y) {
  Set(kX, x);
  Set(kY, y);
}

}  // namespace kz
