/*
 * Tests how a document tells its listeners about invalid areas and resets, and how its lock is
 * lent to other threads. AreaLog keeps each area it hears of, with nullopt for a null one, and
 * Take empties it, so an expectation covers just what came since the last. A group of changes
 * opens with vModificationGroupee(false) and is delivered at vModificationGroupee(true). The lock
 * test works on a DocumentLock of its own, without a document.
 */
#include <optional>
#include <thread>

#include "tests/wordproc/support/document_test.h"
#include "tests/wordproc/support/event_counter.h"

namespace kz {
namespace {

using Areas = std::vector<std::optional<CZoneInvalide>>;

struct AreaLog final : IInvalidationListener {
  void Notify(const CZoneInvalide* area) override { areas.push_back(area ? std::optional(*area) : std::nullopt); }
  Areas Take() { return std::exchange(areas, {}); }
  Areas areas;
};

CZoneInvalide Area(int page, Point origin = {}, Size size = {}) { return {page, CXRectangle::At(origin, size)}; }

using ObserversTest = DocumentTest;

TEST_F(ObserversTest, ABatchedUpdateMergesByPage) {
  const auto invalidate = [&](CZoneInvalide area) { document_->pclGetObservateurs().Invalidate(&area); };
  const auto log = MakeRef<AreaLog>();
  document_->vModificationGroupee(false);
  document_->vpclEcouteInvalidations(log.get());
  {
    const CGardeRegroupement inner(document_->pclGetObservateurs());
    // Areas of a page merge into their bounding box: (0,0)-(10,10) and (20,20)-(25,25) give
    // (0,0)-(25,25). Area(0), which has no size, replaces the sized areas of its page, whether
    // they came before or after it. Pages come out in the order they were first named.
    for (const auto& area : {Area(1, {0, 0}, {10, 10}), Area(0, {1, 1}, {1, 1}), Area(1, {20, 20}, {5, 5}), Area(0),
                             Area(0, {2, 2}, {2, 2})}) {
      invalidate(area);
    }
  }
  EXPECT_EQ(log->Take(), Areas());
  document_->vModificationGroupee(true);
  EXPECT_EQ(log->Take(), (Areas{Area(1, {0, 0}, {25, 25}), Area(0)}));

  invalidate(Area(2));
  EXPECT_EQ(log->Take(), Areas{Area(2)}) << "a listener that came during an update hears what follows it";

  // A reset inside a group leaves one null notification in place of the areas before and after it.
  document_->vModificationGroupee(false);
  invalidate(Area(2));
  document_->vReinitialise();
  invalidate(Area(3));
  document_->vModificationGroupee(true);
  EXPECT_EQ(log->Take(), Areas{std::nullopt});
}

TEST_F(ObserversTest, AListenerIsHeldUntilItLeavesOrTheDocumentEnds) {
  const auto listener = MakeRef<EventCounter>();
  EXPECT_FALSE(document_->vpclEcouteAffichage(nullptr));
  const auto leaves = document_->vpclEcouteAffichage(listener.get());
  const auto stays = document_->vpclEcouteAffichage(listener.get());
  leaves->Desinscrit();
  // The second call must not take the other registration's reference: 2 counts the local Ref and
  // stays.
  leaves->Desinscrit();
  EXPECT_EQ(listener->ReferenceCount(), 2);
  document_->vReinitialise();
  EXPECT_EQ(listener->Take(), 1);

  document_ = nullptr;
  stays->Desinscrit();
  EXPECT_EQ(listener->ReferenceCount(), 1);
}

TEST(DocumentLockThreads, ALongHolderGivesWayAtAnyDepth) {
  const auto lock = MakeRef<DocumentLock>();
  constexpr int kEdits = 200;
  // A plain int is enough, because this thread and the editing threads touch it only while they
  // hold the lock.
  int edits = 0;
  const std::lock_guard outer(*lock);
  const std::lock_guard inner(*lock);
  EXPECT_FALSE(lock->GiveWay());

  const auto edit = [&] {
    for (int count = 0; count < kEdits; ++count) {
      EXPECT_FALSE(lock->IsHeldByThisThread());
      const std::lock_guard guard(*lock);
      ++edits;
    }
  };
  const std::jthread first(edit), second(edit);
  while (edits < 2 * kEdits) {
    const int before = edits;
    const bool gave_way = lock->GiveWay();
    // Both levels are given up and taken back inside GiveWay, so edits can grow only there, and
    // the answer must agree with that growth.
    EXPECT_EQ(gave_way, edits > before);
    if (!gave_way) std::this_thread::yield();
  }
  EXPECT_TRUE(lock->IsHeldByThisThread());
}

}  // namespace
}  // namespace kz
