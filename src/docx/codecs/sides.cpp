/*
 * Keeps the two spellings of a side apart by asking the root of the element's part whether it is
 * strict.
 */
#include "docx/codecs/sides.h"

#include "docx/tree/xml_root.h"

namespace kz {
namespace {

struct SideNames {
  std::string_view transitional;
  std::string_view strict;
};

constexpr SideNames kSides[] = {{"left", "start"}, {"right", "end"}};
constexpr AttributeRule kSide{Wml("val"), Utf8Codec{}};

}  // namespace

// Climbs to the nearest part; a node outside a part counts as not strict.
bool IsInStrictPart(const CNoeudDocx& node) {
  const CNoeudDocx* top = &node;
  while (top && !IsPartType(top->vnGetType())) top = top->Parent();
  return top && static_cast<const XmlRoot*>(top)->IsStrict();
}

void RespellSide(CNoeudDocx& element) {
  const std::string_view value = element.Get(kSide);
  for (const SideNames& side : kSides) {
    if (value != side.transitional && value != side.strict) continue;
    const std::string_view wanted = IsInStrictPart(element) ? side.strict : side.transitional;
    // In a strict part "left" becomes "start", while "start" is not written again.
    if (value != wanted) element.Set(kSide, wanted);
    return;
  }
}

}  // namespace kz
