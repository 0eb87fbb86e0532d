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

// What a page shows, from the back to the front. The carets and the selections come last.
enum class Layer { kBehind, kText, kWith, kInFront };
constexpr std::array kLayers{Layer::kBehind, Layer::kText, Layer::kWith, Layer::kInFront};

// Paints one layer of one page, straight from its boxes: a walk per layer keeps the layers whatever order the boxes
// come in, and each box is painted as the layout left it, with its clip path.
class LayerPainter final : public IVisiteurHote {
 public:
  LayerPainter(PageCanvas& canvas, int page, Layer layer, IDrawingSurface*& surface)
      : canvas_(canvas), page_(page), layer_(layer), surface_(surface) {}

  VisitAnswer nVisitePage(IVuePage& page) override {
    ++number_;
    if (number_ < page_) return VisitAnswer::kSkip;
    if (number_ > page_) return VisitAnswer::kStop;
    if (!surface_) surface_ = &canvas_.BeginPage(page);
    margins_ = page.MarginRectangle();
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisiteEntete(IVueZone& zone, ZonePhase) override { return Zone(zone); }
  VisitAnswer nVisiteCorps(IVueZone& zone, ZonePhase) override { return Zone(zone); }
  VisitAnswer nVisitePied(IVueZone& zone, ZonePhase) override { return Zone(zone); }
  VisitAnswer nVisiteParagraphe(IVueParagraphe& view) override {
    if (layer_ == Layer::kText) view.PeintParagraphe(Surface(origin_));
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisitePuce(IVuePuce& view) override {
    if (layer_ == Layer::kText) view.Paint(Surface(origin_));
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisiteBoite(IVueBoite& view) override {
    const Layer layer = view.Layer() == BoxLayer::kBehindText ? Layer::kBehind
                        : view.Layer() == BoxLayer::kWithText ? Layer::kWith
                                                              : Layer::kInFront;
    if (layer == layer_) view.Paint(Surface(origin_));
    return VisitAnswer::kContinue;
  }
  // The overlays of a page are offered after its boxes, and those of the pages before it too.
  VisitAnswer nVisiteCurseur(IVueCurseur& view) override {
    if (number_ == page_ && layer_ == kLayers.back())
      view.Paint(Surface({static_cast<double>(margins_.x), static_cast<double>(margins_.y)}));
    return VisitAnswer::kContinue;
  }

 private:
  VisitAnswer Zone(IVueZone& zone) {
    origin_ = Corner(margins_, zone.Rectangle());
    return VisitAnswer::kContinue;
  }
  IDrawingSurface& Surface(RealPoint origin) {
    canvas_.MoveOrigin(origin);
    return *surface_;
  }

  PageCanvas& canvas_;
  const int page_;
  const Layer layer_;
  IDrawingSurface*& surface_;
  int number_ = -1;
  CXRectangle margins_;
  RealPoint origin_;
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
    Offer(view.FirstIndex(), view.CharacterCount(), area,
          [&](double x) { return view.OffsetUnderX(static_cast<int32_t>(std::lround(x))); });
    return VisitAnswer::kContinue;
  }
  // A picture among the text is one position: its left half is before it, its right half after it. One behind or in
  // front of the text leaves the text under it to the click.
  VisitAnswer nVisiteBoite(IVueBoite& view) override {
    if (view.Index() < 0) return VisitAnswer::kContinue;
    const CXRectangle area = view.Rectangle();
    starts_.push_back({view.Index(), area});
    if (view.Layer() == BoxLayer::kWithText) {
      Offer(view.Index(), 1, area, [&](double x) { return x >= area.width / 2.0 ? 1 : 0; });
    }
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
  // The box that holds x, or else the nearest one on the line.
  template <class OffsetUnder>
  void Offer(int first, int count, const CXRectangle& area, const OffsetUnder& offset_under) {
    const double x = point_.x - corner_.x;
    const double y = point_.y - corner_.y;
    if (y < area.y || y >= area.y + area.height) return;
    const double distance = x < area.x ? area.x - x : x >= area.x + area.width ? x - (area.x + area.width) + 1 : 0;
    if (found_ && distance >= distance_) return;
    distance_ = distance;
    found_ = {first, count, offset_under(x - area.x), area};
  }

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
  for (int page = 0;; ++page) {
    IDrawingSurface* surface = nullptr;
    for (const Layer layer : kLayers) {
      LayerPainter painter(canvas, page, layer, surface);
      layout.vnParcourt(painter, false);
      if (!surface) return page;
    }
    canvas.EndPage();
  }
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
