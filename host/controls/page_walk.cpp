#include "host/controls/page_walk.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kz::host {
namespace {

RealPoint Corner(const CXRectangle& margins, const CXRectangle& zone) {
  return {static_cast<double>(margins.x) + zone.x, static_cast<double>(margins.y) + zone.y};
}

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
  VisitAnswer nVisiteEntete(IVueZone& zone, ZonePhase phase) override { return Zone(zone, phase); }
  VisitAnswer nVisiteCorps(IVueZone& zone, ZonePhase phase) override { return Zone(zone, phase); }
  VisitAnswer nVisitePied(IVueZone& zone, ZonePhase phase) override { return Zone(zone, phase); }
  VisitAnswer nVisiteParagraphe(IVueParagraphe& view) override {
    view.PeintParagraphe(*surface_);
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisitePuce(IVuePuce& view) override {
    view.Paint(*surface_);
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisiteBoite(IVueBoite& view) override {
    if (view.Layer() == BoxLayer::kBehindText) {
      view.Paint(*surface_);
    } else if (Ref<IDrawable> drawable = view.Drawable()) {
      (view.Layer() == BoxLayer::kWithText ? with_text_ : in_front_).push_back(std::move(drawable));
    }
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisiteCurseur(IVueCurseur& view) override {
    canvas_.MoveOrigin({static_cast<double>(margins_.x), static_cast<double>(margins_.y)});
    view.Paint(*surface_);
    return VisitAnswer::kContinue;
  }

  int Finish() {
    EndPage();
    return pages_;
  }

 private:
  VisitAnswer Zone(IVueZone& zone, ZonePhase phase) {
    canvas_.MoveOrigin(Corner(margins_, zone.Rectangle()));
    if (phase == ZonePhase::kAfter) {
      for (auto* layer : {&with_text_, &in_front_}) {
        for (const Ref<IDrawable>& drawable : *layer) drawable->Paint(*surface_);
        layer->clear();
      }
    }
    return VisitAnswer::kContinue;
  }
  void EndPage() {
    if (surface_) canvas_.EndPage();
    surface_ = nullptr;
  }

  PageCanvas& canvas_;
  IDrawingSurface* surface_ = nullptr;
  CXRectangle margins_;
  int pages_ = 0;
  std::vector<Ref<IDrawable>> with_text_;
  std::vector<Ref<IDrawable>> in_front_;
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
