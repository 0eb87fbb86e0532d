#pragma once

#include <algorithm>
#include <cmath>

#include "docx/properties/border.h"
#include "wordproc/api/frame_painter.h"
#include "wordproc/layout/boxes/inline_boxes.h"
#include "wordproc/layout/boxes/shading_brushes.h"

namespace kz {

// The borders of a paragraph. Each may be null.
struct ParagraphBorders {
  const IBordureDocx* left = nullptr;
  const IBordureDocx* right = nullptr;
  const IBordureDocx* top = nullptr;
  const IBordureDocx* bottom = nullptr;
  const IBordureDocx* between = nullptr;
};

// Whether a style draws nothing.
constexpr bool bSansBordure(BorderStyle style) { return style == BorderStyle::kNil || style == BorderStyle::kNone; }

struct SBordure {
  void LitBordure(const IBordureDocx* border);
  bool operator==(const SBordure&) const = default;

  BorderStyle style = BorderStyle::kNone;
  Color color = kUnsetColor;
  // In micrometres.
  int32_t width = 0;
};

// The shading and the borders of a paragraph, behind its text.
class CBoiteCadre final : public CBoiteEnLigne {
 public:
  static constexpr BoxKind kKind = BoxKind::kFrame;

  explicit CBoiteCadre(CBoite* parent) : CBoiteEnLigne(parent) {}
  // The copy is not clipped.
  CBoiteCadre(const CBoiteCadre& other);

  void DefinitBordures(const ParagraphBorders& borders);
  void DefinitFond(const IOmbrageDocx* shading) { shading_ = FondVersPinceau(shading); }
  // The frame keeps clear of `floats`, and grows by `extra_height` when the next one joins it.
  void DefinitGeometrie(const SRectangleReel& area, CXChemin floats, double extra_height);
  // When the next frame joins it, it reaches down to the whole pixel at or above y, where the next paragraph begins
  // and the next frame with it: the border between them is drawn in whole pixels, and the next fill comes later.
  void ReachDownTo(double y) { extra_height_ = std::max(std::floor(y) - rectangle.bottom(), 0.0); }
  // Joins the two into one frame when their borders are the same.
  bool bFusionneCadre(CBoiteCadre& next);
  bool IsJoinedAbove() const { return joined_above_; }

  BoxKind nGetType() const override { return kKind; }
  void Peint(IDrawingSurface& surface) const override;
  std::unique_ptr<CBoiteEnLigne> pclClone() const override { return std::make_unique<CBoiteCadre>(*this); }

  // Whether it continues a frame of the page before.
  bool carried_over = false;

 private:
  struct Borders {
    SBordure top, bottom, left, right, between;
    bool operator==(const Borders&) const = default;
  };

  bool bBorduresEgales(const CBoiteCadre& other) const { return borders_ == other.borders_; }
  Ref<IHostFrame> ConstruitCadreHote(IFramePainter& painter) const;

  ShadingBrushes shading_;
  Borders borders_;
  bool joined_above_ = false;
  bool joined_below_ = false;
  double extra_height_ = 0;
  CXChemin floats_;
  // Made by the first paint.
  mutable Ref<IHostFrame> host_frame_;
};

}  // namespace kz
