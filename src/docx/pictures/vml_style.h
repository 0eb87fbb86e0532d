#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kz {

// The properties in the "style" of a VML shape, such as "width:100pt;height:50pt", in their order. Names are compared
// ignoring case; of a repeated name, the later one counts.
class CStyleVml {
 public:
  // Appends the properties of a text. An entry without a colon is skipped.
  void Analyse(std::string_view text);
  std::string Construit() const;
  void CopieDe(const CStyleVml& other) { *this = other; }

  // Nothing when the property is absent. Valid until the style changes.
  std::optional<std::string_view> pszGetValeur(std::string_view name) const;
  // A property that exists keeps its place.
  void SetValeur(std::string_view name, std::string_view value);
  // Answers whether there was one.
  bool Remove(std::string_view name);

  // A number without unit counts as millimetres; an absent property as 0.
  double dGetLongueurMm(std::string_view name) const;
  void SetLongueur(std::string_view name, double points);

 private:
  struct Property {
    std::string name;
    std::string value;
  };

  std::vector<Property> properties_;
};

}  // namespace kz
