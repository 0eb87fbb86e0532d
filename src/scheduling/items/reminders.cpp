/*
 * Keeps an item's reminders as an ordered list that the VM addresses by position. Keys are numbers
 * that IndexOf turns into positions, and the operations that take one answer kVmFailed, without
 * changing the list, when it does not fit.
 */
#include "scheduling/items/reminders.h"

#include <utility>

#include "component/value/value.h"

namespace kz {

// Reading past the end grows the list: with one reminder, ItemAt(3) adds three new ones and
// answers the last.
Ref<IObjetVM> CListeRappels::ItemAt(int32_t index) {
  if (index < 0) return nullptr;
  while (reminders_.size() <= index) reminders_.Ajoute(CRappel::pclNouveau());
  return reminders_[index];
}

uint32_t CListeRappels::Append(IValeurObjetVM* item, int32_t* index, CXValeur* key) {
  return Insert(reminders_.size(), item, index, key);
}

uint32_t CListeRappels::Insert(int32_t position, IValeurObjetVM* item, int32_t* index, CXValeur* key) {
  Ref<CRappel> reminder = item ? Ref<CRappel>(CRappel::From(item)) : CRappel::pclNouveau();
  // A position equal to the size is allowed and appends. The outputs are written only after this
  // check.
  if (!reminder || position < 0 || position > reminders_.size()) return kVmFailed;
  reminders_.Insere(std::move(reminder), position);
  if (index) *index = position;
  if (key) key->SetEntier(position);
  return kVmDone;
}

uint32_t CListeRappels::Remove(const CXValeur& key) {
  const int32_t index = IndexOf(key);
  if (index < 0) return kVmFailed;
  reminders_.Supprime(index);
  return kVmDone;
}

uint32_t CListeRappels::RemoveAll() {
  reminders_.Vide();
  return kVmDone;
}

uint32_t CListeRappels::Swap(const CXValeur& first, const CXValeur& second) {
  const int32_t i = IndexOf(first), j = IndexOf(second);
  if (i < 0 || j < 0) return kVmFailed;
  reminders_.Echange(i, j);
  return kVmDone;
}

uint32_t CListeRappels::Move(const CXValeur& from, const CXValeur& to) {
  const int32_t i = IndexOf(from), j = IndexOf(to);
  if (i < 0 || j < 0) return kVmFailed;
  reminders_.Deplace(i, j);
  return kVmDone;
}

// Copies the reminders themselves, so the lists share none. Building the new list aside first also
// lets a list be copied onto itself.
void CListeRappels::CopyFrom(const CListeRappels& source) {
  CXTableauObjetsRef<CRappel> copies;
  for (const Ref<CRappel>& reminder : source.reminders_) {
    copies.Ajoute(CRappel::pclNouveau());
    copies.back()->CopieValeurVM(*reminder);
  }
  reminders_.Transfere(copies);
}

// Answers -1 for a key that is not numeric or lies outside the list.
int32_t CListeRappels::IndexOf(const CXValeur& key) const {
  const int32_t index = key.bEstNumerique() ? key.nEnEntier() : -1;
  return reminders_.HasIndex(index) ? index : -1;
}

}  // namespace kz
