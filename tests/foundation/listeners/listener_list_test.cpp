/*
 * Checks who gets told in a round of notifications and how long listeners live. An entry added
 * with pclAjouteInterface keeps its listener alive, while pclAjouteObjet leaves that to the owner
 * and returns a subscription that ends with it. Small letters in the log are calls and capitals
 * are destructions, so one string shows both in order.
 */
#include "foundation/listeners/listener_list.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace kz {
namespace {

// Writes its letter when told, and the capital when destroyed.
struct Listener final : Counted {
  Listener(char name, std::string& target) : letter(name), log(target) {}
  ~Listener() override { log += static_cast<char>(letter - 'a' + 'A'); }

  void Tell() { log += letter; }
  void Repeat(int times) { log.append(times, letter); }
  void Ignore(int) {}

  char letter;
  // A reference, written to even by the destructor, so the string must outlive the listener.
  std::string& log;
  Subscription subscription;
};

TEST(ListenerList, ARoundRunsOnTheEntriesItStartedWith) {
  std::string log;
  CListeEcouteurs list;
  Ref<CEntreeEcouteur> first, second;
  // The list holds the lasting reference to this listener, as the temporary one ends with the
  // statement.
  first = list.pclAjouteInterface(*MakeRef<Listener>('a', log), [&](Listener& self) {
    EXPECT_TRUE(list.bRetire(first));
    EXPECT_TRUE(list.bRetire(second));
    list.pclAjouteInterface(*MakeRef<Listener>('c', log), &Listener::Tell);
    self.Tell();
  });
  second = list.pclAjouteInterface(*MakeRef<Listener>('b', log), &Listener::Tell);
  list.Notifie();
  // Both entries are removed during the round, yet b is still told, and c has to wait for the next
  // one. The listeners die after the round although first and second still refer to their entries.
  EXPECT_EQ(log, "abAB");
  list.Notifie();
  EXPECT_EQ(log, "abABc");
  EXPECT_FALSE(list.bRetire(first));
}

TEST(ListenerList, RemovesOnlyTheEntryNamed) {
  std::string log;
  const auto a = MakeRef<Listener>('a', log);
  const auto b = MakeRef<Listener>('b', log);
  CListeEcouteursParam<int> list, other;
  const auto entry = list.pclAjouteEcouteurParam(*a, &Listener::Repeat);
  list.pclAjouteEcouteurParam(*b, &Listener::Ignore);
  list.pclAjouteEcouteurParam(*b, &Listener::Repeat);
  // A null method is accepted and skipped when notifying.
  list.pclAjouteEcouteurParam(*b, static_cast<void (Listener::*)(int)>(nullptr));

  EXPECT_FALSE(other.bRetireEcouteur(entry));
  EXPECT_FALSE(list.bRetireEcouteurParam(*a, &Listener::Ignore));
  list.NotifieParam(2);
  EXPECT_TRUE(list.bRetireEcouteurParam(*b, &Listener::Repeat));
  list.NotifieParam(1);
  EXPECT_EQ(log, "aabba");
}

TEST(ListenerList, AWeakListenerAndItsListGoInEitherOrder) {
  std::string log;
  auto early = MakeRef<Listener>('a', log);
  auto late = MakeRef<Listener>('b', log);
  {
    CListeEcouteurs list;
    early->subscription = list.pclAjouteObjet(*early, &Listener::Tell);
    late->subscription = list.pclAjouteObjet(*late, &Listener::Tell);
    // Ends the listener together with its subscription, which takes its entry off the list. The
    // other listener outlives the list instead.
    early = nullptr;
    EXPECT_EQ(list.size(), 1U);
    list.Notifie();
  }
  late = nullptr;
  EXPECT_EQ(log, "AbB");
}

TEST(ListenerListThreads, ListenersComeAndGoDuringNotifications) {
  struct Quiet final : Counted {
    std::atomic<int> told{0};
    Subscription subscription;
  };
  CListeEcouteurs list;
  std::jthread notifier([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) list.Notifie();
  });
  for (int i = 0; i < 5000; ++i) {
    const auto listener = MakeRef<Quiet>();
    listener->subscription = list.pclAjouteObjet(*listener, [](Quiet& self) { ++self.told; });
  }
  // Asks the old thread to stop and joins it, so the size is read when no round is running.
  notifier = {};
  EXPECT_EQ(list.size(), 0U);
}

}  // namespace
}  // namespace kz
