/*
 * Gives the language its views of one paragraph element: the text, the picture, and the element
 * that hands out both. The text and picture views keep a node handle and look the interface up
 * again for their reads and writes, so content that has left the tree reads as empty. A picture
 * has a second form, a set of attributes that no document holds, and that form wins wherever both
 * could answer. CDocElement picks the view that suits its item, or else reports an error on an
 * unbound one.
 */
#include "wordproc/types/objects/element_object.h"

#include <utility>

#include "docx/text/run_content.h"
#include "wordproc/setters/picture_editor.h"

namespace kz {

// Attributes win over the node, so an entry that describes a new picture has an item without being
// in a tree.
IParagraphItem* ElementEntry::Item() const {
  if (attributes) return attributes.get();
  CElementDocx* element = node.InTree();
  return element ? element->vpiGetInterface() : nullptr;
}

// The style goes first because it was made over the former run; pclGetStyle makes another on
// demand. Unless both arguments are given the handle is null, and sGetTexte answers an empty
// string.
void CDocElementTexte::Lie(IContexteDocument* document, IContenuRunDocx* content) {
  style_ = nullptr;
  AttacheDocument(document);
  content_ = document && content ? &content->Element() : nullptr;
}

void CDocElementTexte::OnDetach() {
  content_ = {};
  style_ = nullptr;
}

// The copy binds to the same run but makes its own style object. A source whose run has left the
// tree gives an empty copy, since its Content() is null.
void CDocElementTexte::CopieVM(const CDocElementTexte& source) {
  if (&source != this) Lie(source.Document(), source.Content());
}

IContenuRunDocx* CDocElementTexte::Content() const {
  CElementDocx* element = Document() ? content_.InTree() : nullptr;
  IParagraphItem* item = element ? element->vpiGetInterface() : nullptr;
  return item ? item->vpiGetContenuRun() : nullptr;
}

CXChaine CDocElementTexte::sGetTexte() const {
  // The lock comes before Content(), so that the raw pointer is both looked up and used under it.
  const CVerrouDocument lock(Document());
  const IContenuRunDocx* content = Content();
  return content ? content->vGetTexte() : CXChaine();
}

Ref<CDocStyle> CDocElementTexte::pclGetStyle() {
  if (!style_) {
    // The style is kept even when there is no content to bind it to; such an unbound one is
    // answered until Lie or OnDetach drops it.
    style_ = CDocStyle::pclCreeDocStyle();
    const CVerrouDocument lock(Document());
    if (IContenuRunDocx* content = Content()) style_->Lie(Document(), content);
  }
  return style_;
}

void CDocElementImage::Lie(IContexteDocument* document, IPlacementImageDocx* picture) {
  AttacheDocument(document);
  // The attributes must be cleared here, as Picture() would otherwise go on answering with them
  // and ignore the new handle.
  attributes_ = nullptr;
  picture_ = document && picture ? &picture->Element() : nullptr;
}

void CDocElementImage::Lie(Ref<CAttributsElement> attributes) {
  AttacheDocument(nullptr);
  picture_ = {};
  attributes_ = std::move(attributes);
}

// Both sources are copied as they are, so a described picture is shared: a width written through
// one copy shows in the other.
void CDocElementImage::CopieVM(const CDocElementImage& source) {
  if (&source == this) return;
  AttacheDocument(source.Document());
  picture_ = source.picture_;
  attributes_ = source.attributes_;
}

IPlacementImageDocx* CDocElementImage::Picture() const {
  if (attributes_) return attributes_.get();
  CElementDocx* element = Document() ? picture_.InTree() : nullptr;
  IParagraphItem* item = element ? element->vpiGetInterface() : nullptr;
  return item ? item->vpiGetPlacementImage() : nullptr;
}

CXValeur CDocElementImage::ReadValue(PictureProperty property) const {
  const CVerrouDocument lock(Document());
  IPlacementImageDocx* picture = Picture();
  return picture ? CInterfaceEdition(Document(), picture).LitPropriete(property) : CXValeur();
}

void CDocElementImage::Write(PictureProperty property, const CXValeur& value) {
  const CVerrouDocument lock(Document());
  if (IPlacementImageDocx* picture = Picture()) CInterfaceEdition(Document(), picture).EcritPropriete(property, value);
}

void CDocElementImage::WriteLength(PictureProperty property, double millimetres) {
  // A length that Micrometres cannot convert is dropped, and the picture keeps its value.
  if (const std::optional<int32_t> length = Micrometres(millimetres)) Write(property, CXValeur(*length));
}

Ref<CXFicheTextes> CDocElementImage::pclGetImage() const {
  CXChaineAnsi bytes;
  ReadValue(PictureProperty::kImage).nGetTampon(bytes);
  // The record is made in every case, so the caller gets one even without a picture.
  auto record = MakeRef<CXFicheTextes>();
  record->SetBytes(bytes);
  return record;
}

void CDocElementImage::SetImage(CXFicheTextes* image) {
  if (image) Write(PictureProperty::kImage, CXValeur::Object(image, ValueType::kTextRecord));
}

void CDocElement::Lie(IContexteDocument* document, const ParagraphReference& paragraph, const ElementEntry& entry) {
  AttacheDocument(document);
  paragraph_ = paragraph;
  entry_ = entry;
}

void CDocElement::OnDetach() {
  paragraph_ = {};
  entry_ = {};
}

void CDocElement::CopieVM(const CDocElement& source) {
  if (&source != this) Lie(source.Document(), source.paragraph_, source.entry_);
}

// The interfaces are asked in a fixed order and the first that answers gives the kind. Without an
// item, or with one of none of these kinds, the paragraph decides: 3 when it has a node, -1 when
// it has none.
int32_t CDocElement::nGetType() const {
  const CVerrouDocument lock(Document());
  if (IParagraphItem* item = Item()) {
    if (item->vpiGetContenuRun()) return kRunItem;
    if (item->vpiGetLienHypertexte()) return kHyperlink;
    if (item->vpiGetPlacementImage()) return kPicture;
  }
  return paragraph_.Node() ? kParagraphOnly : kNone;
}

// Asking for the kind that the item already has returns before the reset and keeps its node and
// positions. Otherwise the entry is emptied and the paragraph stays: kind 2 on a run leaves start
// and end at 0, so nGetDebut answers paragraph_.start + 1. After kind 0 on a picture, nGetType
// answers 3 while the paragraph has its node.
void CDocElement::SetType(int32_t kind) {
  const CVerrouDocument lock(Document());
  if (IParagraphItem* item = Item()) {
    if ((kind == kRunItem && item->vpiGetContenuRun()) || (kind == kHyperlink && item->vpiGetLienHypertexte()) ||
        (kind == kPicture && item->vpiGetPlacementImage())) {
      return;
    }
  }
  entry_ = {};
  if (kind == kPicture) entry_.attributes = MakeRef<CAttributsElement>();
}

Ref<CDocParagraphe> CDocElement::pclGetParagraphe(const CXBlocParametres* call) const {
  Ref<CDocParagraphe> paragraph = CDocParagraphe::pclCreeDocParagraphe();
  paragraph->Lie(Document(), paragraph_);
  if (!paragraph->Node()) ReportOnResult(*paragraph, call, ErrorId::kElementWithoutParagraph);
  return paragraph;
}

Ref<CDocElementTexte> CDocElement::pclGetElementTexte(const CXBlocParametres* call) const {
  Ref<CDocElementTexte> text = CDocElementTexte::pclCreeDocElementTexte();
  const CVerrouDocument lock(Document());
  IParagraphItem* item = Item();
  if (IContenuRunDocx* content = item ? item->vpiGetContenuRun() : nullptr) {
    text->Lie(Document(), content);
  } else {
    ReportOnResult(*text, call, ErrorId::kWrongElementKind);
  }
  return text;
}

Ref<CDocElementImage> CDocElement::pclGetElementImage(const CXBlocParametres* call) const {
  Ref<CDocElementImage> image = CDocElementImage::pclCreeDocElementImage();
  const CVerrouDocument lock(Document());
  IParagraphItem* item = Item();
  // This test must precede the one on the item: for such an entry Item() is the attributes
  // themselves, and the next branch would bind them as a picture of the document instead of
  // sharing the reference.
  if (entry_.attributes) {
    image->Lie(entry_.attributes);
  } else if (IPlacementImageDocx* picture = item ? item->vpiGetPlacementImage() : nullptr) {
    image->Lie(Document(), picture);
  } else {
    ReportOnResult(*image, call, ErrorId::kWrongElementKind);
  }
  return image;
}

}  // namespace kz
