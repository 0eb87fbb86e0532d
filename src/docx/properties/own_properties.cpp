#include "docx/properties/own_properties.h"

#include "docx/properties/resolution.h"
#include "docx/tree/snapshot.h"

namespace kz {

using enum ETypeNoeudDocx;

CElementDocxPPr* OwnParagraphProperties(const CElementDocx& paragraph) {
  return paragraph.FirstChild<CElementDocxPPr>();
}

CElementDocxPPr& EnsureParagraphProperties(CElementDocx& paragraph) {
  if (CElementDocxPPr* own = OwnParagraphProperties(paragraph)) return *own;
  return *paragraph.Enfants().Insere(paragraph.MakeChild("pPr"), 0).As<CElementDocxPPr>();
}

CElementDocxRPr* OwnRunProperties(const CElementDocx& element) {
  const ETypeNoeudDocx type = element.vnGetType();
  if (type == kP || type == kNumPr) {
    const CNoeudDocx* paragraph = element.Ancestor(kP);
    const CElementDocx* properties = paragraph ? paragraph->FirstChild(kPPr) : nullptr;
    return properties ? properties->LastChild<CElementDocxRPr>() : nullptr;
  }
  const CNoeudDocx* run = IsRunContent(type) ? element.Parent() : &element;
  return run && run->vnGetType() == kR ? run->FirstChild<CElementDocxRPr>() : nullptr;
}

Ref<IAnnulation> SaveParagraphProperties(const CElementDocx& paragraph, std::initializer_list<std::string_view> names) {
  CElementDocxPPr* own = OwnParagraphProperties(paragraph);
  return own ? SaveChildren(*own, names) : nullptr;
}

Ref<IAnnulation> SaveRunProperties(const CElementDocx& element) {
  CElementDocxRPr* own = OwnRunProperties(element);
  return own ? SaveElement(*own) : nullptr;
}

void CopyInheritedGroup(CElementDocx& paragraph, EProprieteParagrapheDocx group) {
  CElementDocxPPr* own = OwnParagraphProperties(paragraph);
  if (!own || own->HolderOf(group)) return;
  const CElementDocxPPr* source = WmlResolveProperty({group, paragraph});
  if (const CElementDocx* inherited = source ? source->HolderOf(group) : nullptr)
    own->PlaceChild(inherited->Clone(own));
}

}  // namespace kz
