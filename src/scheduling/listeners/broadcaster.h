#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "scheduling/api/agenda_listener.h"

namespace kz {

// The listeners of a model, told in the order of their registration:
//
//   listeners.Notify(&IEcouteurAgenda::vSurPas, second_step, first_step);
template <class Listener>
class CListeEcouteursAgenda {
 public:
  void Add(Listener& listener) { listeners_.emplace_back(&listener); }

  // Removes the listener's last registration, if it has one.
  void Remove(Listener& listener) {
    const auto found = std::find(listeners_.rbegin(), listeners_.rend(), &listener);
    if (found == listeners_.rend()) return;
    const Ref<Listener> removed = std::move(*found);
    listeners_.erase(std::next(found).base());
  }

  template <class... Parameters, class... Arguments>
  void Notify(void (Listener::*notification)(Parameters...), Arguments&&... arguments) const {
    ForEach([&](Listener& listener) { (listener.*notification)(arguments...); });
  }

  // Works on a copy, since a listener may add or remove listeners while it is being told.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const Ref<Listener>& listener : std::vector(listeners_)) visit(*listener);
  }

 private:
  std::vector<Ref<Listener>> listeners_;
};

class CDiffuseurAgenda : public CListeEcouteursAgenda<IEcouteurAgenda> {};

}  // namespace kz
