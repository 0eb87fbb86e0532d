#pragma once

#include "docx/tree/ordered_element.h"

namespace kz {

// The properties that apply where no style states any. What a file leaves out is completed as it is read, so a
// resolution always finds an rPr and a pPr here.
class CElementDocxDocDefaults final : public TypedElement<ETypeNoeudDocx::kDocDefaults, OrderedElement> {
 public:
  ChildRules ChildSchema() const override;
  // Gives the halves that are missing the content of a new document.
  void vInitialiseDefaut() override;
  void vFinLecture(CLecteurXmlDocx& reader) override;
};

class CElementDocxRPrDefault final : public TypedElement<ETypeNoeudDocx::kRPrDefault> {
 public:
  ChildRules ChildSchema() const override;
  void vInitialiseDefaut() override;
  // A missing rPr becomes that of a new document.
  void vFinLecture(CLecteurXmlDocx& reader) override;
};

class CElementDocxPPrDefault final : public TypedElement<ETypeNoeudDocx::kPPrDefault> {
 public:
  ChildRules ChildSchema() const override;
  void vInitialiseDefaut() override;
  // A missing pPr becomes an empty one.
  void vFinLecture(CLecteurXmlDocx& reader) override;
};

}  // namespace kz
