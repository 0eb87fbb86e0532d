/*
 * Keeps a table from each key to the rows that bear it, in the order in which they got it. Rows
 * are filed when added, refiled when their key changes and taken out when removed, and the index
 * watches each row for as long as it is filed.
 */
#include "scheduling/planning/resource_index.h"

#include <algorithm>
#include <new>
#include <utility>

#include "foundation/text/text_service.h"

namespace kz {

// Keys that compare equal must hash alike, so the hash is taken from the mapped search key and not
// from the raw text.
uint32_t CIndexRessources::Keys::Hash(TextView key) { return TextKeys::Hash(MapText(kMapSearchKey, key)); }

bool CIndexRessources::Keys::Equal(TextView stored, TextView key) { return nCompareTexteSansCasse(stored, key) == 0; }

int32_t CIndexRessources::Find(TextView key) {
  auto* const found = entries_.pTrouve(key);
  if (!found) return -1;
  auto& [row, position] = found->value.back();
  // A position made stale by a move or an insertion is searched again and stored through the
  // reference, so the next lookup is direct.
  if (!rows_.HasIndex(position) || rows_[position] != row) position = rows_.IndexOf(row);
  return position;
}

void CIndexRessources::vSurRessourceAjoutee(ILigneRessource&, int32_t position) {
  File({rows_[position], position});
  rows_[position]->AddKeyWatcher(*this);
}

void CIndexRessources::vSurRessourceSupprimee(ILigneRessource& row) {
  Take(row, row.pTexte(ResourceText::kKey)).row->RemoveKeyWatcher(*this);
}

void CIndexRessources::vSurRessourcesVidees() {
  for (const auto& [key, entries] : entries_) {
    for (const Entry& entry : entries) entry.row->RemoveKeyWatcher(*this);
  }
  entries_ = {};
}

void CIndexRessources::OnKeyChanged(CLigneRessource& row, const CXChaine& old_key) { File(Take(row, old_key)); }

void CIndexRessources::File(Entry entry) {
  std::vector<Entry>* const entries = entries_.FindOrAdd(entry.row->pTexte(ResourceText::kKey));
  if (!entries) throw std::bad_alloc();
  entries->push_back(std::move(entry));
}

CIndexRessources::Entry CIndexRessources::Take(const ILigneRessource& row, const CXChaine& key) {
  // The row must be filed under this key; neither lookup is checked. That is why a key change
  // passes the old key.
  std::vector<Entry>& entries = entries_.pTrouve(key)->value;
  const auto found = std::ranges::find_if(entries, [&row](const Entry& entry) { return entry.row.get() == &row; });
  Entry taken = std::move(*found);
  entries.erase(found);
  // Find reads the last entry unchecked, so a key may not keep an empty list.
  if (entries.empty()) entries_.bSupprime(key);
  return taken;
}

}  // namespace kz
