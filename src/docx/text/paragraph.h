#pragma once

#include "docx/properties/paragraph_format.h"
#include "docx/properties/run_format.h"
#include "docx/tree/element.h"

namespace kz {

class CConstructeurParagrapheDocx;

// A paragraph, as visitors and editors see it.
class IParagrapheDocx {
 public:
  // Offers the paragraph itself, then its content when the visitor wants to enter.
  virtual WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) = 0;
  // Offers the content alone.
  virtual WalkStep VisitContent(IVisiteurNoeudsDocx& visitor) = 0;
  // The edits of this paragraph's content. It is defined with them.
  CConstructeurParagrapheDocx vpclGetConstructeur();
  // The format of the paragraph mark, and that of the paragraph. Neither is ever null.
  virtual IFormatRunDocx* vpiGetFormatRun() = 0;
  virtual IFormatParagrapheDocx* vpiGetFormatParagraphe() = 0;
  virtual CElementDocx& Element() = 0;

 protected:
  ~IParagrapheDocx() = default;
};

class CElementDocxP final : public TypedElement<ETypeNoeudDocx::kP, CElementDocxConteneur>,
                            public IParagrapheDocx,
                            public ParagraphFormatOf<CElementDocxP>,
                            public RunFormatOf<CElementDocxP> {
 public:
  static CElementDocxP& Of(IParagrapheDocx& paragraph) { return static_cast<CElementDocxP&>(paragraph); }

  // The sectPr of the section that this paragraph ends, or null.
  CElementDocx* SectionBreak() const;
  // Whether the paragraph holds a section break and no content at all. Visitors do not see such a one.
  bool IsBareSectionBreak() const;

  WalkStep vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override;
  WalkStep VisitContent(IVisiteurNoeudsDocx& visitor) override;
  IFormatRunDocx* vpiGetFormatRun() override { return this; }
  IFormatParagrapheDocx* vpiGetFormatParagraphe() override { return this; }
  CElementDocx& Element() override { return *this; }

  ChildRules ChildSchema() const override;
};

// The paragraph that the node is, or lies in; null when there is none.
inline IParagrapheDocx* ParagraphOf(const CNoeudDocx& node) { return node.Ancestor<CElementDocxP>(); }

// The first run content of a paragraph, in a hyperlink or simple field too, past any picture; null when there is none.
IContenuRunDocx* FirstRunContentOf(IParagrapheDocx& paragraph);

}  // namespace kz
