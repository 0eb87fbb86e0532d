#pragma once

#include <cstdint>
#include <vector>

#include "docx/properties/border.h"
#include "docx/properties/element_format.h"
#include "docx/properties/numbering_reference.h"
#include "docx/properties/paragraph_enumerations.h"
#include "docx/properties/shading.h"
#include "docx/properties/tab_stops.h"

namespace kz {

class CCadre;

// The format of a paragraph, which is all that a derived class has left to give. Lengths are in micrometres.
//
// A getter answers the value in force, wherever it comes from: what it lends may belong to a style. A setter writes the
// paragraph's own properties, and does nothing while it has none.
class IFormatParagrapheDocx {
 public:
  int vnGetCode() const { return 3; }

  // Indents: left, first line (negative when it hangs) and right.
  int32_t vnGetRetraitGauche() const;
  void vSetRetraitGauche(int32_t indent);
  int32_t vnGetRetraitPremiereLigne() const;
  void vSetRetraitPremiereLigne(int32_t indent);
  int32_t vnGetRetraitDroit() const;
  void vSetRetraitDroit(int32_t indent);

  // Space before and after, and line spacing, each inherited on its own. A line spacing goes with its rule.
  int32_t vnGetEspaceAvant() const;
  void vSetEspaceAvant(int32_t space);
  int32_t vnGetEspaceApres() const;
  void vSetEspaceApres(int32_t space);
  bool vbGetEspaceAvantAuto() const;
  bool vbGetEspaceApresAuto() const;
  LineRule vnGetRegleInterligne() const;
  void vSetRegleInterligne(LineRule rule);
  // One stored value, as a length and as a number of lines. The rule says which it is.
  int32_t vnGetInterligne() const;
  void vSetInterligne(int32_t height);
  float vfGetInterligneMultiple() const;
  void vSetInterligneMultiple(float lines);

  ParagraphAlignment vnGetAlignement() const;
  void vSetAlignement(ParagraphAlignment alignment);

  // The stops of the nearest element that has any, in their order: those that an edit by index reaches.
  int32_t vnGetNbTabulations() const;
  // These answer null for what is not there.
  ITabulationDocx* vpiGetTabulation(int32_t index) const;
  IBordureDocx* vpiGetBordure(BorderSide side) const;
  IOmbrageDocx* vpiGetOmbrage() const;
  // The stops that tabs go to: those of every element of the chain, merged as ResolveTabStops says, by position.
  std::vector<const ITabulationDocx*> TabStopsInForce() const;

  // Whether the paragraph itself states indents, spacing and an alignment. Clearing one removes its values.
  bool vbAUnRetrait() const;
  void vSetAUnRetrait(bool stated);
  bool vbAUnEspacement() const;
  void vSetAUnEspacement(bool stated);
  bool vbAUnAlignement() const;
  void vSetAUnAlignement(bool stated);

  // Whether the paragraph starts a page.
  bool vbGetSautPageAvant() const;
  // Sets each side for which the frame has a line. A null frame changes nothing.
  void vSetBorduresDepuisCadre(const CCadre* frame);
  // Whether the paragraph has a shading of its own. A new one is blank.
  bool vbAUnOmbrage() const;
  void vSetOmbrage(bool present);

  INumerotationDocx* vpiGetNumerotation() const;
  // Gives the paragraph properties of its own when it has none. A list that the document lacks leaves it unnumbered,
  // and so does taking it out of its list, even one that its style gives it.
  void vSetNumerotation(bool numbered, int32_t num_id, int32_t level);

  // The paragraph.
  virtual CElementDocx* vpclGetElement() const = 0;

 protected:
  ~IFormatParagrapheDocx() = default;
};

template <class Element>
using ParagraphFormatOf = ElementFormat<Element, IFormatParagrapheDocx>;

}  // namespace kz
