/*
 * Keeps a model's links in one vector ordered by second id and then first, beside a table that
 * counts how many links carry each pair of ids, and wraps a single link as a VM value. New links
 * wait unsorted at the tail until a call needs the order, while a test for a pair reads the table
 * alone. The ids make up both the sort key and the table key, so a wrapper that changes them in
 * place has its model sort again afterwards.
 */
#include "scheduling/gantt/link.h"

#include <algorithm>
#include <tuple>

namespace kz {
namespace {

// The sort key of a link.
auto OrderOf(const Ref<CDonneesLienGantt>& link) { return std::tuple(link->second.view(), link->first.view()); }

}  // namespace

CDonneesLienGantt* GanttLinks::At(int32_t index) const {
  SortAdded();
  return index >= 0 && index < size() ? links_[index].get() : nullptr;
}

// The span looks straight into the vector, so the next insertion, removal or sort makes it stale.
std::span<const Ref<CDonneesLienGantt>> GanttLinks::All() const {
  SortAdded();
  return links_;
}

void GanttLinks::Insert(Ref<CDonneesLienGantt> link) {
  ++counts_[KeyOf(*link)];
  links_.push_back(std::move(link));
}

// Compares addresses, not ids, so it tells apart two links with equal ids. The span lies inside
// the vector, which makes the subtraction a position in the whole list.
int32_t GanttLinks::PositionOf(const CDonneesLienGantt& link) const {
  for (const Ref<CDonneesLienGantt>& other : LeadingTo(link.second)) {
    if (other == &link) return static_cast<int32_t>(&other - links_.data());
  }
  return -1;
}

bool GanttLinks::Contains(TextView first, TextView second) const {
  return counts_.contains({std::u16string(first), std::u16string(second)});
}

int32_t GanttLinks::Find(TextView first, TextView second) const {
  if (!Contains(first, second)) return -1;
  SortAdded();
  const auto key = std::tuple(std::u16string_view(second), std::u16string_view(first));
  // Lands on the first of several equal links.
  const auto found = std::ranges::lower_bound(links_, key, {}, OrderOf);
  return found != links_.end() && OrderOf(*found) == key ? static_cast<int32_t>(found - links_.begin()) : -1;
}

std::span<const Ref<CDonneesLienGantt>> GanttLinks::LeadingTo(TextView second) const {
  SortAdded();
  const auto [first, last] = std::ranges::equal_range(links_, std::u16string_view(second), {},
                                                      [](const auto& link) { return link->second.view(); });
  return {first, last};
}

// The index must be valid: it is not checked here, unlike in At.
void GanttLinks::Remove(int32_t index) {
  SortAdded();
  Forget(*links_[index]);
  links_.erase(links_.begin() + index);
  sorted_ = links_.size();
}

int32_t GanttLinks::RemoveLeadingTo(TextView second) {
  const std::span<const Ref<CDonneesLienGantt>> leading = LeadingTo(second);
  // The counts need the ids, so they are lowered before the erase destroys the span's elements;
  // its size stays readable afterwards.
  for (const Ref<CDonneesLienGantt>& link : leading) Forget(*link);
  const auto first = links_.begin() + (leading.data() - links_.data());
  links_.erase(first, first + static_cast<ptrdiff_t>(leading.size()));
  sorted_ = links_.size();
  return static_cast<int32_t>(leading.size());
}

void GanttLinks::Clear() {
  links_ = {};
  sorted_ = 0;
  counts_ = {};
}

void GanttLinks::Sort() {
  std::ranges::stable_sort(links_, {}, OrderOf);
  sorted_ = links_.size();
  // Once an id has changed in place, its old pair can no longer be worked out from the link, so
  // the counts are rebuilt from nothing.
  counts_.clear();
  for (const Ref<CDonneesLienGantt>& link : links_) ++counts_[KeyOf(*link)];
}

size_t GanttLinks::KeyHash::operator()(const Key& key) const noexcept {
  const size_t first = std::hash<std::u16string>()(key.first);
  // A plain xor would give A to B the same hash as B to A, and 0 to a link between equal ids.
  return first ^ (std::hash<std::u16string>()(key.second) + 0x9E3779B97F4A7C15 + (first << 6) + (first >> 2));
}

void GanttLinks::Forget(const CDonneesLienGantt& link) {
  const auto found = counts_.find(KeyOf(link));
  if (found != counts_.end() && --found->second == 0) counts_.erase(found);
}

// A stable merge keeps a new link after the stored ones that equal it.
void GanttLinks::SortAdded() const {
  // With 5 links in order and 2 added, only positions 5 and 6 are sorted, then merged into the
  // first 5.
  if (sorted_ == links_.size()) return;
  const auto middle = links_.begin() + static_cast<ptrdiff_t>(sorted_);
  std::stable_sort(middle, links_.end(), [](const auto& a, const auto& b) { return OrderOf(a) < OrderOf(b); });
  std::inplace_merge(links_.begin(), middle, links_.end(),
                     [](const auto& a, const auto& b) { return OrderOf(a) < OrderOf(b); });
  sorted_ = links_.size();
}

CLienGantt::CLienGantt() : link_(MakeRef<CDonneesLienGantt>()) {}

CLienGantt::CLienGantt(Ref<CDonneesLienGantt> link, Ref<IModeleGantt> model)
    : link_(std::move(link)), model_(std::move(model)) {}

void CLienGantt::CopieValeurVM(const CLienGantt& source) {
  link_->Copie(*source.link_);
  Changed(false);
}

void CLienGantt::Reinitialise() {
  link_->Copie(CDonneesLienGantt());
  Changed(false);
}

void CLienGantt::SetPremiereTache(const CXChaine& id) {
  link_->first = id;
  Changed(true);
}

void CLienGantt::SetSecondeTache(const CXChaine& id) {
  link_->second = id;
  Changed(true);
}

void CLienGantt::SetType(int32_t kind) {
  if (kind < 0 || kind >= kLinkKinds) return;
  link_->kind = kind;
  Changed(true);
}

void CLienGantt::Changed(bool notify) {
  if (!model_) return;
  // Sorting comes first, so that listeners do not search links that are out of order.
  model_->SortLinks();
  if (notify) model_->vSignaleLiens(link_->second);
}

}  // namespace kz
