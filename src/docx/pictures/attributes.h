#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "docx/codecs/measure.h"
#include "docx/codecs/units.h"
#include "docx/tree/element.h"

// The attributes that several elements of a DrawingML picture share.
namespace kz {

// A size or a distance: micrometres here, and in the file a number of EMU that is never negative.
struct ExtentCodec : CodecOf<int32_t> {
  std::optional<int32_t> Parse(std::string_view text) const;
  std::optional<std::string> Format(int32_t micrometres) const;
};

// In EMU, read from a plain number of them or from a measure with its unit.
int64_t nLitMesureUniverselle(std::string_view text);

struct CoordinateCodec : CodecOf<int64_t> {
  std::optional<int64_t> Parse(std::string_view text) const { return nLitMesureUniverselle(text); }
  std::optional<std::string> Format(int64_t emu) const { return std::to_string(emu); }
};

inline constexpr AttributeRule kExtentWidth{Unprefixed("cx"), ExtentCodec{}};
inline constexpr AttributeRule kExtentHeight{Unprefixed("cy"), ExtentCodec{}};

// A point in EMU, of a position or an outline.
class CElementDocxPoint : public CElementDocx {
 public:
  using CElementDocx::CElementDocx;
  void SetPoint(int64_t x, int64_t y);
};

using CElementDocxSimplePos = TypedElement<ETypeNoeudDocx::kSimplePos, CElementDocxPoint>;
using CElementDocxStart = TypedElement<ETypeNoeudDocx::kStart, CElementDocxPoint>;
using CElementDocxLineTo = TypedElement<ETypeNoeudDocx::kLineTo, CElementDocxPoint>;
using CElementDocxOff = TypedElement<ETypeNoeudDocx::kOff, CElementDocxPoint>;

// The size of a drawing or of a transform.
class ExtentElement : public CElementDocx {
 public:
  using CElementDocx::CElementDocx;
  void SetExtent(int32_t width, int32_t height);
};

using CElementDocxExtent = TypedElement<ETypeNoeudDocx::kExtent, ExtentElement>;
using CElementDocxExt = TypedElement<ETypeNoeudDocx::kExt, ExtentElement>;
// What effects add to each side of a drawing.
using CElementDocxEffectExtent = TypedElement<ETypeNoeudDocx::kEffectExtent>;

}  // namespace kz
