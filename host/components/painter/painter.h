#pragma once

#include "component/module/host_components.h"
#include "host/components/painter/image.h"

namespace kz::host {

// The painter component. It makes images, and has neither surfaces nor frames. Any thread may call it.
class Painter final : public IPeintreHote {
 public:
  int Version() const override { return 1; }
  Ref<Counted> CreateMeasuringSurface(Size, int, int) override { return nullptr; }
  Ref<Counted> CreateImage(Counted* surface, int, CXError*) override { return MakeRef<Image>(surface != nullptr); }
  Ref<Counted> CreateFramePainter() override { return nullptr; }
};

}  // namespace kz::host
