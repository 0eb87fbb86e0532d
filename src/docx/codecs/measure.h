#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "docx/codecs/units.h"
#include "docx/tree/attribute_rule.h"

namespace kz {

enum class MeasureUnit : int32_t {
  kNone = 0,
  kCentimetre = 1,
  kMillimetre = 2,
  kInch = 3,
  kPoint = 4,
  kPc = 5,  // Two spellings of the pica.
  kPi = 6,
  kTwip = 7,  // Only a target of conversion.
};

// A number and the unit written after it, such as "2.5cm".
struct CMesureUniverselle {
  MeasureUnit unit = MeasureUnit::kNone;
  double value = 0;
};

// A text that starts with no number has the value 0.
CMesureUniverselle AnalyseMesureUniverselle(std::string_view text);
// To millimetres, points or twips. A plain number, and any other target, leave the value as it is.
double ConvertitMesure(CMesureUniverselle measure, MeasureUnit target);

// A plain number is in twips, or half points, already.
double ReadTwips(std::string_view text);
double ReadHalfPoints(std::string_view text);

// A measure, truncated to a whole number (int32_t or uint32_t) of the unit that `Read` answers.
template <class T, double (*Read)(std::string_view)>
struct MeasureCodec : CodecOf<T> {
  std::optional<T> Parse(std::string_view text) const {
    if constexpr (std::is_unsigned_v<T>) {
      return TruncateToUint32(Read(text));
    } else {
      return TruncateToInt32(Read(text));
    }
  }
  std::optional<std::string> Format(T value) const { return std::to_string(value); }
};

using TwipsCodec = MeasureCodec<int32_t, ReadTwips>;
using UnsignedTwipsCodec = MeasureCodec<uint32_t, ReadTwips>;
using HalfPointsCodec = MeasureCodec<int32_t, ReadHalfPoints>;
using UnsignedHalfPointsCodec = MeasureCodec<uint32_t, ReadHalfPoints>;

}  // namespace kz
