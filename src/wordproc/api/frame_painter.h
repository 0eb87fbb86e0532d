#pragma once

#include <array>
#include <cstdint>

#include "wordproc/api/drawing_surface.h"

// The borders of paragraphs, which the host's painter draws.
namespace kz {

enum class FrameEdge : int32_t { kTop = 0, kLeft, kBottom, kRight };
enum class FrameLineStyle : int32_t { kSolid = 1, kDashed = 2, kDotted = 3, kDashDot = 4 };

struct FrameSide {
  FrameLineStyle style = FrameLineStyle::kSolid;
  // In millimetres.
  double width = 0;
  Color color = kBlack;
  bool drawn = false;
  uint8_t alpha = kOpaque;
};

// Four sides, none of which is drawn at first.
class IHostFrame : public virtual Counted {
 public:
  virtual FrameSide& Side(FrameEdge edge) = 0;
  // The painter gives the five their meaning; zeros ask for a plain frame.
  virtual void SetValues(const std::array<int32_t, 5>& values) = 0;
  virtual void CopyFrom(IHostFrame& other) = 0;
};

// Turns the millimetres of a frame into whole pixels of the surface.
class IFrameUnits {
 public:
  int Kind() const { return 9; }
  virtual int32_t HorizontalPixels(double millimetres) const = 0;
  virtual int32_t VerticalPixels(double millimetres) const = 0;

 protected:
  ~IFrameUnits() = default;
};

class IFramePainter : public virtual Counted {
 public:
  virtual Ref<IHostFrame> CreateFrame() = 0;
  virtual void Draw(IDrawingSurface& surface, const Edges& rectangle, IHostFrame& frame, const IFrameUnits& units) = 0;
};

}  // namespace kz
