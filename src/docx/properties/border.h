#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "docx/codecs/colors.h"
#include "docx/properties/border_styles.h"

namespace kz {

class ITraitHote;

// One line of a border. Lengths are in micrometres.
class IBordureDocx {
 public:
  int vnGetCode() const { return 1; }
  virtual BorderStyle vnGetStyle() const = 0;
  virtual Color vnGetCouleur() const = 0;
  virtual int32_t vnGetLargeur() const = 0;
  // The distance from the text.
  virtual int32_t vnGetEspace() const = 0;
  // Whether the line has a shadow, and a frame effect.
  virtual bool vbGetOmbre() const = 0;
  virtual bool vbGetCadre() const = 0;

 protected:
  ~IBordureDocx() = default;
};

// A side of the border of a run, paragraph, table, cell or page. Its name says which.
class CElementDocxBordure final : public TypedElement<ETypeNoeudDocx::kBorder, ColoredElement>, public IBordureDocx {
 public:
  BorderStyle vnGetStyle() const override;
  Color vnGetCouleur() const override;
  int32_t vnGetLargeur() const override;
  int32_t vnGetEspace() const override;
  bool vbGetOmbre() const override;
  bool vbGetCadre() const override;

  // Takes the style, colour and width of a line of a frame, unless that is null.
  void CopieDeBordureCadre(const ITraitHote* line);
  // One of those three, as such a line gives it.
  void SetLineStyle(int32_t style);
  void SetLineColor(Color color);
  void SetLineThickness(double millimetres);
};

// The sides of a border. The last two mean one thing around paragraphs and another in tables.
enum class BorderSide : uint32_t {
  kTop = 0,
  kBottom = 1,
  kLeft = 2,
  kRight = 3,
  kBetween = 4,
  kBar = 5,
  kInsideHorizontal = 4,
  kInsideVertical = 5,
  // The diagonals of a cell.
  kTopLeftToBottomRight = 6,
  kTopRightToBottomLeft = 7,
};

// The child for a side among the borders, which may be null, given the names of their sides in that order.
CElementDocxBordure* FindBorder(const CNoeudDocx* borders, std::span<const std::string_view> names, BorderSide side);

}  // namespace kz
