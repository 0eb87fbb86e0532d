#pragma once

#include <initializer_list>
#include <string_view>

#include "docx/tree/element.h"
#include "foundation/undo/undo_record.h"

// Undo records that put a piece of the tree back exactly as it is now. Take one before the change. A record whose node
// has been destroyed meanwhile does nothing. An element that has to be made anew takes over the handles to the old one.
namespace kz {

// The node's children of those names, at their places, or their absence. A child that is still there keeps its
// identity, so pointers and handles to it stay good; the other children are not touched.
Ref<IAnnulation> SaveChildren(CNoeudDocx& node, std::initializer_list<std::string_view> names);

// The element's name, attributes and whole content. It keeps its identity, as does every descendant that is still at
// its place. Not for elements with state beyond what CElementDocx and TextElement keep.
Ref<IAnnulation> SaveElement(CElementDocx& element);

}  // namespace kz
