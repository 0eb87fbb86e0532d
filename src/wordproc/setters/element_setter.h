#pragma once

#include <functional>
#include <type_traits>

#include "docx/tree/handle.h"
#include "foundation/listeners/document_observer.h"
#include "wordproc/context/document_context.h"
#include "wordproc/text/element_anchor.h"

// A setter reads and writes the properties of one place of a document. Its getters take the document's lock. Its
// writes are for commands to call, and answer the record that undoes them, or null when they change nothing.
//
// It keeps nothing alive. It is unbound, and so reads as blank and writes nothing, while its element is out of the tree
// and once the document has been emptied.
namespace kz {

using DocumentObserver = CObservateurDocument<IContexteDocument>;

// Makes a setter for a place that was noted earlier, as the document is now.
template <class Setter>
using SetterLocator = std::function<Ref<Setter>()>;

// What the setters of one element share.
template <class Element, class Base = DocumentObserver>
class ElementSetter : public Base {
 public:
  // Null while unbound. The caller holds the document's lock.
  Element* Target() const { return this->document() ? element_.InTree() : nullptr; }

 protected:
  ElementSetter(IContexteDocument* document, Element* element) : Base(document) {
    const CVerrouDocument lock(document);
    element_ = element;
  }

  // What `read` answers for the element, under the lock.
  template <class Read, class Value = std::invoke_result_t<Read, Element&>>
  Value ReadTarget(Read read, std::type_identity_t<Value> unbound = {}) const {
    const CVerrouDocument lock(this->document());
    Element* element = Target();
    return element ? std::invoke(read, *element) : unbound;
  }

  // For a setter that is made from a document, an element and `more`. Empty while unbound.
  template <class Setter, class Interface = Setter, class... More>
  SetterLocator<Interface> LocatorOf(More... more) const {
    Element* element = Target();
    if (!element) return {};
    IContexteDocument* context = this->document();
    return [context, anchor = ElementAnchor(*context->piGetModele(), *element), more...]() mutable {
      return MakeRef<Setter>(context, static_cast<Element*>(anchor.Find(*context->piGetModele())), more...);
    };
  }

 private:
  NodeHandle<Element> element_;
};

}  // namespace kz
