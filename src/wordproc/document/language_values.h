#pragma once

#include "foundation/core/ref.h"

// What the document functions need of the language's document values, which live above this layer.
namespace kz {

class CPlageTexte;
class IContexteDocument;
class IParagrapheDocx;
class IParagraphItem;

// A DocParagraphe value.
class IParagraphHolder : public virtual Counted {
 public:
  // Both null while it is bound to no paragraph. The document's lock guards the paragraph.
  virtual IContexteDocument* ParagraphDocument() = 0;
  virtual IParagrapheDocx* BoundParagraph() = 0;
};

// A DocElément value.
class IElementHolder : public virtual Counted {
 public:
  // Null for an element of no document. Its lock guards the item.
  virtual IContexteDocument* ElementDocument() = 0;
  // Null when it stands for nothing.
  virtual IParagraphItem* BoundItem() = 0;
};

// A DocFragment value.
class IFragmentHolder : public virtual Counted {
 public:
  // Binds it to that live range, which it then keeps.
  virtual void BindRange(CPlageTexte& range) = 0;
};

}  // namespace kz
