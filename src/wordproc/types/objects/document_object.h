#pragma once

#include <vector>

#include "component/object/type_handles.h"
#include "component/value/value.h"
#include "docx/sections/section_geometry.h"
#include "wordproc/document/document.h"
#include "wordproc/types/objects/section_object.h"
#include "wordproc/types/objects/style_object.h"

namespace kz {

class ICollectionVM;

// The paragraphs of a story as they were at one revision of its tree.
struct ParagraphTable final : Counted {
  std::vector<ParagraphReference> paragraphs;
};

// The type Document: a value that holds a document of its own, or shares one with a control.
class CDocument final : public VmObject<CDocument, ghTypeDocument>, public IDocumentHolder {
 public:
  // Around that document, which may be null.
  explicit CDocument(Ref<IDocumentTexte> document);
  // Around a new document with an empty package; null when none can be made.
  static Ref<CDocument> pclCreeDocument();

  Ref<IDocumentTexte> piGetDocumentInterne() override { return document_; }
  // The document interface, lent; null without a document.
  Counted* piContenu() override { return document_.get(); }
  // Null when the value has none.
  CDocumentTexte* Internal() const { return document_ ? document_->vpclGetDocument() : nullptr; }

  // A style that stays unbound.
  Ref<CDocStyle> pclGetStyle();
  // A record of the file's name and of what saves the package into bytes.
  CXValeur pclGetPropriete112() const;
  // Loads a path, a text, the bytes of a package, or another Document. The failure stays in the error.
  void SetPropriete112(const CXBlocParametres* call, CXError* error, const CXValeur& value);
  // The path of the document's file; empty without one.
  CXChaine sGetPropriete113() const;
  // Whether the document has changed since it was loaded or last saved; false without model.
  bool bGetPropriete114() const;
  // Whether the package was read from a file that has entries; also true without model.
  bool bGetPropriete115() const;
  // Reads the first section and writes them all; null without one.
  Ref<CDocSection> pclGetSection() const;
  // Its paragraphs, as they are now.
  Ref<ICollectionVM> pclGetParagraphes();

  bool bCharge(IFournisseurFichiersHote* provider, const CXValeur& value, CXError* error);

  // The paragraphs of the body, shared until its tree changes.
  Ref<const ParagraphTable> Paragraphs();

  // Takes a copy of the source's content; the history starts anew. A failure changes nothing.
  void CopieVM(const CDocument& source);
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CDocument::CopieVM>(call, error, source);
  }

 private:
  CDocumentTexte* EnsureInternal();

  Ref<IDocumentTexte> document_;
  Ref<CDocStyle> style_;
  Ref<const ParagraphTable> paragraphs_;
  uint64_t paragraphs_revision_ = 0;
};

}  // namespace kz
