#pragma once

#include <cstdint>

#include "component/object/type_handles.h"
#include "component/types/frame.h"
#include "wordproc/setters/paragraph_setter.h"
#include "wordproc/setters/tab_stop_setter.h"
#include "wordproc/types/objects/doc_object.h"

namespace kz {

class ICollectionVM;

// The borders of a paragraph as a frame of the host. A change of the frame is a step of the paragraph's history; once
// the document has been emptied it commits nothing.
class CCadreMiseEnPage final : public CCadre {
 public:
  CCadreMiseEnPage(const CXBlocParametres* call, Ref<CModificateurFormat> setter)
      : CCadre(call), setter_(std::move(setter)) {}

  // Reads the paragraph's borders, without committing them back.
  void Refresh();
  // Takes the borders of another frame, without committing them.
  void Adopt(const CCadre& other);
  void vModifie() override;

 private:
  const Ref<CModificateurFormat> setter_;
  bool notifying_ = true;
};

// The type DocMiseEnPage: the layout of a paragraph. Lengths are millimetres. Each write is a step of the document's
// history, unless the value is in force already. Unbound, it reads zeros and writes nothing.
class CDocMiseEnPage final : public VmObject<CDocMiseEnPage, ghTypeDocMiseEnPage> {
 public:
  static Ref<CDocMiseEnPage> pclCreeDocMiseEnPage() { return MakeRef<CDocMiseEnPage>(); }

  void Lie(IContexteDocument* document, IParagrapheDocx* paragraph);
  // Null while unbound.
  CModificateurFormat* Bound() const { return setter_ && setter_->document() ? setter_.get() : nullptr; }

  double dGetRetraitGauche() const;
  void SetRetraitGauche(double millimetres);
  // Negative when the first line hangs.
  double dGetRetraitPremiereLigne() const;
  void SetRetraitPremiereLigne(double millimetres);
  double dGetRetraitDroit() const;
  void SetRetraitDroit(double millimetres);
  double dGetEspaceAvant() const;
  void SetEspaceAvant(double millimetres);
  double dGetEspaceApres() const;
  void SetEspaceApres(double millimetres);
  // 0 exact, 1 at least, 2 a number of lines.
  int32_t nGetRegleInterligne() const;
  void SetRegleInterligne(int32_t rule);
  // Millimetres, or lines under rule 2.
  double dGetInterligne() const;
  void SetInterligne(double spacing);
  // 0 left, 1 centre, 2 right, 3 justified.
  int32_t nGetAlignement() const;
  void SetAlignement(int32_t alignment);
  // The same frame at every read, refreshed from the paragraph. Writing commits it, after copying a different frame
  // that is given into it.
  Ref<IValeurObjetVM> pclGetCadre(const CXBlocParametres* call);
  void SetCadre(const CXBlocParametres* call, CCadre* frame);
  // An object of the host that is kept and never filled.
  Ref<IValeurObjetVM> pclGetFond(const CXBlocParametres* call);
  int32_t nGetCouleurFond() const;
  void SetCouleurFond(int32_t color);
  // The tab stops in force; it counts -1 while the layout is unbound.
  Ref<ICollectionVM> pclGetTabulations();

  // Shares the source's paragraph.
  void CopieVM(const CDocMiseEnPage& source);
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CDocMiseEnPage::CopieVM>(call, error, source);
  }

 private:
  template <auto kRead>
  auto Read() const;
  template <auto kWrite, class Value>
  void Write(Value value);
  template <auto kWrite>
  void WriteLength(double millimetres);
  CCadreMiseEnPage* Frame(const CXBlocParametres* call);

  Ref<CModificateurFormat> setter_;
  Ref<CCadreMiseEnPage> frame_;
  Ref<IValeurObjetVM> background_;
};

// The type DocTabulation: one tab stop in force in a paragraph. Each write is a step of the document's history, and
// first gives the paragraph its own copy of the stops that it inherits.
class CDocTabulation final : public VmObject<CDocTabulation, ghTypeDocTabulation> {
 public:
  static Ref<CDocTabulation> pclCreeDocTabulation() { return MakeRef<CDocTabulation>(); }

  void Lie(IContexteDocument* document, IParagrapheDocx* paragraph, int32_t index);

  // 0 clear, 1 left, 2 centre, 3 right, 4 decimal, 5 bar, 6 number; any other kind is ignored.
  int32_t nGetType() const;
  void SetType(int32_t kind);
  // One character: ".", U+2010, "_" or U+00B7; empty for none.
  CXChaine sGetPointilles() const;
  void SetPointilles(const CXChaine& leader);
  double dGetPosition() const;
  void SetPosition(double millimetres);

  // Shares the source's tab stop.
  void CopieVM(const CDocTabulation& source);
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CDocTabulation::CopieVM>(call, error, source);
  }

 private:
  const CModificateurProprietes3* Bound() const { return setter_ && setter_->document() ? setter_.get() : nullptr; }

  Ref<CModificateurProprietes3> setter_;
};

}  // namespace kz
