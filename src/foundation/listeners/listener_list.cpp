#include "foundation/listeners/listener_list.h"

#include <algorithm>
#include <mutex>

namespace kz {

// Shared with the entries, so that one which outlives its list still has a lock to take.
struct ListenerEntries {
  std::mutex lock;
  std::list<Ref<CEntreeEcouteur>> entries;
};

bool CEntreeEcouteur::Remove() {
  // Released after the lock: the listener's destructor may use the list.
  const Ref<CEntreeEcouteur> self = this;
  Ref<const Counted> listener;

  const std::lock_guard guard(list_->lock);
  if (!std::exchange(listed_, false)) return false;
  listener = std::move(kept_);
  list_->entries.erase(place_);
  return true;
}

ListenerList::ListenerList() : entries_(std::make_shared<ListenerEntries>()) {}

void ListenerList::LibereTout() {
  while (RemoveFirst([](const CEntreeEcouteur&) { return true; })) {
  }
}

size_t ListenerList::size() const {
  const std::lock_guard guard(entries_->lock);
  return entries_->entries.size();
}

Ref<CEntreeEcouteur> ListenerList::Append(Ref<CEntreeEcouteur> entry) {
  const std::lock_guard guard(entries_->lock);
  entry->list_ = entries_;
  entry->place_ = entries_->entries.insert(entries_->entries.end(), entry);
  entry->listed_ = true;
  return entry;
}

bool ListenerList::RemoveFirst(const std::function<bool(const CEntreeEcouteur&)>& matches) {
  Ref<CEntreeEcouteur> found;
  {
    const std::lock_guard guard(entries_->lock);
    const auto place = std::ranges::find_if(entries_->entries, [&](const auto& entry) { return matches(*entry); });
    if (place == entries_->entries.end()) return false;
    found = *place;
  }
  found->Remove();
  return true;
}

std::vector<ListenerList::Pinned> ListenerList::Snapshot() const {
  std::vector<Pinned> copy;
  const std::lock_guard guard(entries_->lock);
  copy.reserve(entries_->entries.size());
  for (const Ref<CEntreeEcouteur>& entry : entries_->entries) {
    if (entry->source_->TryAddRef()) copy.push_back({entry, Ref<const Counted>::Adopt(entry->source_)});
  }
  return copy;
}

}  // namespace kz
