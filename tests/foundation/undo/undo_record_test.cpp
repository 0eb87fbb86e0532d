#include "foundation/undo/undo_record.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kz {
namespace {

Ref<IAnnulation> Writes(std::string& log, char mark) {
  return UndoWith([&log, mark] { log += mark; });
}

Ref<CGroupeAnnulation> GroupOf(std::string& log, const std::string& marks) {
  auto group = MakeRef<CGroupeAnnulation>();
  for (const char mark : marks) group->Ajoute(Writes(log, mark));
  return group;
}

// Groups inside a group are undone last to first where they stand, whether the outer one takes their records or
// holds them; one that is held elsewhere still undoes what is added to it afterwards.
TEST(UndoGroup, UndoesNestedGroupsInReverseOrder) {
  std::string log;
  auto outer = MakeRef<CGroupeAnnulation>();
  outer->Ajoute(GroupOf(log, "ab"));
  outer->Ajoute(Writes(log, 'c'));
  const Ref<CGroupeAnnulation> shared = GroupOf(log, "d");
  outer->Ajoute(shared);
  shared->Ajoute(Writes(log, 'e'));
  outer->Ajoute(GroupOf(log, "fg"));
  outer->Ajoute(nullptr);
  outer->Annule();
  EXPECT_EQ(log, "gfedcba");
}

// Steps joined after steps undo last to first, however many each side holds.
TEST(UndoSteps, JoinedStepsUndoLastToFirst) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "abc"}, {"a", ""}, {"a", "b"}, {"a", "bcd"}, {"ab", "c"}, {"abc", "de"}, {"abcd", "efgh"},
  };
  for (const auto& [earlier, later] : cases) {
    std::string log;
    UndoSteps steps;
    for (const char mark : earlier) steps.Ajoute(Writes(log, mark));
    UndoSteps more;
    for (const char mark : later) more.Ajoute(Writes(log, mark));
    steps.Append(std::move(more));
    EXPECT_EQ(steps.empty(), earlier.empty() && later.empty());
    steps.Annule();
    const std::string all = earlier + later;
    EXPECT_EQ(log, std::string(all.rbegin(), all.rend())) << earlier << " + " << later;
  }
}

// An empty group still tells that something changed.
TEST(UndoGroup, AnEmptyGroupIsARecord) {
  auto outer = MakeRef<CGroupeAnnulation>();
  outer->Ajoute(MakeRef<CGroupeAnnulation>());
  EXPECT_FALSE(outer->empty());
}

}  // namespace
}  // namespace kz
