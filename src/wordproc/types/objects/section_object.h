#pragma once

#include <cstdint>

#include "component/object/type_handles.h"
#include "wordproc/setters/section_commands.h"
#include "wordproc/types/objects/doc_object.h"

namespace kz {

// The type DocSection: the page setup of a section, in millimetres. Each write is a step of the document's history. A
// section taken from a document writes every section of it; one taken from a paragraph writes its own.
//
// Without a section it reads portrait, zeros and a next-page break, and writes nothing.
class CDocSection final : public VmObject<CDocSection, ghTypeDocSection> {
 public:
  static Ref<CDocSection> pclCree() { return MakeRef<CDocSection>(); }

  // Over the sectPr, which may be null.
  void Lie(IContexteDocument* document, CElementDocx* section, SectionScope scope);

  // 0 portrait, 1 landscape.
  int32_t nGetOrientation() const;
  void SetOrientation(int32_t orientation);
  double dGetMargeHaut() const { return Millimetres(Margins().top); }
  void SetMargeHaut(double millimetres) { SetMargin(&Edges::top, millimetres); }
  double dGetMargeBas() const { return Millimetres(Margins().bottom); }
  void SetMargeBas(double millimetres) { SetMargin(&Edges::bottom, millimetres); }
  double dGetMargeGauche() const { return Millimetres(Margins().left); }
  void SetMargeGauche(double millimetres) { SetMargin(&Edges::left, millimetres); }
  double dGetMargeDroite() const { return Millimetres(Margins().right); }
  void SetMargeDroite(double millimetres) { SetMargin(&Edges::right, millimetres); }
  double dGetLargeurPage() const { return Millimetres(PageSize().width); }
  void SetLargeurPage(double millimetres) { SetSize(&Size::width, millimetres); }
  double dGetHauteurPage() const { return Millimetres(PageSize().height); }
  void SetHauteurPage(double millimetres) { SetSize(&Size::height, millimetres); }
  // 1 next page, 2 even page, 3 odd page, 4 continuous.
  int32_t nGetTypeSaut() const;
  void SetTypeSaut(int32_t kind);

 private:
  // Null while unbound; the target lets go of the document, and of its section, by itself.
  IContexteDocument* Document() const { return target_ ? DocumentOf(*target_) : nullptr; }
  // The target while the section can be written.
  const CCibleSection* Writable() const { return Document() ? target_.get() : nullptr; }
  Edges Margins() const;
  Size PageSize() const;
  void SetMargin(int32_t Edges::*side, double millimetres);
  void SetSize(int32_t Size::*side, double millimetres);

  Ref<CCibleSection> target_;
};

}  // namespace kz
