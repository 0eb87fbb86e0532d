#include "docx/codecs/measure.h"

#include <charconv>

#include "foundation/text/numbers.h"

namespace kz {
namespace {

using enum MeasureUnit;

constexpr double kCentimetresPerInch = 2.54;
constexpr double kPointsPerInch = 72;
constexpr double kPointsPerPica = 12;
constexpr double kTwipsPerPoint = 20;
// Single precision, which shows in the lengths that callers get, as in kMillimetresPerPoint.
constexpr double kMillimetresPerInch = 25.4f;

MeasureUnit UnitOf(std::string_view text) {
  if (text.size() < 2) return kNone;
  switch (text[text.size() - 2]) {
    case 'c': return kCentimetre;
    case 'm': return kMillimetre;
    case 'i': return kInch;
    case 'p': return text.back() == 'c' ? kPc : text.back() == 'i' ? kPi : kPoint;
    default: return kNone;
  }
}

double ToMillimetres(double value, MeasureUnit unit) {
  switch (unit) {
    case kCentimetre: return value * 10;
    case kInch: return value * kMillimetresPerInch;
    case kPoint: return value * kMillimetresPerPoint;
    case kPc:
    case kPi: return value * kPointsPerPica * kMillimetresPerPoint;
    default: return value;
  }
}

double ToPoints(double value, MeasureUnit unit) {
  switch (unit) {
    case kCentimetre: return value * kPointsPerInch / kCentimetresPerInch;
    case kMillimetre: return value * kPointsPerInch / kCentimetresPerInch / 10;
    case kInch: return value * kPointsPerInch;
    case kPc:
    case kPi: return value * kPointsPerPica;
    default: return value;
  }
}

}  // namespace

CMesureUniverselle AnalyseMesureUniverselle(std::string_view text) {
  // Nearly every measure of a file is a plain integer, and layout reads them again and again.
  const char* end = text.data() + text.size();
  int32_t integer = 0;
  if (const auto read = std::from_chars(text.data(), end, integer); read.ec == std::errc() && read.ptr == end) {
    return {kNone, static_cast<double>(integer)};
  }
  return {UnitOf(text), dTexteVersReelA(text)};
}

double ConvertitMesure(CMesureUniverselle measure, MeasureUnit target) {
  if (measure.unit == kNone) return measure.value;
  switch (target) {
    case kMillimetre: return ToMillimetres(measure.value, measure.unit);
    case kPoint: return ToPoints(measure.value, measure.unit);
    case kTwip: return ToPoints(measure.value * kTwipsPerPoint, measure.unit);
    default: return measure.value;
  }
}

double ReadTwips(std::string_view text) { return ConvertitMesure(AnalyseMesureUniverselle(text), kTwip); }

double ReadHalfPoints(std::string_view text) {
  const CMesureUniverselle measure = AnalyseMesureUniverselle(text);
  return measure.unit == kNone ? measure.value : 2 * ConvertitMesure(measure, kPoint);
}

}  // namespace kz
