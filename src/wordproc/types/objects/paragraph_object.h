#pragma once

#include <cstdint>

#include "component/object/type_handles.h"
#include "wordproc/setters/list_level.h"
#include "wordproc/types/objects/doc_object.h"
#include "wordproc/types/objects/layout_object.h"
#include "wordproc/types/objects/section_object.h"
#include "wordproc/types/objects/style_object.h"

namespace kz {

class ICollectionVM;

// The type DocParagrapheNumérotation: the list level of a paragraph, from 1; 0 outside a list. A write is a step of
// the document's history; it moves a list item to another level and never makes a plain paragraph one.
class CDocParagrapheNumerotation final : public VmObject<CDocParagrapheNumerotation, ghTypeDocParagrapheNumerotation> {
 public:
  static Ref<CDocParagrapheNumerotation> pclCreeDocParagrapheNumerotation() {
    return MakeRef<CDocParagrapheNumerotation>();
  }

  void Lie(IContexteDocument* document, IParagrapheDocx* paragraph);

  int32_t nGetNiveau() const;
  void SetNiveau(int32_t level);

  // Gives this paragraph the source's level, in one step; it does not bind to the source.
  void CopieVM(const CDocParagrapheNumerotation& source);
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CDocParagrapheNumerotation::CopieVM>(call, error, source);
  }

 private:
  IContexteDocument* Document() const { return target_ ? target_->document() : nullptr; }
  const CAccesNumerotation* Bound() const { return Document() ? target_.get() : nullptr; }

  Ref<CAccesNumerotation> target_;
};

// The type DocParagraphe: one paragraph, as a collection found it. Its start and end are a snapshot, and writing them
// changes only this object. It reads as unbound once its paragraph has left the document.
class CDocParagraphe final : public VmObject<CDocParagraphe, ghTypeDocParagraphe, CDocObjetVM> {
 public:
  static Ref<CDocParagraphe> pclCreeDocParagraphe() { return MakeRef<CDocParagraphe>(); }

  void Lie(IContexteDocument* document, const ParagraphReference& reference);

  // Null while unbound, and once the paragraph has left the tree.
  CElementDocxP* Node() const { return Document() ? reference_.Node() : nullptr; }
  const ParagraphReference& Reference() const { return reference_; }

  // 1-based; the end is the position of the mark.
  int32_t nGetDebut() const { return reference_.start + 1; }
  void SetDebut(int32_t start) { reference_.start = start - 1; }
  int32_t nGetFin() const { return reference_.end + 1; }
  void SetFin(int32_t end) { reference_.end = end - 1; }

  // The format of the paragraph's mark.
  Ref<CDocStyle> pclGetStyle();
  Ref<CDocMiseEnPage> pclGetMiseEnPage();
  Ref<CDocParagrapheNumerotation> pclGetNumerotation();
  // The kind of the section break before and after the paragraph: 0 none, 1 new page, 2 even page, 3 odd page,
  // 4 continuous.
  int32_t nGetSautAvant() const;
  int32_t nGetSautApres() const;
  // A new one for the section that holds the paragraph; unbound when there is none.
  Ref<CDocSection> pclGetSection() const;
  // Its elements, as they are now.
  Ref<ICollectionVM> pclGetElements();

  void CopieVM(const CDocParagraphe& source);
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CDocParagraphe::CopieVM>(call, error, source);
  }

 private:
  void OnDetach() override { reference_ = {}; }
  void DropViews();

  ParagraphReference reference_;
  Ref<CDocStyle> style_;
  Ref<CDocMiseEnPage> layout_;
  Ref<CDocParagrapheNumerotation> numbering_;
};

}  // namespace kz
