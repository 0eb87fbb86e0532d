#include "foundation/containers/hash_table.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "foundation/containers/text_tables.h"

namespace kz {
namespace {

using testing::ElementsAre;
using Table = CTableHachage<uint64_t, int>;

Table TableOfKeysUpTo(int last) {
  Table table;
  for (int key = 1; key <= last; ++key) table.bAjoute(key, key);
  return table;
}

template <class AnyTable>
std::vector<int> ValuesOf(const AnyTable& table) {
  std::vector<int> values;
  for (const auto& entry : table) values.push_back(entry.value);
  return values;
}

TEST(Hashing, HasFixedValues) {
  EXPECT_EQ(nHacheDjb2(""), 5381u);
  EXPECT_EQ(nHacheDjb2("abc"), 193485963u);
  EXPECT_EQ(nHacheDjb2(u"abc"), 193485963u);
  EXPECT_EQ(nHacheDjb2("\xC3\xA9"), 5857809u);
  EXPECT_EQ(nHachageTexteSansCasse("aBc"), nHacheDjb2("ABC"));
  EXPECT_EQ(nHachageTexteSansCasse("\xE9"), 5381u * 33 + 0xFFE9);
  EXPECT_EQ(nHacheTexte(nullptr), 0u);
  EXPECT_EQ(nHacheTexte(u"a\uFFFF"), 97u + 0xFFFF);
  EXPECT_EQ(nHacheTexteSansCasse(u"aé"), 65u + 0xE9);
}

TEST(HashTable, ReusesTheSlotFreedLastBeforeGrowing) {
  Table table = TableOfKeysUpTo(8);
  table.bSupprime(3);
  table.bSupprime(6);
  table.bAjoute(9, 9);
  table.bAjoute(10, 10);
  EXPECT_EQ(table.BucketCount(), 17u);

  table.bAjoute(11, 11);
  EXPECT_THAT(ValuesOf(table), ElementsAre(1, 2, 10, 4, 5, 9, 7, 8, 11));
  EXPECT_EQ(table.BucketCount(), 53u);
  EXPECT_EQ(table.Capacity(), 26u);
}

TEST(HashTable, ShrinksByMovingTheTopEntriesToTheLowestSlots) {
  Table table = TableOfKeysUpTo(27);
  std::map<int, uint32_t> buckets_at_size;
  for (int key = 2; key <= 25; ++key) {
    table.bSupprime(key);
    buckets_at_size[table.size()] = table.BucketCount();
  }
  EXPECT_EQ(buckets_at_size[13], 97u);
  EXPECT_EQ(buckets_at_size[12], 53u);
  EXPECT_EQ(buckets_at_size[4], 53u);
  EXPECT_EQ(buckets_at_size[3], 17u);
  table.bAjoute(28, 28);
  EXPECT_THAT(ValuesOf(table), ElementsAre(1, 27, 26, 28));
}

TEST(HashTable, FindsTheLaterOfTwoEqualKeysEvenAfterGrowing) {
  Table table = TableOfKeysUpTo(2);
  table.bAjoute(1, -1);
  for (int key = 10; key < 20; ++key) table.bAjoute(key, key);
  EXPECT_EQ(table.pTrouve(1)->value, -1);
  EXPECT_TRUE(table.bSupprime(1));
  EXPECT_EQ(table.pTrouve(1)->value, 1);
  EXPECT_TRUE(table.bSupprime(1));
  EXPECT_FALSE(table.bSupprime(1));
}

TEST(HashTable, AWalkSurvivesRemovalsAndPutsOffShrinking) {
  Table table = TableOfKeysUpTo(100);
  int seen = 0;
  for (const auto& [key, value] : table) {
    EXPECT_EQ(value, ++seen);
    if (value == 99) break;
    table.bSupprime(key);
  }
  EXPECT_EQ(seen, 99);
  EXPECT_EQ(table.BucketCount(), 389u);

  uint32_t cursor = 0;
  Table::Entry* entry = nullptr;
  ASSERT_TRUE(table.bSuivant(cursor, entry));
  EXPECT_EQ(entry->value, 99);
  table.bReduitSiPossible();
  EXPECT_EQ(table.BucketCount(), 389u);

  EXPECT_TRUE(table.bSuivant(cursor, entry));
  EXPECT_FALSE(table.bSuivant(cursor, entry));
  table.bReduitSiPossible();
  EXPECT_EQ(table.BucketCount(), 17u);
}

// Removals leave 3 of 100 entries, so the table shrinks to its first class as soon as no walk is running.
TEST(HashTable, AWalkEndedEarlyPutsOffShrinkingUntilItIsEnded) {
  const auto removing_all_but_three = [](Table& table) {
    for (int key = 4; key <= 100; ++key) table.bSupprime(key);
  };

  Table broken = TableOfKeysUpTo(100);
  for (const auto& entry : broken) {
    if (entry.value == 2) break;
  }
  removing_all_but_three(broken);
  EXPECT_EQ(broken.BucketCount(), 17u) << "a range-for ends its walk when it is left";

  Table abandoned = TableOfKeysUpTo(100);
  uint32_t cursor = 0;
  Table::Entry* entry = nullptr;
  ASSERT_TRUE(abandoned.bSuivant(cursor, entry));
  removing_all_but_three(abandoned);
  EXPECT_EQ(abandoned.BucketCount(), 389u);
  EXPECT_TRUE(abandoned.bReduitSiPossible());
  EXPECT_EQ(abandoned.BucketCount(), 389u) << "a walk left by its cursor still runs";
  abandoned.EndWalk();
  EXPECT_TRUE(abandoned.bReduitSiPossible());
  EXPECT_EQ(abandoned.BucketCount(), 17u);
}

TEST(HashTable, AgreesWithAMapThroughGrowthAndShrinkage) {
  CTableHachage<uint64_t, std::unique_ptr<int>> table;
  std::map<uint64_t, int> model;
  std::mt19937 random(1);
  for (int step = 0; step < 24'000; ++step) {
    // Keys whose halves are swapped share a hash.
    const uint64_t key = uint64_t{random() % 20} << 32 | random() % 20;
    const bool filling = step / 4000 % 2 == 0;
    if (random() % 100 < (filling ? 80u : 1u)) {
      ASSERT_EQ(table.bAjouteSiAbsent(key, std::make_unique<int>(step)), model.emplace(key, step).second);
    } else {
      ASSERT_EQ(table.bSupprime(key), model.erase(key) == 1);
    }
    if (step % 500 != 0) continue;
    std::map<uint64_t, int> walked;
    for (const auto& entry : table) walked.emplace(entry.key, *entry.value);
    ASSERT_EQ(walked, model);
  }
}

TEST(HashTable, CopiesAreIndependentAndEmptiedTablesStartAgain) {
  Table table = TableOfKeysUpTo(9);
  Table copy = table;
  const Table moved = std::move(table);
  copy.Vide();
  EXPECT_EQ(copy.BucketCount(), 17u);
  EXPECT_FALSE(copy.bContient(1));
  EXPECT_TRUE(copy.bAjoute(1, 1));
  EXPECT_TRUE(moved.bContient(9));
}

TEST(TextTables, MindCaseOrNot) {
  CTableHachageCles<int> caseless;
  EXPECT_TRUE(caseless.bAjouteSiAbsent("width", 1));
  EXPECT_FALSE(caseless.bAjouteSiAbsent("WIDTH", 2));
  EXPECT_EQ(caseless.pTrouve("Width")->key, "width");

  CTableHachageClesExactes<int> exact;
  exact.bAjoute("width", 1);
  exact.bAjoute({}, 2);
  int value = 0;
  EXPECT_FALSE(exact.bTrouve("WIDTH"));
  EXPECT_TRUE(exact.bTrouve("", &value));
  EXPECT_EQ(value, 2);

  CTableHachageChaines<int> wide;
  for (const char16_t* key : {u"a", u"A", u"a"}) ++*wide.FindOrAdd(key);
  EXPECT_THAT(ValuesOf(wide), ElementsAre(2, 1));

  CXTableHachageTexte<int, CaselessSummedTextKeys> chained(7);
  chained.Ajoute(u"ab", 1);
  CXChaine stored;
  EXPECT_FALSE(chained.bCherche(u"ba"));
  EXPECT_TRUE(chained.bCherche(u"AB", &value, &stored));
  EXPECT_EQ(value, 1);
  EXPECT_EQ(stored, u"ab");
}

TEST(ChainedHashTable, InsertsBeforeTheBucketsCurrentEntry) {
  CXTableHachageEntier<int> table(10);
  const auto add = [&](int key) { table.Ajoute(key, key); };
  add(7);
  add(12);
  add(22);
  EXPECT_THAT(ValuesOf(table), ElementsAre(22, 12, 7));

  EXPECT_FALSE(table.bCherche(32));
  add(32);
  EXPECT_TRUE(table.bCherche(12));
  EXPECT_TRUE(table.bTrouve(22));
  add(42);
  EXPECT_THAT(ValuesOf(table), ElementsAre(22, 42, 12, 32, 7));

  EXPECT_TRUE(table.bSupprime(12));
  add(52);
  EXPECT_THAT(ValuesOf(table), ElementsAre(22, 52, 42, 32, 7));
  EXPECT_FALSE(table.bSupprime(12));
  EXPECT_EQ(table.size(), 5);

  table.Vide();
  add(2);
  EXPECT_THAT(ValuesOf(table), ElementsAre(2));
}

}  // namespace
}  // namespace kz
