#pragma once

#include <cstdint>

#include "foundation/drawing/geometry.h"

namespace kz {

class CBoitePage;
class IContexteDocument;
class IDrawingSurface;
class IGeometrieSectionDocx;
class IStoryDocx;

// The layout worker, as a pass sees it.
class ILayoutPassOwner {
 public:
  // The next page, which the owner keeps; null when it has none to give. The page before it must stay alive, as the
  // pass may still move its last line over.
  virtual CBoitePage* pclNouvellePage(IGeometrieSectionDocx& section, bool first_of_section) = 0;
  // Asked only in the body, between two items. It may let other threads have the document's lock. After true, the pass
  // ends without touching an element or a box.
  virtual bool bEstInterrompue() = 0;

 protected:
  ~ILayoutPassOwner() = default;
};

// Gives the page fields of a header or footer their values for a page, which counts from 1, and answers the kinds of
// field met (bit 4: the number of pages). The field engine provides it.
inline constexpr uint32_t kPageCountFieldBit = 4;
using PageFieldHook = uint32_t (*)(IContexteDocument& document, IStoryDocx& part, int page_number);

// Lays the whole document out into the owner's pages, under the document's lock. The display listeners are told when
// the pages do not add up to `previous_extent`. Answers whether a header or footer shows the number of pages.
bool RunLayoutPass(IContexteDocument& document, ILayoutPassOwner& owner, IDrawingSurface& surface,
                   const RealRectangle& previous_extent, PageFieldHook refresh_fields = nullptr);

}  // namespace kz
