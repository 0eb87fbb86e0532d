/*
 * Gives programs one resource type over two kinds of row: one owned by the resource itself, or one
 * looked up in a planning. Getters and setters reach the row through Row() on each call and hold
 * no values themselves. A setter writes to the row and then calls Report, which a view of a
 * planning row forwards to its model.
 */
#pragma once

#include <cstdint>

#include "component/object/object_base.h"
#include "scheduling/api/resource.h"

namespace kz {

// The VM type Ressource. A change of a colour or a size is reported to the planning, when there is one.
class CRessource : public VmObject<CRessource, ghTypeRessource>, public IRessource {
 public:
  // A free resource, on a row of its own.
  static Ref<CRessource> pclNouveau();
  void CopieValeurVM(const CRessource& source) { CopieDe(source); }
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CRessource::CopieValeurVM>(call, error, source);
  }

  // A view overrides this, and the two VM operations below follow the override.
  bool bValide() const override { return true; }
  int nObjetOperation4() const override { return bValide(); }
  int nValeurOperation4() const override { return bValide(); }

  void Efface() override;
  void CopieDe(const IRessource& source) override;
  bool bEgale(const IRessource& other) const override;
  CXChaine GetCle() const override { return Text(ResourceText::kKey); }
  CXChaine GetLibelle() const override { return Text(ResourceText::kCaption); }
  void SetLibelle(const CXChaine& caption) override;

  uint32_t nGetCouleur() const { return Get(&ResourceAppearance::colour); }
  void SetCouleur(uint32_t colour) { Set(&ResourceAppearance::colour, colour, ResourceChange::kColour); }
  uint32_t nGetCouleur2() const { return Get(&ResourceAppearance::second_colour); }
  void SetCouleur2(uint32_t colour) {
    Set(&ResourceAppearance::second_colour, colour, ResourceChange::kSecondColourOrWidth);
  }
  int32_t nGetLargeur() const { return Get(&ResourceAppearance::width); }
  void SetLargeur(int32_t width) { Set(&ResourceAppearance::width, width, ResourceChange::kSecondColourOrWidth); }
  int32_t nGetHauteur() const { return Get(&ResourceAppearance::height); }
  void SetHauteur(int32_t height) { Set(&ResourceAppearance::height, height, ResourceChange::kHeight); }

 protected:
  virtual void Report(ResourceChange) {}

 private:
  CXChaine Text(ResourceText which) const { return Row() ? Row()->pTexte(which) : CXChaine(); }

  template <class T>
  T Get(T ResourceAppearance::*field) const {
    // Without a row, a colour or size reads as 0.
    return Row() ? Row()->*field : 0;
  }
  template <class T>
  void Set(T ResourceAppearance::*field, T value, ResourceChange change) {
    if (!Row()) return;
    // The value is stored before the report, so listeners that read the row see the new one.
    Row()->*field = value;
    Report(change);
  }
};

// A view of whichever row a planning has at a position.
class CRessourceLigne final : public CRessource {
 public:
  CRessourceLigne(IModelePlanning& planning, int32_t index) : planning_(&planning), index_(index) {}

  // The row is looked up anew each time, so the view follows the position and not the row: after
  // row 2 is deleted, a view of index 2 shows the former row 3. Past the last row it has none, and
  // setters do nothing.
  ILigneRessource* Row() const override { return planning_->vpRessource(index_); }
  bool bValide() const override { return planning_->vbIndiceValide(index_); }

 private:
  void Report(ResourceChange change) override { planning_->vSurChangementRessource(change); }

  // Keeps the planning alive as long as a program holds the view.
  Ref<IModelePlanning> planning_;
  int32_t index_;
};

}  // namespace kz
