#pragma once

#include <cstdint>

#include "docx/properties/border.h"
#include "docx/tree/story.h"
#include "foundation/sections/page_setup.h"

namespace kz {

// In micrometres. `header` and `footer` are distances from the edge of the page.
struct PageMargins {
  int32_t top = 0;
  int32_t left = 0;
  int32_t bottom = 0;
  int32_t right = 0;
  int32_t header = 0;
  int32_t footer = 0;
  int32_t gutter = 0;
  bool operator==(const PageMargins&) const = default;
};

// Which of a section's pages a header or footer is wanted for.
enum class PageKind : int32_t { kFirst = 0, kEven = 1, kOther = 2 };

// What the pages of one section look like. A section that states no size or no margins has those of a new document,
// and a setter states them first. A length that cannot be negative is stored as 0 when it is.
class IGeometrieSectionDocx : public IPageSetup {
 public:
  int vnGetCode() const { return 1; }

  virtual PageMargins GetAllMargins() const = 0;
  virtual void SetAllMargins(const PageMargins& margins) = 0;
  // The border of one side, from kTop to kRight; null when there is none.
  virtual IBordureDocx* vpiGetBordure(BorderSide side) const = 0;

  // The header or footer of a kind of page. A section that names none for it continues that of the section before;
  // null when there is none.
  virtual IReferenceEnTetePiedDocx* vpiGetEntete(PageKind page) const = 0;
  virtual IReferenceEnTetePiedDocx* vpiGetPied(PageKind page) const = 0;

  // The sectPr element.
  virtual CElementDocx& Element() = 0;

 protected:
  ~IGeometrieSectionDocx() = default;
};

}  // namespace kz
