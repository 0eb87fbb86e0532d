#pragma once

namespace kz {

class CDocumentDocx;
class CElementDocx;
class IBlocTableauDocx;
class ICaractereChampDocx;
class IChampSimpleDocx;
class IContenuRunDocx;
class IGeometrieSectionDocx;
class IInstructionChampDocx;
class ILienHypertexteDocx;
class ILigneDocx;
class IParagrapheDocx;
class IPlacementImageDocx;
class IReferenceEnTetePiedDocx;
class IRelationCibleDocx;

// What a visitor wants after it has seen a node.
enum class WalkStep {
  kEnter = 0,  // Go into the node's content.
  kNext = 1,   // Go on without entering it.
  kStop = 2,   // End the whole walk.
};

// What the elements call as a walk meets them. Left as it is, it enters everything but tables.
class IVisiteurNoeudsDocx {
 public:
  virtual WalkStep OnDocument(CDocumentDocx&) { return WalkStep::kEnter; }
  virtual WalkStep OnHeaderFooter(IReferenceEnTetePiedDocx&) { return WalkStep::kEnter; }
  virtual WalkStep OnParagraph(IParagrapheDocx&) { return WalkStep::kEnter; }
  virtual WalkStep OnRunContent(IContenuRunDocx&) { return WalkStep::kEnter; }
  virtual WalkStep OnSection(IGeometrieSectionDocx&) { return WalkStep::kEnter; }
  virtual WalkStep OnHyperlink(ILienHypertexteDocx&) { return WalkStep::kEnter; }
  virtual WalkStep OnPicture(IPlacementImageDocx&) { return WalkStep::kEnter; }
  virtual WalkStep OnFieldCharacter(ICaractereChampDocx&) { return WalkStep::kEnter; }
  virtual WalkStep OnSimpleField(IChampSimpleDocx&) { return WalkStep::kEnter; }
  virtual WalkStep OnFieldInstruction(IInstructionChampDocx&) { return WalkStep::kEnter; }
  virtual WalkStep OnTable(IBlocTableauDocx&) { return WalkStep::kNext; }
  virtual WalkStep OnRow(ILigneDocx&) { return WalkStep::kNext; }
  virtual WalkStep OnRowEnd(ILigneDocx&) { return WalkStep::kNext; }
  virtual WalkStep OnCell(IBlocTableauDocx&) { return WalkStep::kNext; }

 protected:
  ~IVisiteurNoeudsDocx() = default;
};

// Is offered whatever refers to an image through a relationship.
class IRelationshipVisitor {
 public:
  virtual WalkStep OnPicture(IRelationCibleDocx& holder) = 0;

 protected:
  ~IRelationshipVisitor() = default;
};

// Run content, a picture or a hyperlink. Each answers itself to one of the three questions.
class IParagraphItem {
 public:
  virtual IContenuRunDocx* vpiGetContenuRun() { return nullptr; }
  virtual IPlacementImageDocx* vpiGetPlacementImage() { return nullptr; }
  virtual ILienHypertexteDocx* vpiGetLienHypertexte() { return nullptr; }
  // The element behind the item.
  virtual CElementDocx& Element() = 0;

 protected:
  ~IParagraphItem() = default;
};

}  // namespace kz
