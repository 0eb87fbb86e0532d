#pragma once

#include <cstdint>

#include "component/object/type_handles.h"
#include "wordproc/positions/range.h"
#include "wordproc/types/objects/style_object.h"

namespace kz {

class ICollectionVM;

class CDocument;

// The type DocFragment: a live range of a document, which follows the text through edits. Positions are 1-based: the
// end is the last character, so an empty fragment ends one before its start. It keeps no document alive: once its
// document has been emptied it keeps its numbers and reads no text.
class CDocFragment final : public VmObject<CDocFragment, ghTypeDocFragment> {
 public:
  // Unbound without document, and when the range touches nothing. A negative start counts back from the end, where -1
  // is the last paragraph's mark.
  static Ref<CDocFragment> pclCreeDocFragment(CDocument* document, int32_t start, int32_t length);
  // Over a 0-based stretch; unbound when it touches nothing.
  static Ref<CDocFragment> Over(IContexteDocument& document, TextSpan span);

  // Null while unbound.
  CPlageTexte* Range() const { return range_.get(); }

  int32_t nGetDebut() const;
  // Keeps the end where it is.
  void SetDebut(int32_t start);
  int32_t nGetFin() const;
  void SetFin(int32_t end);
  Ref<CDocStyle> pclGetStyle();
  // What the fragment touches: its elements, its words and its paragraphs. Without range they count 0.
  Ref<ICollectionVM> pclGetElements();
  Ref<ICollectionVM> pclGetFragments();
  Ref<ICollectionVM> pclGetParagraphes();
  // With CR LF between paragraphs.
  CXChaine sGetTexte() const;
  // A step of the document's history.
  void SetTexte(const CXChaine& text);
  bool bGetIndicateur() const { return range_ && range_->IsHighlighted(); }
  void SetIndicateur(bool on);

  // Shares the source's range.
  void CopieVM(const CDocFragment& source);
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CDocFragment::CopieVM>(call, error, source);
  }

 private:
  // The document while the range is in it.
  IContexteDocument* Context() const { return range_ ? range_->Context() : nullptr; }

  Ref<CPlageTexte> range_;
  Ref<CDocStyle> style_;
};

}  // namespace kz
