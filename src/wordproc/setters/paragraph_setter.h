#pragma once

#include <cstdint>
#include <string_view>

#include "docx/text/paragraph.h"
#include "wordproc/setters/border_lines.h"
#include "wordproc/setters/element_setter.h"

namespace kz {

// To call before one child of the paragraph's own properties changes, such as "ind". It creates those properties if
// need be, and answers the record that puts them back exactly as they were stored.
Ref<IAnnulation> PrepareParagraphWrite(IParagrapheDocx& paragraph, std::string_view element);

// The layout of one paragraph. It reads the values in force, and writes the paragraph's own properties, unless the
// value is in force already. Lengths are in micrometres. Unbound, every value reads as 0.
class CModificateurFormat final : public ElementSetter<CElementDocxP> {
 public:
  CModificateurFormat(IContexteDocument* document, IParagrapheDocx* paragraph)
      : ElementSetter(document, static_cast<CElementDocxP*>(paragraph)) {}

  // Indents: left, first line (negative when it hangs) and right.
  int32_t vnGetRetraitGauche() const;
  Ref<IAnnulation> vpiSetRetraitGauche(int32_t indent);
  int32_t vnGetRetraitPremiereLigne() const;
  Ref<IAnnulation> vpiSetRetraitPremiereLigne(int32_t indent);
  int32_t vnGetRetraitDroit() const;
  Ref<IAnnulation> vpiSetRetraitDroit(int32_t indent);

  // The space before and after. Here and for the line spacing, a negative value is ignored.
  int32_t vnGetEspaceAvant() const;
  Ref<IAnnulation> vpiSetEspaceAvant(int32_t space);
  int32_t vnGetEspaceApres() const;
  Ref<IAnnulation> vpiSetEspaceApres(int32_t space);
  // The rule of the line spacing. Changing it does not convert the stored spacing.
  LineRule vnGetRegleInterligne() const;
  Ref<IAnnulation> vpiSetRegleInterligne(LineRule rule);
  // Under the automatic rule, it counts thousandths of a line.
  int32_t vnGetInterligne() const;
  Ref<IAnnulation> vpiSetInterligne(int32_t spacing);

  ParagraphAlignment vnGetAlignement() const;
  Ref<IAnnulation> vpiSetAlignement(ParagraphAlignment alignment);

  // Copies the borders into a frame, whose lines may tell it so. Unbound, it leaves the frame alone.
  void vLitBordures(CCadre& frame) const;
  // Counts as a change even when no side differs.
  Ref<IAnnulation> vpiSetBordures(const BorderLines& lines);

  // Copies the colour of the shading's pattern, if there is a shading, into a background, which may be null.
  void vLitFond(IFondHote* background) const;
  // Only gives the paragraph properties of its own, and always counts as a change.
  Ref<IAnnulation> vpiSetFond(IFondHote* background);
  // The fill of the shading; kNoColor without one, and when unbound.
  Color vGetCouleurFond() const;
  Ref<IAnnulation> vpiSetCouleurFond(Color fill);

  // The number of tab stops in force; -1 when unbound.
  int32_t TabStopCount() const;

  SetterLocator<CModificateurFormat> Locator() const { return LocatorOf<CModificateurFormat>(); }
};

}  // namespace kz
