#pragma once

#include "docx/tree/element.h"

namespace kz {

// An element whose children are put in the order of its schema once they are read.
class OrderedElement : public CElementDocx {
 public:
  using CElementDocx::CElementDocx;

  void vFinLecture(CLecteurXmlDocx&) override { SortChildren(); }
};

}  // namespace kz
