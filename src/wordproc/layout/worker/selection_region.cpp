#include <algorithm>

#include "wordproc/layout/boxes/zone_box.h"
#include "wordproc/layout/worker/layout_worker.h"
#include "wordproc/layout/worker/line_boxes.h"

// The overlays of carets and selections: one rectangle for each laid-out line that a selection touches, grouped by
// page, in the coordinates of the page.
namespace kz {
namespace {

// The one-pixel caret in front of a position of a box, in the coordinates of its zone.
SRectangleReel CaretIn(const CBoite& box, int index) {
  if (const CBoiteParagraphe* paragraph = pclEnParagraphe(&box)) {
    return {box.rectangle.x + paragraph->dXDeIndex(index - paragraph->nGetPremierCaractere()), box.rectangle.y, 1.0,
            box.rectangle.height};
  }
  if (const CBoitePuce* label = BoxAs<CBoitePuce>(&box); label && label->Text()) {
    const SRectangleReel& text = label->Text()->rectangle;
    return {label->rectangle.x, label->rectangle.y, text.width, label->rectangle.height};
  }
  return {box.rectangle.x - 1.0, box.rectangle.y, 1.0, box.rectangle.height};
}

SRectangleReel InPage(const CBoite& box, const SRectangleReel& area) {
  const SRectangleReel& zone = box.Parent()->rectangle;
  return Moved(area, zone.x, zone.y);
}

// Whether a holds b.
bool bContientRect(const SRectangleReel& a, const SRectangleReel& b) { return IntersectionRectangles(a, b) == b; }

// Gathers the rectangles of one page after the other.
class Entries {
 public:
  explicit Entries(const CBoitePage* page) : current_{page} {}

  void Add(const CBoitePage* page, const SRectangleReel& area) {
    if (page != current_.page) {
      Close();
      current_ = {page};
    }
    if (bRectangleVide(line_)) {
      line_ = area;
    } else if (bContientRect(line_, area) || bContientRect(area, line_) ||
               (line_.y == area.y && (line_.x == area.right() || line_.right() == area.x))) {
      line_ = UnionRectangles(line_, area);
    } else {
      Keep(line_);
      line_ = area;
    }
  }
  std::vector<CZoneCurseur> Take() {
    Close();
    return std::move(done_);
  }

 private:
  void Keep(const SRectangleReel& area) {
    current_.path.AjouteRectangleReel(area);
    current_.bounds = UnionRectangles(current_.bounds, area);
  }
  void Close() {
    if (!bRectangleVide(line_)) Keep(line_);
    line_ = {};
    if (!current_.path.empty()) done_.push_back(std::move(current_));
    current_ = {};
  }

  CZoneCurseur current_;
  SRectangleReel line_;
  std::vector<CZoneCurseur> done_;
};

// The next box of the bodies, in reading order.
CBoite* NextBox(const std::vector<std::unique_ptr<CBoitePage>>& pages, const CBoite& box) {
  if (CBoite* next = box.Next()) return next;
  const CBoitePage* page = box.pclGetPage();
  auto place = std::ranges::find_if(pages, [&](const auto& p) { return p.get() == page; });
  while (place != pages.end() && ++place != pages.end()) {
    if (CBoite* first = (*place)->body.First()) return first;
  }
  return nullptr;
}

}  // namespace

double CTraitementMiseEnPage::CalculeRegion(TextSpan span, Color color, uint8_t alpha, OverlayMode mode, int32_t tag,
                                            std::vector<std::unique_ptr<CCurseurTexte>>& overlays) {
  const int length_of_text = TextLength();
  int start = std::min(std::max(span.start, 0), std::max(length_of_text - 1, 0));
  int n = span.length;
  if (n != 0) {
    const int64_t end = int64_t{start} + n;
    if (end < 0) n = -start;
    if (end > length_of_text - 1) n = length_of_text - 1 - start;
  }
  const Place a = FindBox(start);
  if (!a.box) return 0.0;
  const SRectangleReel caret_a = InPage(*a.box, CaretIn(*a.box, start));

  Entries entries(a.page);
  const bool picture = a.box->nGetType() == BoxKind::kInline;
  if (n == 0 || (std::abs(n) == 1 && picture)) {
    entries.Add(a.page, caret_a);
  } else if (const Place b = FindBox(start + n); b.box) {
    const SRectangleReel caret_b = InPage(*b.box, CaretIn(*b.box, start + n));
    if (a.box == b.box) {
      const double left = std::min(caret_a.x, caret_b.x);
      entries.Add(a.page, {left, caret_a.y, std::abs(caret_b.x - caret_a.x), caret_a.height});
    } else {
      // From the first end to the second, in reading order, whichever the caret is at.
      const Place& first = n > 0 ? a : b;
      const Place& last = n > 0 ? b : a;
      const SRectangleReel& caret_first = n > 0 ? caret_a : caret_b;
      const SRectangleReel& caret_last = n > 0 ? caret_b : caret_a;
      const SRectangleReel first_area = InPage(*first.box, first.box->rectangle);
      entries.Add(first.page, {caret_first.x, caret_first.y, first_area.right() - caret_first.x, caret_first.height});
      for (CBoite* box = NextBox(pages_, *first.box); box && box != last.box; box = NextBox(pages_, *box)) {
        // A floating picture is selected with its anchor; frames and rules show no position.
        if (ShowsPositions(*box)) entries.Add(box->pclGetPage(), InPage(*box, box->rectangle));
      }
      const SRectangleReel last_area = InPage(*last.box, last.box->rectangle);
      entries.Add(last.page, {last_area.x, caret_last.y, caret_last.x - last_area.x, caret_last.height});
    }
  }

  std::vector<CZoneCurseur> made = entries.Take();
  for (CZoneCurseur& entry : made) {
    // Whole pixels, as the painter measures a path.
    const CXRectangle whole = RectangleEntier(entry.bounds);
    entry.bounds = {static_cast<double>(whole.x), static_cast<double>(whole.y), static_cast<double>(whole.width),
                    static_cast<double>(whole.height)};
  }
  if (!made.empty() && (indicator_ || n != 0)) {
    auto overlay = std::make_unique<CCurseurTexte>(document_, n == 0, std::move(made), a.box->nGetType());
    overlay->color = color;
    overlay->SetAlpha(alpha);
    overlay->mode = mode;
    overlay->tag = tag;
    overlays.push_back(std::move(overlay));
  }
  return caret_a.x;
}

}  // namespace kz
