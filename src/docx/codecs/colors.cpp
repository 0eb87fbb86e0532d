#include "docx/codecs/colors.h"

#include <algorithm>

#include "docx/codecs/hexadecimal.h"
#include "docx/codecs/name_list.h"
#include "docx/tree/xml_writer.h"

namespace kz {
namespace {

constexpr std::string_view kAutomaticName = "auto";

constexpr std::string_view kThemeColorNames[] = {
    "dark1",   "light1",      "dark2",   "light2",      "accent1",   "accent2",
    "accent3", "accent4",     "accent5", "accent6",     "hyperlink", "followedHyperlink",
    "none",    "background1", "text1",   "background2", "text2"};
constexpr NameListCodec kThemeColorCodec{ThemeColor::kDark1, kThemeColorNames};

constexpr const ColorAttributes* kColorAttributeSets[] = {&kValColor, &kLineColor, &kFillColor};

// Between the order of the file, red first, and that of a Color.
constexpr uint32_t SwapRedAndBlue(uint32_t value) { return Rgb(BlueOf(value), GreenOf(value), RedOf(value)); }

bool LeftItsTheme(const CNoeudDocx& element, const ColorAttributes& color) {
  return element.Attributes().Find(color.themed_rgb).has_value();
}

bool StaysOutOfTheFile(const CNoeudDocx& element, std::string_view attribute) {
  return std::ranges::any_of(kColorAttributeSets, [&](const ColorAttributes* color) {
    const bool of_theme =
        attribute == color->theme.local || attribute == color->tint.local || attribute == color->shade.local;
    return attribute == color->themed_rgb.local || (of_theme && LeftItsTheme(element, *color));
  });
}

}  // namespace

std::optional<Color> ColorCodec::Parse(std::string_view text) const {
  return text == kAutomaticName ? kAutomaticColor : SwapRedAndBlue(ReadHexadecimal(text));
}

std::optional<std::string> ColorCodec::Format(Color color) const {
  if (color == kUnsetColor) return std::nullopt;
  if (color == kAutomaticColor || bCouleurAucune(color)) return std::string(kAutomaticName);
  return HexadecimalText(SwapRedAndBlue(color), 6);
}

ThemeColor nCodeCouleurTheme(std::string_view name) { return kThemeColorCodec.Parse(name).value_or(ThemeColor::kNone); }

std::string_view pszNomCouleurTheme(ThemeColor color) { return kThemeColorCodec.NameOf(color); }

CCouleurDocx LitCouleur(const CNoeudDocx& element, const ColorAttributes& attributes) {
  CCouleurDocx color{.rgb = element.Get(attributes.rgb)};
  if (LeftItsTheme(element, attributes)) return color;

  if (const auto name = element.Attributes().Find(attributes.theme)) color.theme = nCodeCouleurTheme(*name);
  color.tint = element.Get(AttributeRule{attributes.tint, HexadecimalCodec<uint8_t>{}, color.tint});
  color.shade = element.Get(AttributeRule{attributes.shade, HexadecimalCodec<uint8_t>{}, color.shade});
  return color;
}

void ColoredElement::SetColor(const ColorAttributes& attributes, Color color) {
  const AttributeRule themed_rgb{attributes.themed_rgb, ColorCodec{}};
  if (Attributes().Find(attributes.theme) && !Has(themed_rgb)) Set(themed_rgb, Get(attributes.rgb));
  Set(attributes.rgb, color);
  if (Find(themed_rgb) == color) Unset(themed_rgb);
}

bool ColoredElement::vbEcritContenu(CContexteEcritureXml& context) const {
  for (const CAttributBrutDocx& attribute : Attributes()) {
    if (!StaysOutOfTheFile(*this, attribute.name.local()) && !context.bEcritAttribut(attribute)) return false;
  }
  return context.bEcritTout(*this);
}

}  // namespace kz
