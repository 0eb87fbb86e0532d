#pragma once

#include "docx/package/part.h"
#include "docx/tree/element.h"
#include "docx/tree/made_up.h"
#include "foundation/drawing/color.h"

namespace kz {

// What is painted behind every page.
class CElementDocxBackground final : public TypedElement<ETypeNoeudDocx::kBackground> {
 public:
  Color Rgb() const;

  ChildRules ChildSchema() const override;
};

// The paragraphs and tables of the document. A mark stands in front of each section, and the properties of the last
// section come at the end.
class CElementDocxBody final : public TypedElement<ETypeNoeudDocx::kBody, CElementDocxConteneur> {
 public:
  ChildRules ChildSchema() const override;
  // One section, with one empty paragraph.
  void vInitialiseDefaut() override;
  // Gives the last section default properties when the file states none. Those stay out of the file until they change:
  // other programs give such a document a page of their own choosing.
  void vFinLecture(CLecteurXmlDocx& reader) override;
  bool vbEcritContenu(CContexteEcritureXml& context) const override { return made_up_.Write(*this, context); }

 private:
  void FinishCopy(const CNoeudDocx& source, CXError& error, IRappelCopieDocx* callback) override;

  MadeUpChildren made_up_;
};

// The main part of a package.
class CPartieDocxDocument final : public TypedPart<ETypeNoeudDocx::kDocumentPart> {
 public:
  using TypedPart::TypedPart;

  // Null when absent.
  CElementDocxBackground* Background() const { return LastChild<CElementDocxBackground>(); }
  CElementDocxBody* Body() const { return LastChild<CElementDocxBody>(); }

  ChildRules ChildSchema() const override;
  void vInitialiseDefaut() override;
};

}  // namespace kz
