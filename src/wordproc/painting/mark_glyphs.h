#pragma once

#include <map>

#include "wordproc/layout/boxes/line_item.h"

namespace kz {

// The glyphs of the formatting marks, each measured when it is first asked for.
class CCacheMarques {
 public:
  // Lent; null for a kind that has no mark.
  const ITextObject* pclGlyphe(IDrawingSurface& surface, LineItemKind kind);

 private:
  Ref<ITextObject> pclCreeGlyphe(IDrawingSurface& surface, char16_t character);
  IFont* pclPoliceMarques(IDrawingSurface& surface);

  Ref<IFont> font_;
  std::map<char16_t, Ref<ITextObject>> glyphs_;
};

}  // namespace kz
