#pragma once

#include <cstdint>

#include "docx/codecs/enumerations.h"
#include "docx/properties/border.h"
#include "docx/properties/element_format.h"
#include "docx/properties/shading.h"

// The formats of a table, a row and a cell. A derived class has only the element left to give. Lengths are in
// micrometres, and a border or shading that is not there is null.
namespace kz {

// What the table states, or else its style.
class IFormatTableauDocx {
 public:
  int vnGetCode() const { return 1; }
  IBordureDocx* vpiGetBordure(BorderSide side) const;
  IOmbrageDocx* vpiGetOmbrage() const;
  virtual CElementDocx* vpclGetElement() const = 0;

 protected:
  ~IFormatTableauDocx() = default;
};

class IFormatLigneDocx {
 public:
  int vnGetCode() const { return 1; }
  // Never kUnset.
  HeightRule vnGetRegleHauteur() const;
  int32_t vnGetHauteur() const;
  virtual CElementDocx* vpclGetElement() const = 0;

 protected:
  ~IFormatLigneDocx() = default;
};

class IFormatCelluleDocx {
 public:
  int vnGetCode() const { return 1; }
  // One stored width, as a length and as a percentage. The type says which it is.
  TableWidthType vnGetTypeLargeur() const;
  int32_t vnGetLargeur() const;
  double vdGetLargeurPourcent() const;
  IBordureDocx* vpiGetBordure(BorderSide side) const;
  IOmbrageDocx* vpiGetOmbrage() const;
  virtual CElementDocx* vpclGetElement() const = 0;

 protected:
  ~IFormatCelluleDocx() = default;
};

template <class Element>
using TableFormatOf = ElementFormat<Element, IFormatTableauDocx>;
template <class Element>
using RowFormatOf = ElementFormat<Element, IFormatLigneDocx>;
template <class Element>
using CellFormatOf = ElementFormat<Element, IFormatCelluleDocx>;

}  // namespace kz
