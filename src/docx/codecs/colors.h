#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "docx/tree/element.h"
#include "foundation/drawing/color.h"

namespace kz {

// Setting this colour leaves the attribute out.
inline constexpr Color kUnsetColor = 0xFBADC0DE;

// "RRGGBB" or "auto". The absence of colour is written as "auto" too.
struct ColorCodec : CodecOf<Color> {
  std::optional<Color> Parse(std::string_view text) const;
  std::optional<std::string> Format(Color color) const;
};

enum class ThemeColor : uint32_t {
  kUnset = 0,
  kDark1,
  kLight1,
  kDark2,
  kLight2,
  kAccent1,
  kAccent2,
  kAccent3,
  kAccent4,
  kAccent5,
  kAccent6,
  kHyperlink,
  kFollowedHyperlink,
  kNone,
  kBackground1,
  kText1,
  kBackground2,
  kText2,
};

// kNone for an unknown name; empty for a code without name.
ThemeColor nCodeCouleurTheme(std::string_view name);
std::string_view pszNomCouleurTheme(ThemeColor color);

// A colour and what it says of the theme. Other readers of the file let the theme override the colour itself.
struct CCouleurDocx {
  Color rgb = kAutomaticColor;
  ThemeColor theme = ThemeColor::kUnset;
  uint8_t tint = 0x64;
  uint8_t shade = 0;
};

// The attributes that make up one colour of an element.
struct ColorAttributes {
  AttributeRule<ColorCodec> rgb;
  KnownName theme;
  KnownName tint;
  KnownName shade;
  // In memory only: the colour that the three above go with, while another one is set.
  KnownName themed_rgb;
};

inline constexpr ColorAttributes kValColor{
    {Wml("val"), {}, kAutomaticColor}, Wml("themeColor"), Wml("themeTint"), Wml("themeShade"), Unprefixed("#val")};
inline constexpr ColorAttributes kLineColor{
    {Wml("color"), {}, kAutomaticColor}, Wml("themeColor"), Wml("themeTint"), Wml("themeShade"), Unprefixed("#color")};
inline constexpr ColorAttributes kFillColor{{Wml("fill"), {}, kAutomaticColor},
                                            Wml("themeFill"),
                                            Wml("themeFillTint"),
                                            Wml("themeFillShade"),
                                            Unprefixed("#fill")};

// All four values. For the colour alone: element.Get(kFillColor.rgb).
CCouleurDocx LitCouleur(const CNoeudDocx& element, const ColorAttributes& attributes);

// An element whose colours can be set. The theme attributes of a colour are saved only while it has the value they were
// read with: a new colour shows in every reader, and setting the old one back restores its link to the theme.
class ColoredElement : public CElementDocx {
 public:
  using CElementDocx::CElementDocx;

  void SetColor(const ColorAttributes& attributes, Color color);

  bool vbEcritContenu(CContexteEcritureXml& context) const override;
};

}  // namespace kz
