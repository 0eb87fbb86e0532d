/*
 * Carries out the text operations of a resource on whichever row Row() returns; without a row they
 * do nothing, and a comparison is false. A free resource creates its own row and keeps it for
 * life.
 */
#include "scheduling/planning/resource.h"

#include "scheduling/planning/resource_row.h"

namespace kz {
namespace {

class FreeResource final : public CRessource {
 public:
  ILigneRessource* Row() const override { return row_.get(); }

 private:
  Ref<CLigneRessource> row_ = MakeRef<CLigneRessource>();
};

}  // namespace

Ref<CRessource> CRessource::pclNouveau() { return MakeRef<FreeResource>(); }

void CRessource::Efface() {
  if (Row()) Row()->EffaceTextes();
}

void CRessource::CopieDe(const IRessource& source) {
  if (Row() && source.Row()) Row()->CopieTextes(*source.Row());
}

bool CRessource::bEgale(const IRessource& other) const { return Row() && other.Row() && Row()->bMemeNom(*other.Row()); }

void CRessource::SetLibelle(const CXChaine& caption) {
  if (Row()) Row()->Rename(caption);
}

}  // namespace kz
