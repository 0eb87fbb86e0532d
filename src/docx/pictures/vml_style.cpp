#include "docx/pictures/vml_style.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <ranges>

#include "docx/codecs/measure.h"
#include "foundation/text/ascii.h"

namespace kz {
namespace {

std::string_view WithoutLeadingBlanks(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
}

auto IsNamed(std::string_view name) {
  return [name](const auto& property) { return ascii::EqualIgnoringCase(property.name, name); };
}

// The later property of that name, or null.
auto* FindLast(auto& properties, std::string_view name) {
  const auto found = std::find_if(properties.rbegin(), properties.rend(), IsNamed(name));
  return found == properties.rend() ? nullptr : &*found;
}

}  // namespace

void CStyleVml::Analyse(std::string_view text) {
  for (const auto piece : std::views::split(text, ';')) {
    const std::string_view entry = WithoutLeadingBlanks({piece.begin(), piece.end()});
    const size_t colon = entry.find(':');
    if (colon == entry.npos) continue;
    properties_.push_back(
        {std::string(entry.substr(0, colon)), std::string(WithoutLeadingBlanks(entry.substr(colon + 1)))});
  }
}

std::string CStyleVml::Construit() const {
  std::string text;
  for (const Property& property : properties_) {
    if (&property != &properties_.front()) text += ';';
    text += property.name;
    if (!property.value.empty()) text.append(":").append(property.value);
  }
  return text;
}

std::optional<std::string_view> CStyleVml::pszGetValeur(std::string_view name) const {
  const Property* property = FindLast(properties_, name);
  if (!property) return std::nullopt;
  return property->value;
}

void CStyleVml::SetValeur(std::string_view name, std::string_view value) {
  Property property{std::string(name), std::string(value)};
  if (Property* present = FindLast(properties_, name)) {
    *present = std::move(property);
  } else {
    properties_.push_back(std::move(property));
  }
}

bool CStyleVml::Remove(std::string_view name) { return std::erase_if(properties_, IsNamed(name)) > 0; }

double CStyleVml::dGetLongueurMm(std::string_view name) const {
  return ConvertitMesure(AnalyseMesureUniverselle(pszGetValeur(name).value_or("")), MeasureUnit::kMillimetre);
}

void CStyleVml::SetLongueur(std::string_view name, double points) {
  constexpr int kDecimals = 2;
  char digits[2 * std::numeric_limits<double>::max_exponent10];
  char* end = std::to_chars(digits, std::end(digits), points, std::chars_format::fixed, kDecimals).ptr;
  SetValeur(name, std::string(digits, end) + "pt");
}

}  // namespace kz
