#pragma once

#include <optional>

#include "wordproc/api/layout_worker.h"
#include "wordproc/api/page_visitor.h"

namespace kz::host {

// Where the pages are painted. Each page has a surface of its own, whose origin the walk moves to each zone.
class PageCanvas {
 public:
  virtual IDrawingSurface& BeginPage(IVuePage& page) = 0;
  // In the page's pixels, from its top left corner.
  virtual void MoveOrigin(RealPoint origin) = 0;
  virtual void EndPage() = 0;

 protected:
  ~PageCanvas() = default;
};

// Paints every page: what lies behind the text, the text and the labels, then the pictures with it and in front of
// it, then the carets and the selections. Answers the number of pages.
int PaintPages(ITraitementMiseEnPage& layout, PageCanvas& canvas);

// The position under a point of a page's body, in the page's pixels from its top left corner; nothing where no line
// is. A point left or right of a line gives its first or last position.
std::optional<int> PositionAt(ITraitementMiseEnPage& layout, int page, Point point);

// The last position of the text, that of its last mark; nothing before the first layout.
std::optional<int> LastPosition(ITraitementMiseEnPage& layout);

}  // namespace kz::host
