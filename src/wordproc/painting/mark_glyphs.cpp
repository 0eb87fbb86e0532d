/*
 * Supplies a measured glyph for each formatting mark, made on first use and then kept. pclGlyphe
 * picks the character, and on a miss pclCreeGlyphe measures it in the one font that
 * pclPoliceMarques sets up. Once a glyph is kept, the surface passed in plays no part.
 */
#include "wordproc/painting/mark_glyphs.h"

#include "wordproc/layout/boxes/paragraph_box.h"

namespace kz {
namespace {

constexpr int32_t kMarkHeight = -12;
constexpr uint8_t kMarkQuality = 4;

char16_t MarkOf(LineItemKind kind) {
  switch (kind) {
    case LineItemKind::kSpace: return u'·';
    case LineItemKind::kParagraphMark: return u'¶';
    case LineItemKind::kLineBreak: return u'↵';
    // Page breaks and section marks share a character, and so one kept glyph.
    case LineItemKind::kPageBreak:
    case LineItemKind::kSectionMark: return u'⇓';
    case LineItemKind::kTab: return u'→';
    default: return 0;
  }
}

}  // namespace

const ITextObject* CCacheMarques::pclGlyphe(IDrawingSurface& surface, LineItemKind kind) {
  const char16_t character = MarkOf(kind);
  if (!character) return nullptr;
  Ref<ITextObject>& glyph = glyphs_[character];
  // Still empty if an earlier attempt got no font, so each call tries again until one succeeds.
  if (!glyph) glyph = pclCreeGlyphe(surface, character);
  return glyph.get();
}

Ref<ITextObject> CCacheMarques::pclCreeGlyphe(IDrawingSurface& surface, char16_t character) {
  IFont* font = pclPoliceMarques(surface);
  return font ? surface.MeasureText(*font, {&character, 1}, true) : nullptr;
}

IFont* CCacheMarques::pclPoliceMarques(IDrawingSurface& surface) {
  if (!font_) {
    font_ = surface.CreateFont();
    if (font_) {
      font_->SetDescription({.face = std::u16string(pszPoliceMarques), .height = kMarkHeight, .quality = kMarkQuality});
    }
  }
  return font_.get();
}

}  // namespace kz
