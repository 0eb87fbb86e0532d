#include "wordproc/layout/worker/selection_region.h"

#include <algorithm>

#include "wordproc/layout/boxes/zone_box.h"
#include "wordproc/layout/worker/line_boxes.h"

// The overlays of carets and selections: one rectangle for each laid-out line that a selection touches, grouped by
// page, in the coordinates of the page.
namespace kz {
namespace {

constexpr uint8_t kSelectionAlpha = 100;

// The one-pixel caret in front of a position, in the box that the index search hands it.
class CVisiteurRectCurseur final : public IndexTarget {
 public:
  explicit CVisiteurRectCurseur(int index) : index_(index) {}

  VisitAnswer nVisiteParagraphe(const CBoiteParagraphe& box) override {
    return Found(box, {box.rectangle.x + box.dXDeIndex(index_ - box.nGetPremierCaractere()), box.rectangle.y, 1.0,
                       box.rectangle.height});
  }
  // Just left of a picture.
  VisitAnswer nVisiteBoite(const CBoiteEnLigne& box) override {
    return Found(box, {box.rectangle.x - 1.0, box.rectangle.y, 1.0, box.rectangle.height});
  }
  // The text of a label.
  VisitAnswer nVisitePuce(const CBoitePuce& label) override {
    const double width = label.Text() ? label.Text()->rectangle.width : 1.0;
    return Found(label, {label.rectangle.x, label.rectangle.y, width, label.rectangle.height});
  }

  const CBoitePage* Page() const { return page_; }
  const CBoite* box = nullptr;
  // In the coordinates of the page.
  SRectangleReel RectPage() const { return zone_ ? Moved(caret_, zone_->rectangle.x, zone_->rectangle.y) : caret_; }

 private:
  VisitAnswer Found(const CBoite& found, const SRectangleReel& caret) {
    box = &found;
    caret_ = caret;
    return VisitAnswer::kStop;
  }

  const int index_;
  SRectangleReel caret_;
};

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
const CBoite* NextBox(const std::vector<std::unique_ptr<CBoitePage>>& pages, const CBoite& box) {
  if (const CBoite* next = box.Next()) return next;
  const CBoitePage* page = box.pclGetPage();
  auto place = std::ranges::find_if(pages, [&](const auto& p) { return p.get() == page; });
  while (place != pages.end() && ++place != pages.end()) {
    if (CBoite* first = (*place)->body.First()) return first;
  }
  return nullptr;
}

}  // namespace

bool CRegionSelection::VisitePosition(CPositionCurseur& position) {
  const size_t before = overlays_.size();
  const double x = CalculeRegion(position.Span(), worker_.vnGetCouleur(), kSelectionAlpha, OverlayMode::kPosition,
                                 position.IsFixed());
  // Only the highlight is fixed.
  if (position.IsFixed()) highlight_shown_ = overlays_.size() > before;
  if (position.RememberedX() == CPositionCurseur::kNoX) position.RememberX(x);
  return false;
}

bool CRegionSelection::VisitePlage(CPlageTexte& range) {
  if (range.IsHighlighted()) {
    CalculeRegion(range.Span(), CPlageTexte::kHighlightColor, CPlageTexte::kHighlightOpacity,
                  OverlayMode::kHighlightedRange, 0);
  }
  return false;
}

TextSpan CRegionSelection::BornePlage(int index, int length) const {
  const int length_of_text = worker_.TextLength();
  const int start = std::min(std::max(index, 0), std::max(length_of_text - 1, 0));
  if (length != 0) {
    const int64_t end = int64_t{start} + length;
    if (end < 0) length = -start;
    if (end > length_of_text - 1) length = length_of_text - 1 - start;
  }
  return {start, length};
}

void CRegionSelection::AjouteCurseur(std::unique_ptr<CCurseurTexte> overlay) {
  overlays_.push_back(std::move(overlay));
}

double CRegionSelection::CalculeRegion(TextSpan span, Color color, uint8_t alpha, OverlayMode mode, int32_t tag) {
  const auto [start, n] = BornePlage(span.start, span.length);
  CVisiteurRectCurseur a(start);
  if (!worker_.bVisiteBoiteDIndex(start, a)) return 0.0;
  const SRectangleReel caret_a = a.RectPage();

  Entries entries(a.Page());
  const bool picture = a.box->nGetType() == BoxKind::kInline;
  CVisiteurRectCurseur b(start + n);
  if (n == 0 || (std::abs(n) == 1 && picture)) {
    entries.Add(a.Page(), caret_a);
  } else if (worker_.bVisiteBoiteDIndex(start + n, b)) {
    const SRectangleReel caret_b = b.RectPage();
    if (a.box == b.box) {
      const double left = std::min(caret_a.x, caret_b.x);
      entries.Add(a.Page(), {left, caret_a.y, std::abs(caret_b.x - caret_a.x), caret_a.height});
    } else {
      // From the first end to the second, in reading order, whichever the caret is at.
      const CVisiteurRectCurseur& first = n > 0 ? a : b;
      const CVisiteurRectCurseur& last = n > 0 ? b : a;
      const SRectangleReel caret_first = first.RectPage();
      const SRectangleReel caret_last = last.RectPage();
      const SRectangleReel first_area = InPage(*first.box, first.box->rectangle);
      entries.Add(first.Page(), {caret_first.x, caret_first.y, first_area.right() - caret_first.x, caret_first.height});
      for (const CBoite* box = NextBox(worker_.pages_, *first.box); box && box != last.box;
           box = NextBox(worker_.pages_, *box)) {
        // A floating picture is selected with its anchor; frames and rules show no position.
        if (ShowsPositions(*box)) entries.Add(box->pclGetPage(), InPage(*box, box->rectangle));
      }
      const SRectangleReel last_area = InPage(*last.box, last.box->rectangle);
      entries.Add(last.Page(), {last_area.x, caret_last.y, caret_last.x - last_area.x, caret_last.height});
    }
  }

  std::vector<CZoneCurseur> made = entries.Take();
  for (CZoneCurseur& entry : made) {
    // Whole pixels, as the painter measures a path.
    const CXRectangle whole = RectangleEntier(entry.bounds);
    entry.bounds = {static_cast<double>(whole.x), static_cast<double>(whole.y), static_cast<double>(whole.width),
                    static_cast<double>(whole.height)};
  }
  // A hidden indicator hides the caret, not a selection.
  if (!made.empty() && (worker_.vnGetIndicateur() != 0 || n != 0)) {
    // A picture selected alone shows it by its own means; a selection that goes on past it is painted like text.
    const BoxKind kind = picture && std::abs(n) > 1 ? BoxKind::kParagraph : a.box->nGetType();
    std::unique_ptr<CCurseurTexte> overlay = worker_.pclCreeCurseur(n == 0, std::move(made), kind);
    overlay->color = color;
    overlay->SetAlpha(alpha);
    overlay->mode = mode;
    overlay->tag = tag;
    AjouteCurseur(std::move(overlay));
  }
  return caret_a.x;
}

}  // namespace kz
