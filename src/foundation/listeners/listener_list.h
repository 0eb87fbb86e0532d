#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/core/ref.h"

namespace kz {

// Whether a list keeps a listener alive. A weak listener removes its entry when it is destroyed, and is not called
// once its destruction has begun.
enum class Hold { kStrong, kWeak };

struct ListenerEntries;

// One registration in a listener list, and the cookie that ends it.
class CEntreeEcouteur : public Counted {
 public:
  // Takes the entry out of its list in constant time. False when it is not there, as after the list is destroyed.
  bool Remove();

 protected:
  CEntreeEcouteur(const Counted& source, Hold hold)
      : source_(&source), kept_(hold == Hold::kStrong ? &source : nullptr) {}

 private:
  friend class ListenerList;

  const Counted* source_;
  // The list's lock guards these three.
  Ref<const Counted> kept_;
  bool listed_ = false;
  std::list<Ref<CEntreeEcouteur>>::iterator place_;
  std::shared_ptr<ListenerEntries> list_;
};

// What the lists with and without an argument share. Any thread may use a list. Listeners are called in the order of
// their registration, on a copy and outside the lock: one that is added during a round waits for the next, and one that
// is removed during a round is still called in it.
class ListenerList {
 public:
  ListenerList();
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;
  ~ListenerList() { LibereTout(); }

  // False for an entry that is not in this list.
  bool bRetire(const Ref<CEntreeEcouteur>& entry) { return entry && entry->list_ == entries_ && entry->Remove(); }
  // Removes every entry.
  void LibereTout();
  size_t size() const;

 protected:
  template <class... Args>
  struct Entry : CEntreeEcouteur {
    using CEntreeEcouteur::CEntreeEcouteur;
    virtual void Notify(Args... args) = 0;
  };

  template <Hold kHold, class Source, class Callback, class... Args>
  struct BoundEntry final : Entry<Args...> {
    BoundEntry(Source& listener, Callback function)
        : Entry<Args...>(listener, kHold), source(listener), callback(std::move(function)) {}

    void Notify(Args... args) override {
      if constexpr (std::is_member_function_pointer_v<Callback>) {
        if (!callback) return;
      }
      std::invoke(callback, source, args...);
    }

    Source& source;
    Callback callback;
  };

  // The entry that keeps its listener alive for as long as it is listed.
  template <class Source, class Callback, class... Args>
  using CEntreeEcouteurInterface = BoundEntry<Hold::kStrong, Source, Callback, Args...>;
  // The entry that leaves its listener to whoever holds it, as the VM holds its objects.
  template <class Source, class Callback, class... Args>
  using CEntreeEcouteurObjet = BoundEntry<Hold::kWeak, Source, Callback, Args...>;

  template <class Source, class Callback, class... Args>
  static Ref<CEntreeEcouteur> MakeEntry(Source& source, Callback callback, Hold hold) {
    if (hold == Hold::kWeak)
      return MakeRef<CEntreeEcouteurObjet<Source, Callback, Args...>>(source, std::move(callback));
    return MakeRef<CEntreeEcouteurInterface<Source, Callback, Args...>>(source, std::move(callback));
  }

  // An entry, and a reference that keeps its listener alive while it is called.
  struct Pinned {
    Ref<CEntreeEcouteur> entry;
    Ref<const Counted> source;
  };

  Ref<CEntreeEcouteur> Append(Ref<CEntreeEcouteur> entry);
  // Removes the first entry that passes the test, which runs under the lock.
  bool RemoveFirst(const std::function<bool(const CEntreeEcouteur&)>& matches);

  // Touches nothing of the list once it has its copy, so a listener may destroy the list.
  template <class... Args>
  void NotifieTous(Args... args) const {
    for (const Pinned& pinned : Snapshot()) static_cast<Entry<Args...>&>(*pinned.entry).Notify(args...);
  }

 private:
  std::vector<Pinned> Snapshot() const;

  std::shared_ptr<ListenerEntries> entries_;
};

// Listeners told without an argument. A callback is a member function of the source, or any function of a Source&.
class CListeEcouteurs : public ListenerList {
 public:
  template <class Source, class Callback>
  Ref<CEntreeEcouteur> pclAjouteInterface(Source& source, Callback callback, Hold hold = Hold::kStrong) {
    return Append(MakeEntry(source, std::move(callback), hold));
  }

  // For an object that the VM holds: it goes when the program drops it, so the list does not keep it alive.
  template <class Source, class Callback>
  Ref<CEntreeEcouteur> pclAjouteObjet(Source& source, Callback callback) {
    return Append(MakeRef<CEntreeEcouteurObjet<Source, Callback>>(source, std::move(callback)));
  }

  void Notifie() const { NotifieTous(); }
};

// Listeners told with one argument.
template <class Argument>
class CListeEcouteursParam : public ListenerList {
 public:
  template <class Source, class Callback>
  Ref<CEntreeEcouteur> pclAjouteEcouteurParam(Source& source, Callback callback, Hold hold = Hold::kStrong) {
    return Append(MakeEntry<Source, Callback, Argument>(source, std::move(callback), hold));
  }

  bool bRetireEcouteur(const Ref<CEntreeEcouteur>& entry) { return bRetire(entry); }

  // Removes the first entry made with this source and member function.
  template <class Source, class Callback>
  bool bRetireEcouteurParam(Source& source, Callback callback) {
    const auto made_with = [&]<class Bound>(const Bound* bound) {
      return bound && &bound->source == &source && bound->callback == callback;
    };
    return RemoveFirst([&](const CEntreeEcouteur& entry) {
      return made_with(dynamic_cast<const CEntreeEcouteurInterface<Source, Callback, Argument>*>(&entry)) ||
             made_with(dynamic_cast<const CEntreeEcouteurObjet<Source, Callback, Argument>*>(&entry));
    });
  }

  void NotifieParam(Argument argument) const { NotifieTous<Argument>(argument); }
};

// Holds an entry, and removes it from its list when it is reset, replaced or destroyed.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Ref<CEntreeEcouteur> entry) : entry_(std::move(entry)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription other) noexcept {
    std::swap(entry_, other.entry_);
    return *this;
  }
  ~Subscription() { Reset(); }

  // This may destroy a listener that only the list kept alive.
  void Reset() {
    if (const Ref<CEntreeEcouteur> entry = std::move(entry_)) entry->Remove();
  }
  explicit operator bool() const { return static_cast<bool>(entry_); }

 private:
  Ref<CEntreeEcouteur> entry_;
};

}  // namespace kz
