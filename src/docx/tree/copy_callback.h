#pragma once

namespace kz {

class CDocumentDocx;
class CElementDocx;
class CNoeudDocx;
class CPartieDocx;

// Follows the copy of a document and chooses what goes into it. Left as it is, it copies everything.
class IRappelCopieDocx {
 public:
  virtual ~IRappelCopieDocx() = default;

  virtual void DebutCopie(CDocumentDocx& /*source*/) {}
  virtual void FinCopie(CDocumentDocx& /*source*/, CDocumentDocx& /*copy*/) {}
  virtual bool bPeutCopierElement(CNoeudDocx* /*new_parent*/, CElementDocx& /*element*/) { return true; }
  // The copy is complete, and its parent does not hold it yet.
  virtual void ElementCopie(CNoeudDocx* /*new_parent*/, CElementDocx& /*source*/, CElementDocx& /*copy*/) {}
  virtual bool bPeutCopierPartie(CDocumentDocx& /*new_document*/, CPartieDocx& /*part*/) { return true; }
  virtual void PartieCopiee(CDocumentDocx& /*new_document*/, CPartieDocx& /*source*/, CPartieDocx& /*copy*/) {}
};

}  // namespace kz
