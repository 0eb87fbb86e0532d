#pragma once

#include "docx/tree/made_up.h"
#include "docx/tree/ordered_element.h"

namespace kz {

// An element that completes, as it is read, what a file leaves out of the document defaults. What it makes up stays
// out of the file until it changes.
template <ETypeNoeudDocx kType, class Base = CElementDocx>
class CompletedDefaults : public TypedElement<kType, Base> {
 public:
  bool vbEcritContenu(CContexteEcritureXml& context) const override { return made_up_.Write(*this, context); }

 protected:
  void MadeUp(const CElementDocx& child) { made_up_.Note(child); }
  void FinishCopy(const CNoeudDocx& source, CXError&, IRappelCopieDocx*) override {
    made_up_ = static_cast<const CompletedDefaults&>(source).made_up_.For(source, *this);
  }

 private:
  MadeUpChildren made_up_;
};

// The properties that apply where no style states any. What a file leaves out is completed as it is read, so a
// resolution always finds an rPr and a pPr here.
class CElementDocxDocDefaults final : public CompletedDefaults<ETypeNoeudDocx::kDocDefaults, OrderedElement> {
 public:
  ChildRules ChildSchema() const override;
  // Gives the halves that are missing the content of a new document.
  void vInitialiseDefaut() override;
  void vFinLecture(CLecteurXmlDocx& reader) override;
};

class CElementDocxRPrDefault final : public CompletedDefaults<ETypeNoeudDocx::kRPrDefault> {
 public:
  ChildRules ChildSchema() const override;
  void vInitialiseDefaut() override;
  // A missing rPr becomes that of a new document.
  void vFinLecture(CLecteurXmlDocx& reader) override;
};

class CElementDocxPPrDefault final : public CompletedDefaults<ETypeNoeudDocx::kPPrDefault> {
 public:
  ChildRules ChildSchema() const override;
  void vInitialiseDefaut() override;
  // A missing pPr becomes an empty one.
  void vFinLecture(CLecteurXmlDocx& reader) override;
};

}  // namespace kz
