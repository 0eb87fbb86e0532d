#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What formatting needs of the styles and numbering parts, whose classes lie above it.
namespace kz {

class CElementDocx;
class INiveauNumerotationDocx;

enum class StyleType : uint32_t { kParagraph = 0, kCharacter = 1, kTable = 2, kNumbering = 3 };

// Each answers a style element, or null.
class IStyleDefinitions {
 public:
  virtual CElementDocx* FindStyle(std::string_view id) const = 0;
  virtual CElementDocx* FindDefaultStyle(StyleType type) const = 0;
  // The style that this one is based on.
  virtual CElementDocx* FindBaseStyle(const CElementDocx& style) const = 0;

  virtual StyleType TypeOf(const CElementDocx& style) const = 0;

 protected:
  ~IStyleDefinitions() = default;
};

// The level in force for a list and a level index, through overrides and style links; null when there is none.
class INumberingDefinitions {
 public:
  // As a lvl element.
  virtual CElementDocx* FindLevel(int32_t num_id, int32_t level) const = 0;
  virtual INiveauNumerotationDocx* FindLevelDefinition(int32_t num_id, int32_t level) const = 0;
  // The definition that a list numbers by; none when the list is missing.
  virtual std::optional<int32_t> FindDefinitionId(int32_t num_id) const = 0;
  // The number at which a list starts a level again, when it says so.
  virtual std::optional<int32_t> FindStartOverride(int32_t num_id, int32_t level) const = 0;

 protected:
  ~INumberingDefinitions() = default;
};

}  // namespace kz
