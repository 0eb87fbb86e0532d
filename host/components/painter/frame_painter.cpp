/*
 * Turns the sides of a frame into strokes on a drawing surface. CreateFrame hands out a frame
 * whose sides callers change through the references that Side returns; Draw reads them back by the
 * same call and gives the surface a pen and a one-segment path per drawn side.
 */
#include "host/components/painter/frame_painter.h"

#include <algorithm>

namespace kz::host {
namespace {

// Also the painting order: where two sides meet in a corner, the later stroke lies on top.
constexpr std::array kEdges{FrameEdge::kTop, FrameEdge::kLeft, FrameEdge::kBottom, FrameEdge::kRight};

// It has plain frames only.
class Frame final : public IHostFrame {
 public:
  FrameSide& Side(FrameEdge edge) override { return sides_.at(static_cast<size_t>(edge)); }
  void SetValues(const std::array<int32_t, 5>&) override {}
  void CopyFrom(IHostFrame& other) override {
    for (const FrameEdge edge : kEdges) Side(edge) = other.Side(edge);
  }

 private:
  std::array<FrameSide, kEdges.size()> sides_;
};

DashStyle DashOf(FrameLineStyle style) {
  switch (style) {
    case FrameLineStyle::kDashed: return DashStyle::kDash;
    case FrameLineStyle::kDotted: return DashStyle::kDot;
    case FrameLineStyle::kDashDot: return DashStyle::kDashDot;
    default: return DashStyle::kSolid;
  }
}

}  // namespace

Ref<IHostFrame> FramePainter::CreateFrame() { return MakeRef<Frame>(); }

void FramePainter::Draw(IDrawingSurface& surface, const Edges& rectangle, IHostFrame& frame, const IFrameUnits& units) {
  for (const FrameEdge edge : kEdges) {
    const FrameSide& side = frame.Side(edge);
    if (!side.drawn) continue;

    const bool level = edge == FrameEdge::kTop || edge == FrameEdge::kBottom;
    // The thickness of a level side runs down the page, so it takes the vertical scale. A width
    // that comes to 0 pixels is still drawn as 1.
    CXStylo pen(std::max(level ? units.VerticalPixels(side.width) : units.HorizontalPixels(side.width), 1), side.color);
    pen.dash = DashOf(side.style);
    pen.alpha = side.alpha;

    // A stroke is centred on its path. With an exact_width of 3 and a top of 10, the path runs at
    // 11.5 and the ink covers 10 to 13, inside the rectangle.
    const double inset = pen.exact_width / 2;
    CXChemin path;
    if (level) {
      const double y = edge == FrameEdge::kTop ? rectangle.top + inset : rectangle.bottom - inset;
      path.AjouteCommande2(rectangle.left, y, rectangle.right, y);
    } else {
      const double x = edge == FrameEdge::kLeft ? rectangle.left + inset : rectangle.right - inset;
      path.AjouteCommande2(x, rectangle.top, x, rectangle.bottom);
    }
    surface.StrokePath(pen, path);
  }
}

}  // namespace kz::host
