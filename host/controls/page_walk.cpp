#include "host/controls/page_walk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kz::host {
namespace {

RealPoint Corner(const CXRectangle& margins, const CXRectangle& zone) {
  return {static_cast<double>(margins.x) + zone.x, static_cast<double>(margins.y) + zone.y};
}

// Paints a page once it has seen all of it, so that the layers hold across the zones and whatever order the boxes
// come in.
class Painter final : public IVisiteurHote {
 public:
  explicit Painter(PageCanvas& canvas) : canvas_(canvas) {}

  VisitAnswer nVisitePage(IVuePage& page) override {
    EndPage();
    surface_ = &canvas_.BeginPage(page);
    margins_ = page.MarginRectangle();
    ++pages_;
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisiteEntete(IVueZone& zone, ZonePhase) override { return Zone(zone); }
  VisitAnswer nVisiteCorps(IVueZone& zone, ZonePhase) override { return Zone(zone); }
  VisitAnswer nVisitePied(IVueZone& zone, ZonePhase) override { return Zone(zone); }
  VisitAnswer nVisiteParagraphe(IVueParagraphe& view) override { return Defer(kText, view.pclInstantane()); }
  VisitAnswer nVisitePuce(IVuePuce& view) override { return Defer(kText, view.Drawable()); }
  VisitAnswer nVisiteBoite(IVueBoite& view) override {
    switch (view.Layer()) {
      case BoxLayer::kBehindText: return Defer(kBehind, view.Drawable());
      case BoxLayer::kWithText: return Defer(kWith, view.Drawable());
      default: return Defer(kInFront, view.Drawable());
    }
  }
  // The overlays of a page come after its boxes.
  VisitAnswer nVisiteCurseur(IVueCurseur& view) override {
    PaintLayers();
    canvas_.MoveOrigin({static_cast<double>(margins_.x), static_cast<double>(margins_.y)});
    view.Paint(*surface_);
    return VisitAnswer::kContinue;
  }

  int Finish() {
    EndPage();
    return pages_;
  }

 private:
  enum Layer { kBehind, kText, kWith, kInFront, kLayers };
  struct Placed {
    RealPoint origin;
    Ref<IDrawable> drawable;
  };

  VisitAnswer Zone(IVueZone& zone) {
    origin_ = Corner(margins_, zone.Rectangle());
    return VisitAnswer::kContinue;
  }
  VisitAnswer Defer(Layer layer, Ref<IDrawable> drawable) {
    if (drawable) layers_[layer].push_back({origin_, std::move(drawable)});
    return VisitAnswer::kContinue;
  }
  void PaintLayers() {
    for (std::vector<Placed>& layer : layers_) {
      for (const Placed& placed : layer) {
        canvas_.MoveOrigin(placed.origin);
        placed.drawable->Paint(*surface_);
      }
      layer.clear();
    }
  }
  void EndPage() {
    if (!surface_) return;
    PaintLayers();
    canvas_.EndPage();
    surface_ = nullptr;
  }

  PageCanvas& canvas_;
  IDrawingSurface* surface_ = nullptr;
  CXRectangle margins_;
  RealPoint origin_;
  int pages_ = 0;
  std::array<std::vector<Placed>, kLayers> layers_;
};

// Finds the line under a point of one page's body, and the position under it on that line.
class HitTest final : public IVisiteurHote {
 public:
  HitTest(int page, Point point) : page_(page), point_(point) {}

  VisitAnswer nVisitePage(IVuePage& page) override {
    ++number_;
    if (number_ < page_) return VisitAnswer::kSkip;
    if (number_ > page_) return VisitAnswer::kStop;
    margins_ = page.MarginRectangle();
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisiteEntete(IVueZone&, ZonePhase) override { return VisitAnswer::kSkip; }
  VisitAnswer nVisitePied(IVueZone&, ZonePhase) override { return VisitAnswer::kSkip; }
  VisitAnswer nVisiteCorps(IVueZone& zone, ZonePhase) override {
    corner_ = Corner(margins_, zone.Rectangle());
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisiteParagraphe(IVueParagraphe& view) override {
    const CXRectangle area = view.Rectangle();
    starts_.push_back({view.FirstIndex(), area});
    const double x = point_.x - corner_.x;
    const double y = point_.y - corner_.y;
    if (y < area.y || y >= area.y + area.height) return VisitAnswer::kContinue;
    // The box that holds x, or else the nearest one on the line.
    const double distance = x < area.x ? area.x - x : x >= area.x + area.width ? x - (area.x + area.width) + 1 : 0;
    if (found_ && distance >= distance_) return VisitAnswer::kContinue;
    distance_ = distance;
    found_ = {view.FirstIndex(), view.CharacterCount(),
              view.OffsetUnderX(static_cast<int32_t>(std::lround(x - area.x))), area};
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisiteBoite(IVueBoite& view) override {
    if (view.Index() >= 0) starts_.push_back({view.Index(), view.Rectangle()});
    return VisitAnswer::kContinue;
  }

  std::optional<int> Position() const {
    if (!found_) return std::nullopt;
    // After the last character of a box, the position is that of the text or the picture after it on the line; at
    // the end of a line, it would be on the next line, and the caret stays before that character.
    const int end = found_->first + found_->count;
    const CXRectangle& line = found_->area;
    const bool followed = std::ranges::any_of(starts_, [&](const Start& start) {
      return start.index == end && start.area.y < line.y + line.height && line.y < start.area.y + start.area.height;
    });
    if (found_->offset < found_->count || followed) return found_->first + std::min(found_->offset, found_->count);
    return found_->first + std::max(found_->count - 1, 0);
  }

 private:
  struct Hit {
    int first;
    int count;
    int offset;
    CXRectangle area;
  };
  // Where a box of the body begins.
  struct Start {
    int index;
    CXRectangle area;
  };

  const int page_;
  const Point point_;
  int number_ = -1;
  CXRectangle margins_;
  RealPoint corner_;
  std::optional<Hit> found_;
  double distance_ = 0;
  std::vector<Start> starts_;
};

// Walks back to the last line of the last body that has one.
class LastLine final : public IVisiteurHote {
 public:
  VisitAnswer nVisiteEntete(IVueZone&, ZonePhase) override { return VisitAnswer::kSkip; }
  VisitAnswer nVisitePied(IVueZone&, ZonePhase) override { return VisitAnswer::kSkip; }
  VisitAnswer nVisiteCurseur(IVueCurseur&) override { return VisitAnswer::kSkip; }
  VisitAnswer nVisiteParagraphe(IVueParagraphe& view) override {
    if (view.CharacterCount() <= 0) return VisitAnswer::kContinue;
    last_ = view.FirstIndex() + view.CharacterCount() - 1;
    return VisitAnswer::kStop;
  }

  std::optional<int> last_;
};

}  // namespace

int PaintPages(ITraitementMiseEnPage& layout, PageCanvas& canvas) {
  Painter painter(canvas);
  layout.vnParcourt(painter, false);
  return painter.Finish();
}

std::optional<int> PositionAt(ITraitementMiseEnPage& layout, int page, Point point) {
  HitTest test(page, point);
  layout.vnParcourt(test, false);
  return test.Position();
}

std::optional<int> LastPosition(ITraitementMiseEnPage& layout) {
  LastLine walk;
  layout.vnParcourt(walk, true);
  return walk.last_;
}

}  // namespace kz::host
