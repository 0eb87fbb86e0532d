#include "scheduling/gantt/link.h"

#include <algorithm>
#include <tuple>

namespace kz {
namespace {

// The sort key of a link.
auto KeyOf(const Ref<CDonneesLienGantt>& link) { return std::tuple(link->second.view(), link->first.view()); }

}  // namespace

CDonneesLienGantt* GanttLinks::At(int32_t index) const {
  return index >= 0 && index < size() ? links_[index].get() : nullptr;
}

int32_t GanttLinks::Insert(Ref<CDonneesLienGantt> link) {
  const auto place = std::ranges::upper_bound(links_, KeyOf(link), {}, KeyOf);
  return static_cast<int32_t>(links_.insert(place, std::move(link)) - links_.begin());
}

int32_t GanttLinks::Find(TextView first, TextView second) const {
  const auto key = std::tuple(std::u16string_view(second), std::u16string_view(first));
  const auto found = std::ranges::lower_bound(links_, key, {}, KeyOf);
  return found != links_.end() && KeyOf(*found) == key ? static_cast<int32_t>(found - links_.begin()) : -1;
}

std::span<const Ref<CDonneesLienGantt>> GanttLinks::LeadingTo(TextView second) const {
  const auto [first, last] = std::ranges::equal_range(links_, std::u16string_view(second), {},
                                                      [](const auto& link) { return link->second.view(); });
  return {first, last};
}

int32_t GanttLinks::RemoveLeadingTo(TextView second) {
  const std::span<const Ref<CDonneesLienGantt>> leading = LeadingTo(second);
  const auto first = links_.begin() + (leading.data() - links_.data());
  links_.erase(first, first + static_cast<ptrdiff_t>(leading.size()));
  return static_cast<int32_t>(leading.size());
}

void GanttLinks::Sort() { std::ranges::stable_sort(links_, {}, KeyOf); }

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
  model_->SortLinks();
  if (notify) model_->vSignaleLiens(link_->second);
}

}  // namespace kz
