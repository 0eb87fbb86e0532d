/*
 * Lets programs reach the rows of a planning as a collection, by number or by key. The collection
 * forwards to a list object, which turns each VM value into a 0-based index and calls the planning
 * model. Reading yields views that act on the planning itself, while adding creates a new row from
 * the item's texts. Failures come back as -1, null or false, which the collection turns into VM
 * result codes.
 */
#include "scheduling/planning/resource_list.h"

#include <utility>

#include "component/value/value.h"
#include "scheduling/planning/resource.h"
#include "scheduling/planning/resource_row.h"

namespace kz {
namespace {

uint32_t DoneIf(bool done) { return done ? kVmDone : kVmFailed; }

// The indexed member of a PlanningRessources.
class CRessourcePlanning final : public ICollectionVM {
 public:
  explicit CRessourcePlanning(Ref<IPlanningRessources> list) : list_(std::move(list)) {}

  CollectionKind Kind() const override { return CollectionKind::kByNumberOrName; }
  int32_t Count() override { return list_->nNombreRessources(); }
  Ref<IObjetVM> ItemAt(int32_t index) override { return list_->pclRessourceIndice(index); }
  Ref<IObjetVM> ItemByKey(const CXValeur& key, Lookup, CXError* error) override {
    return list_->pclRessource(error, key);
  }
  uint32_t KeyAt(int32_t index, CXValeur& key) override {
    const Ref<IRessource> resource = list_->pclRessourceIndice(index);
    if (resource) key.SetTexte(resource->GetCle());
    // A missing row leaves the caller's key untouched and reports failure.
    return DoneIf(resource != nullptr);
  }

  uint32_t Append(IValeurObjetVM* item, int32_t* index, CXValeur* key) override {
    // This position is no existing index, so the model puts the row at the end.
    return Insert(kAfterLastRow, item, index, key);
  }
  uint32_t Insert(int32_t position, IValeurObjetVM* item, int32_t* index, CXValeur* key) override {
    const CRessource* const resource = CRessource::From(item);
    // Only a resource with a caption can be added; anything else is refused before the planning
    // changes.
    if (!resource || resource->GetLibelle().empty()) return kVmUnsupported;
    const int32_t added = list_->nAjouteRessource(*resource, position);
    if (index) *index = added;
    // When the insertion gave -1, KeyAt finds no resource and so reports the failure as well.
    return key ? KeyAt(added, *key) : DoneIf(added >= 0);
  }
  uint32_t Remove(const CXValeur& key) override { return DoneIf(list_->bSupprimeRessource(nullptr, key)); }
  uint32_t RemoveAll() override { return DoneIf(list_->bVideRessources()); }
  uint32_t Swap(const CXValeur& first, const CXValeur& second) override {
    return DoneIf(list_->bEchangeRessources(nullptr, first, second));
  }
  uint32_t Move(const CXValeur& from, const CXValeur& to) override {
    return DoneIf(list_->bDeplaceRessource(nullptr, from, to));
  }

 private:
  Ref<IPlanningRessources> list_;
};

}  // namespace

Ref<ICollectionVM> CPlanningRessources::pclNouvelleRessourcePlanning() const {
  // The collection gets a list object of its own on the same planning, so it does not depend on
  // the lifetime of this one.
  return MakeRef<CRessourcePlanning>(MakeRef<CPlanningRessources>(planning_.get()));
}

void CPlanningRessources::VideRessources() {
  if (planning_) planning_->vSupprimeToutesRessources();
}

bool CPlanningRessources::bVideRessources() {
  VideRessources();
  return true;
}

Ref<IRessource> CPlanningRessources::pclRessource(CXError* error, const CXValeur& row) const {
  return pclRessourceIndice(nResoutIndice(error, row));
}

Ref<IRessource> CPlanningRessources::pclRessourceIndice(int32_t index) const {
  // The index is checked only when the view is made; later changes of the rows can still leave the
  // view without one.
  if (!planning_ || !planning_->vbIndiceValide(index)) return nullptr;
  return MakeRef<CRessourceLigne>(*planning_, index);
}

// The texts are copied before the row is inserted: `resource` may be a view of a row that the insertion moves.
int32_t CPlanningRessources::nAjouteRessource(const IRessource& resource, int32_t position) {
  if (!planning_) return -1;
  const Ref<CLigneRessource> row = MakeRef<CLigneRessource>();
  if (resource.Row()) row->CopieTextes(*resource.Row());
  return planning_->vnAjouteRessource(row.get(), position);
}

bool CPlanningRessources::bSupprimeRessource(CXError* error, const CXValeur& row) {
  const int32_t index = nResoutIndice(error, row);
  // An index of 0 or more has to imply a planning, since the pointer is not tested again. For
  // numbers this rests on nNombreRessources being 0 without one.
  if (index >= 0) planning_->vSupprimeRessource(index);
  return index >= 0;
}

bool CPlanningRessources::bEchangeRessources(CXError* error, const CXValeur& row, const CXValeur& other_row) {
  return Rearrange(&IModelePlanning::vEchangeRessources, error, row, other_row);
}

bool CPlanningRessources::bDeplaceRessource(CXError* error, const CXValeur& row, const CXValeur& target_row) {
  return Rearrange(&IModelePlanning::vDeplaceRessource, error, row, target_row);
}

bool CPlanningRessources::Rearrange(void (IModelePlanning::*operation)(int32_t, int32_t), CXError* error,
                                    const CXValeur& first, const CXValeur& second) {
  const int32_t first_index = nResoutIndice(error, first);
  // The second value is not resolved once the first has failed, so at most one error is raised.
  // Both indexes are known before the operation runs, so it cannot change what the second value
  // refers to.
  const int32_t second_index = first_index < 0 ? -1 : nResoutIndice(error, second);
  if (second_index < 0) return false;
  (*planning_.*operation)(first_index, second_index);
  return true;
}

int32_t CPlanningRessources::nResoutIndice(CXError* error, const CXValeur& row) const {
  // Text is taken as a key, and an unknown key gives -1 without raising an error. Only a number
  // out of range raises one.
  if (!row.bEstNumerique()) {
    CXValeur scratch;
    return planning_ ? planning_->vnIndiceRessource(pszValeurEnTexte(row, scratch), ResourceText::kKey) : -1;
  }
  const int32_t number = row.nEnEntier();
  // Programs count rows from 1: with 3 rows, 1 gives index 0 and 3 gives index 2, while 0 and 4
  // raise the error.
  if (number >= 1 && number <= nNombreRessources()) return number - 1;
  RaiseError(error, ErrorId::kResourceIndexOutOfRange, number);
  return -1;
}

}  // namespace kz
