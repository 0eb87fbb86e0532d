#pragma once

#include <cstdint>

#include "docx/codecs/units.h"
#include "docx/properties/element_format.h"
#include "docx/properties/run_enumerations.h"
#include "docx/properties/shading.h"
#include "foundation/text/string.h"

namespace kz {

// What the getters of a format answer.
struct RunValues {
  CXChaine font;
  double size;
  bool bold;
  bool italic;
  bool capitals;
  bool small_capitals;
  UnderlineStyle underline;
  Color underline_color;
  Color color;
  Color highlight;
  VerticalPosition vertical_position;
  bool strike;
  CXChaine language;
  const IOmbrageDocx* shading;
};

// The format of some characters. Sizes are in points.
class IFormatRunDocx {
 public:
  int vnGetCode() const { return 1; }
  // The font's name and size.
  virtual CXChaine vsGetPolice() const = 0;
  virtual void vSetPolice(const CXChaine& name) = 0;
  virtual double vdGetTaille() const = 0;
  virtual void vSetTaille(double points) = 0;
  // The size that would be stored.
  double vdArrondiTaille(double points) const { return RoundFontSize(points); }
  // Bold, italic, capitals, small capitals.
  virtual bool vbGetGras() const = 0;
  virtual void vSetGras(bool on) = 0;
  virtual bool vbGetItalique() const = 0;
  virtual void vSetItalique(bool on) = 0;
  virtual bool vbGetMajuscules() const = 0;
  virtual void vSetMajuscules(bool on) = 0;
  virtual bool vbGetPetitesMajuscules() const = 0;
  virtual void vSetPetitesMajuscules(bool on) = 0;
  // The underline and its colour.
  virtual UnderlineStyle vnGetSoulignement() const = 0;
  virtual void vSetSoulignement(UnderlineStyle style) = 0;
  virtual Color vnGetCouleurSoulignement() const = 0;
  virtual void vSetCouleurSoulignement(Color color) = 0;
  virtual Color vnGetCouleur() const = 0;
  virtual void vSetCouleur(Color color) = 0;
  // The highlight, or kNoColor. A document knows sixteen, and stores any other as none.
  virtual Color vnGetSurlignage() const = 0;
  virtual void vSetSurlignage(Color color) = 0;
  virtual VerticalPosition vnGetPositionVerticale() const = 0;
  virtual void vSetPositionVerticale(VerticalPosition position) = 0;
  // Struck through.
  virtual bool vbGetBarre() const = 0;
  virtual void vSetBarre(bool on) = 0;
  // The language tag.
  virtual CXChaine vsGetLangue() const = 0;
  virtual void vCopieFormat(const IFormatRunDocx& source) = 0;
  virtual bool vbFormatEgal(const IFormatRunDocx& other) const = 0;
  // Null when there is no shading. It may be a style's, so it is only to be read.
  virtual const IOmbrageDocx* vpiGetOmbrage() const = 0;
  // The element that has this format; null for a format that stands alone.
  virtual CElementDocx* vpclGetElement() const = 0;

  // Everything at once, which for a format of the tree is several times faster than one value at a time.
  virtual RunValues Values() const;

 protected:
  ~IFormatRunDocx() = default;
};

// The format of an element of the tree, which is all that a derived class has left to give. A getter answers the value
// in force, wherever it comes from. A setter writes the element's own properties, and does nothing while it has none.
class ResolvedRunFormat : public IFormatRunDocx {
 public:
  CXChaine vsGetPolice() const final;
  void vSetPolice(const CXChaine& name) final;
  double vdGetTaille() const final;
  void vSetTaille(double points) final;
  bool vbGetGras() const final;
  void vSetGras(bool on) final;
  bool vbGetItalique() const final;
  void vSetItalique(bool on) final;
  bool vbGetMajuscules() const final;
  void vSetMajuscules(bool on) final;
  bool vbGetPetitesMajuscules() const final;
  void vSetPetitesMajuscules(bool on) final;
  UnderlineStyle vnGetSoulignement() const final;
  void vSetSoulignement(UnderlineStyle style) final;
  Color vnGetCouleurSoulignement() const final;
  // The underline in force stays, also when it is inherited.
  void vSetCouleurSoulignement(Color color) final;
  Color vnGetCouleur() const final;
  void vSetCouleur(Color color) final;
  Color vnGetSurlignage() const final;
  void vSetSurlignage(Color color) final;
  VerticalPosition vnGetPositionVerticale() const final;
  void vSetPositionVerticale(VerticalPosition position) final;
  bool vbGetBarre() const final;
  void vSetBarre(bool on) final;
  CXChaine vsGetLangue() const final;
  // Sets each value that differs from the one in force. The language and the shading are not copied.
  void vCopieFormat(const IFormatRunDocx& source) final;
  // Compares the values in force, and the shading. False while the element has no properties of its own.
  bool vbFormatEgal(const IFormatRunDocx& other) const final;
  const IOmbrageDocx* vpiGetOmbrage() const final;
  RunValues Values() const final;

 protected:
  ~ResolvedRunFormat() = default;
};

template <class Element>
using RunFormatOf = ElementFormat<Element, ResolvedRunFormat>;

}  // namespace kz
