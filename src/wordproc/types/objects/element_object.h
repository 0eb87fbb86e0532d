#pragma once

#include <cstdint>

#include "component/object/type_handles.h"
#include "docx/pictures/element_attributes.h"
#include "foundation/text/text_record.h"
#include "wordproc/setters/picture_property.h"
#include "wordproc/types/objects/doc_object.h"
#include "wordproc/types/objects/paragraph_object.h"
#include "wordproc/types/objects/style_object.h"

namespace kz {

// One element of a paragraph: an item, a hyperlink, or a picture that the program describes before inserting it. The
// positions count from the paragraph's start; the end is one past the last character, so a tab's equals its start.
struct ElementEntry {
  NodeHandle<CElementDocx> node;
  // Shared by the objects that were copied from the one that made it.
  Ref<CAttributsElement> attributes;
  int start = 0;
  int end = 0;

  // Null once the element has left the tree.
  IParagraphItem* Item() const;
};

// The type DocElémentTexte: an item's text and the format of its run. Its text cannot be written.
class CDocElementTexte final : public VmObject<CDocElementTexte, ghTypeDocElementTexte, CDocObjetVM> {
 public:
  static Ref<CDocElementTexte> pclCreeDocElementTexte() { return MakeRef<CDocElementTexte>(); }

  void Lie(IContexteDocument* document, IContenuRunDocx* content);

  CXChaine sGetTexte() const;
  Ref<CDocStyle> pclGetStyle();

  void CopieVM(const CDocElementTexte& source);
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CDocElementTexte::CopieVM>(call, error, source);
  }

 private:
  void OnDetach() override;
  IContenuRunDocx* Content() const;

  NodeHandle<CElementDocx> content_;
  Ref<CDocStyle> style_;
};

// The type DocElémentImage: a picture's image, wrap mode, size and position, in millimetres. A write to a picture of a
// document is a step of its history; one to a picture that the program describes changes it at once.
class CDocElementImage final : public VmObject<CDocElementImage, ghTypeDocElementImage, CDocObjetVM> {
 public:
  static Ref<CDocElementImage> pclCreeDocElementImage() { return MakeRef<CDocElementImage>(); }

  // Over a picture of the document, or one that no document holds.
  void Lie(IContexteDocument* document, IPlacementImageDocx* picture);
  void Lie(Ref<CAttributsElement> attributes);

  // A new record whose bytes are the image's.
  Ref<CXFicheTextes> pclGetImage() const;
  void SetImage(CXFicheTextes* image);
  // 0 inline, 1 square, 2 tight, 3 through, 4 top and bottom, 5 behind the text, 6 in front of the text.
  int32_t nGetHabillage() const { return Read(PictureProperty::kWrapMode); }
  void SetHabillage(int32_t mode) { Write(PictureProperty::kWrapMode, CXValeur(mode)); }
  double dGetLargeur() const { return Millimetres(Read(PictureProperty::kWidth)); }
  void SetLargeur(double millimetres) { WriteLength(PictureProperty::kWidth, millimetres); }
  double dGetHauteur() const { return Millimetres(Read(PictureProperty::kHeight)); }
  void SetHauteur(double millimetres) { WriteLength(PictureProperty::kHeight, millimetres); }
  double dGetPositionHorizontale() const { return Millimetres(Read(PictureProperty::kHorizontalOffset)); }
  void SetPositionHorizontale(double millimetres) { WriteLength(PictureProperty::kHorizontalOffset, millimetres); }
  double dGetPositionVerticale() const { return Millimetres(Read(PictureProperty::kVerticalOffset)); }
  void SetPositionVerticale(double millimetres) { WriteLength(PictureProperty::kVerticalOffset, millimetres); }

  void CopieVM(const CDocElementImage& source);
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CDocElementImage::CopieVM>(call, error, source);
  }

 private:
  void OnDetach() override { picture_ = {}; }
  // Null while unbound.
  IPlacementImageDocx* Picture() const;
  CXValeur ReadValue(PictureProperty property) const;
  int32_t Read(PictureProperty property) const { return ReadValue(property).nEnEntier(); }
  void Write(PictureProperty property, const CXValeur& value);
  void WriteLength(PictureProperty property, double millimetres);

  NodeHandle<CElementDocx> picture_;
  Ref<CAttributsElement> attributes_;
};

// The type DocElément: where an element of a paragraph lies, its kind, and its views. The positions are a snapshot, and
// writing them changes only this object.
class CDocElement final : public VmObject<CDocElement, ghTypeDocElement, CDocObjetVM> {
 public:
  enum Kind : int32_t { kNone = -1, kRunItem = 0, kHyperlink = 1, kPicture = 2, kParagraphOnly = 3 };

  static Ref<CDocElement> pclCreeDocElement() { return MakeRef<CDocElement>(); }

  void Lie(IContexteDocument* document, const ParagraphReference& paragraph, const ElementEntry& entry);

  // 1-based: the first character, and one past the last.
  int32_t nGetDebut() const { return paragraph_.start + entry_.start + 1; }
  void SetDebut(int32_t start) { entry_.start = start - paragraph_.start - 1; }
  int32_t nGetFin() const { return paragraph_.start + entry_.end + 1; }
  void SetFin(int32_t end) { entry_.end = end - paragraph_.start - 1; }
  int32_t nGetType() const;
  // Another kind empties the element; the picture kind makes it a new picture to insert.
  void SetType(int32_t kind);

  // Each answers an object also when it raises its error; that one is unbound.
  Ref<CDocParagraphe> pclGetParagraphe(const CXBlocParametres* call) const;
  Ref<CDocElementTexte> pclGetElementTexte(const CXBlocParametres* call) const;
  Ref<CDocElementImage> pclGetElementImage(const CXBlocParametres* call) const;

  // The item; null for none, and once it has left the tree.
  IParagraphItem* Item() const { return entry_.Item(); }

  void CopieVM(const CDocElement& source);
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CDocElement::CopieVM>(call, error, source);
  }

 private:
  void OnDetach() override;

  ParagraphReference paragraph_;
  ElementEntry entry_;
};

}  // namespace kz
