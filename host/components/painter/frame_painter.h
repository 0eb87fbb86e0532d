#pragma once

#include "wordproc/api/frame_painter.h"

namespace kz::host {

// Draws frames on any surface: each side is one stroke just inside the rectangle, at least a pixel wide.
class FramePainter final : public IFramePainter {
 public:
  Ref<IHostFrame> CreateFrame() override;
  void Draw(IDrawingSurface& surface, const Edges& rectangle, IHostFrame& frame, const IFrameUnits& units) override;
};

}  // namespace kz::host
