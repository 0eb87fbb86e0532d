#pragma once

#include "wordproc/layout/boxes/paragraph_box.h"
#include "wordproc/painting/mark_glyphs.h"

namespace kz {

// Paints a paragraph box, and is the host's view of it. The box and the glyphs must outlive it.
class CPeintreParagraphe final : public IVueParagraphe {
 public:
  // Any options but 0 show the formatting marks.
  CPeintreParagraphe(const CBoiteParagraphe& box, CCacheMarques& glyphs, int32_t options)
      : box_(box), glyphs_(glyphs), options_(options) {}

  CXRectangle Rectangle() const override { return RectangleEntier(box_.rectangle); }
  int FirstIndex() const override { return box_.nGetPremierCaractere(); }
  // The shading, the highlight, the items, then the underline.
  void PeintParagraphe(IDrawingSurface& surface) override;
  int OffsetUnderX(int32_t x) const override { return box_.nIndexSousX(x); }
  int CharacterCount() const override { return box_.nGetNombreCaracteres(); }
  Ref<ITextDrawable> pclInstantane() const override;

 private:
  // Each paints an item at the pen and moves the pen on.
  void PeintTexte(const CLigneTexte& item);
  void PeintMarque(const CLigneTexte& item);
  void PeintEspace(const CLigneTexte& item);
  void PeintTabulation(const CLigneTexte& item);

  void PaintLeader(const ITextObject& leader, double tab_width);
  void PaintTabMark(const ITextObject& glyph, const CLigneTexte& tab);
  void PeintSoulignement(double from, double to, UnderlineStyle style);

  // Null unless marks are shown.
  const ITextObject* GlyphOf(const CLigneTexte& item);
  void DrawGlyph(const ITextObject& glyph, double x);
  double FontHeight(const IFont& font);
  // Where text in that font stands: on the baseline, or above or below it.
  double TextY(const IFont& font);
  // Strikes through the spaces between those two x, at the height of text in that font.
  void StrikeSpaces(double from, double to, const IFont& font);
  double Baseline() const { return box_.rectangle.y + box_.baseline; }

  const CBoiteParagraphe& box_;
  CCacheMarques& glyphs_;
  const int32_t options_;
  IDrawingSurface* surface_ = nullptr;
  double pen_x_ = 0;
};

}  // namespace kz
