#pragma once

#include <string_view>
#include <vector>

#include "docx/properties/run_enumerations.h"
#include "wordproc/layout/boxes/box.h"
#include "wordproc/layout/boxes/shading_brushes.h"

namespace kz {

// The faces of text that has none of its own, and of the formatting marks.
inline constexpr std::u16string_view pszPoliceDefaut = u"Arial";
inline constexpr std::u16string_view pszPoliceMarques = u"Arial Unicode MS";

// The items of one run on one line, which all have one format.
class CBoiteParagraphe final : public CBoite {
 public:
  static constexpr BoxKind kKind = BoxKind::kParagraph;

  // Where an offset lies among the items.
  struct ItemPlace {
    int number = 0;
    int offset = 0;
  };

  explicit CBoiteParagraphe(CBoite* parent) : CBoite(parent) {}
  CBoiteParagraphe(const CBoiteParagraphe&) = default;

  std::span<CLigneTexte> Items() override { return items; }
  const IFormatRunDocx* pGetSource() const override { return source; }
  BoxKind nGetType() const override { return kKind; }
  VisitAnswer nAccepte(IVisiteurBoites& visitor, bool) const override { return visitor.nVisiteParagraphe(*this); }
  std::optional<TextSpan> Positions() const override {
    return TextSpan{nGetPremierCaractere(), nGetNombreCaracteres()};
  }

  // The position of the first character.
  int nGetPremierCaractere() const;
  // The marks that end a box count as one character.
  int nGetNombreCaracteres() const;

  void AjouteMarqueParagraphe(Ref<IFont> font) { AppendMark(LineItemKind::kParagraphMark, std::move(font)); }
  void AjouteMarqueSection(Ref<IFont> font) { AppendMark(LineItemKind::kSectionMark, std::move(font)); }
  // Keep the first `count` items, or those after item `number`. Both work out the width again.
  void GardeElements(int count);
  void RetireElementsDebut(int number);
  void RecalculeLargeur();
  void DefinitTrame(const IOmbrageDocx* run_shading) { shading = FondVersPinceau(run_shading); }

  // Between offsets from the first character and distances from the left edge. An offset past the end gives 0.
  int nIndexSousX(double x) const;
  double dXDeIndex(int character) const;
  // Nothing beyond the last item.
  std::optional<ItemPlace> pclElementAuDecalage(int character) const;

  std::vector<CLigneTexte> items;
  const IFormatRunDocx* source = nullptr;
  // The position of the paragraph, and the offset in it that the offsets of the items count from.
  int32_t paragraph_start = 0;
  int32_t offset = 0;
  // From the top.
  double baseline = 0;
  // Below the baseline.
  double underline_position = 0;
  double underline_thickness = 0;
  // Above the baseline; 0 unless the text is struck through.
  double strike_offset = 0;
  Color text_color = kAutomaticColor;
  Color underline_color = kAutomaticColor;
  Color highlight_color = kAutomaticColor;
  UnderlineStyle underline = UnderlineStyle::kNone;
  VerticalPosition vertical_position = VerticalPosition::kBaseline;
  ShadingBrushes shading;
  // The line, or its stretch before a float, ends with this box: the spaces at its end are not underlined.
  bool ends_line = false;
  // The part of the height that is the paragraph's space after its last line, which no shading or highlight covers.
  double space_below = 0;

 private:
  void AppendMark(LineItemKind kind, Ref<IFont> font);
};

inline CBoiteParagraphe* pclEnParagraphe(CBoite* box) { return BoxAs<CBoiteParagraphe>(box); }
inline const CBoiteParagraphe* pclEnParagraphe(const CBoite* box) { return BoxAs<CBoiteParagraphe>(box); }

}  // namespace kz
