#pragma once

#include <cstdint>
#include <optional>

#include "component/object/object_base.h"
#include "docx/text/paragraph.h"
#include "docx/tree/handle.h"
#include "foundation/errors/error_ids.h"
#include "foundation/listeners/listener_list.h"
#include "wordproc/context/document_context.h"

namespace kz {

// The layer of the language objects that point at nodes of a document: paragraphs and elements. It keeps neither the
// document nor itself alive: when the document is emptied or destroyed, the object forgets it and all it pointed at,
// and from then on reads as unbound and writes nothing. The objects that hold a setter need no such layer, since the
// setter leaves the document by itself.
class CDocObjetVM : public CXObjetBase {
 public:
  // Null while unbound.
  IContexteDocument* Document() const { return document_; }

 protected:
  CDocObjetVM() = default;

  // Binds to the document, which may be null, in place of any other. The object sets its target itself.
  void AttacheDocument(IContexteDocument* document);
  // Forgets the document, then runs OnDetach.
  void DetacheDocument();
  // What the object lets go of besides the document. It may release objects of the same document.
  virtual void OnDetach() {}

 private:
  IContexteDocument* document_ = nullptr;
  Subscription subscription_;
};

// Where a paragraph lies, as a collection found it. The positions are a snapshot that edits do not update.
struct ParagraphReference {
  NodeHandle<CElementDocxP> paragraph;
  int start = 0;
  // The position of the mark.
  int end = 0;

  // Null once the paragraph has left the tree.
  CElementDocxP* Node() const { return paragraph.InTree(); }
};

// Raises the error on the host's object of a getter's result, which the getter answers all the same.
void ReportOnResult(CXObjetBase& result, const CXBlocParametres* call, ErrorId id);

// Lengths cross as millimetres and are kept in micrometres, rounded half up. What does not fit, NaN included, is no
// length.
std::optional<int32_t> Micrometres(double millimetres);
inline double Millimetres(int32_t micrometres) { return micrometres / 1000.0; }

}  // namespace kz
