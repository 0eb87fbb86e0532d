/*
 * Checks how keys of mixed types are ordered, how a sorted search reports hits and gaps, how a
 * path set matches and rearranges its paths, and where a buffer stands after a block with a stored
 * length. The path sets get the same PathOrder on every call, because insertion and lookup must
 * agree on one order.
 */
#include "pivot/containers/object_block.h"
#include "pivot/containers/path_set.h"
#include "pivot/containers/value_order.h"
#include "tests/pivot/support/cube_parts.h"
#include "tests/support/bytes.h"

namespace kz::cube_parts {
namespace {

using PivotContainers = ValueTest;

TEST_F(PivotContainers, KeysOfAnyTypeHaveOneTotalOrder) {
  // Null comes first, then numbers by value across their types, then text. Empty text is therefore
  // not null, and the text 2024 follows the number 10.
  const CXValeur ascending[] = {NullInteger(),
                                CXValeur(-3),
                                CXValeur(0),
                                CXValeur(2.5),
                                CXValeur::Int64(10),
                                CXValeur::AnsiText("", ValueType::kHeapAnsiText),
                                CXValeur::AnsiText("2024", ValueType::kHeapAnsiText),
                                CXValeur::AnsiText("202401"),
                                Text(u"z"),
                                CXValeur::AnsiText("\xE9")};
  for (int i = 0; i < std::ssize(ascending); ++i) {
    for (int j = 0; j < std::ssize(ascending); ++j) {
      EXPECT_EQ(CompareKeys(ascending[i], ascending[j]), (i > j) - (i < j)) << i << " with " << j;
    }
  }
  CXValeur flagged;
  flagged.SetFlags(kValueFlags);
  EXPECT_EQ(CompareKeys(flagged, CXValeur::Null(ValueType::kText)), 0);
  // Unlike CompareKeys, which treats nulls of different types as equal, the tuple comparison puts
  // a default value before a typed null.
  EXPECT_EQ(nCompareValeursTuple(flagged, NullInteger()), -1);
}

TEST_F(PivotContainers, TheSearchFindsEveryEntryAndEveryGap) {
  for (int count = 0; count < 12; ++count) {
    for (int sought = -1; sought < 2 * count; ++sought) {
      // The entries are 0, 2, 4 and so on, so odd numbers fall in gaps. With three entries, 3 lies
      // between 2 and 4 and gives index (3 + 1) / 2 = 2, not found; -1 gives index 0.
      const auto [index, found] = SearchSorted(count, [&](int i) { return sought - 2 * i; });
      EXPECT_EQ(index, (sought + 1) / 2) << sought << " among " << count;
      EXPECT_EQ(found, sought % 2 == 0);
    }
  }
}

TEST_F(PivotContainers, APathIsFoundByThePositionsThatBothFill) {
  const PathOrder order;
  CEnsembleTuplesTCD set;
  for (const int year : {2025, 2023, 2024, 2024}) set.Insere(Path({CXValeur(year), {}}), order);
  EXPECT_EQ(set.Paths().size(), 3u);
  // The stored path fills only the year, so the city and the extra position do not count.
  EXPECT_TRUE(set.bCherche(Path({CXValeur(2023), Text(u"Lyon"), Text(u"longer")}), order));
  EXPECT_FALSE(set.bCherche(Path({CXValeur(2022), Text(u"Lyon")}), order));
  // A null integer is a filled position that must match, unlike a default value.
  EXPECT_FALSE(set.bCherche(Path({NullInteger(), {}}), order));

  EXPECT_TRUE(set.Covers(Path({CXValeur(2025), Text(u"Lyon")}), order));
  // Covers also needs the sought path to fill what the stored path fills; here the year is
  // missing.
  EXPECT_FALSE(set.Covers(Path({{}, Text(u"Lyon")}), order));
}

TEST_F(PivotContainers, RearrangedPathsAreSortedAgain) {
  const PathOrder order;
  CEnsembleTuplesTCD set;
  for (int i = 0; i < 5; ++i) set.Insere(Path({CXValeur(i), CXValeur(-i)}), order);
  // Each entry names the old position to take, and -1 leaves the new one unfilled: (3, -3) becomes
  // (-3, unfilled, 3). The new first values run downward, so lookups fail unless the set is sorted
  // again.
  set.Rearrange(std::array{1, -1, 0}, order);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(set.bCherche(Path({CXValeur(-i), Text(u"new"), CXValeur(i)}), order)) << i;
  EXPECT_FALSE(set.bCherche(Path({CXValeur(1), {}, CXValeur(-1)}), order));

  // This keeps only the unfilled position, and paths with nothing filled are dropped.
  set.Rearrange(std::array{1}, order);
  EXPECT_TRUE(set.empty());
}

TEST_F(PivotContainers, ABlockEndsWhereItsLengthSays) {
  // The stored length counts its own four bytes: 08 covers itself and one field. A longer block
  // skips what was not read, zero means the block ends where reading stopped, and a length below
  // what was read is refused with the position set back to the stored end.
  const struct {
    const char* name;
    const char* bytes;
    bool accepted;
    size_t end;
  } cases[] = {
      {"exact", "08000000 01000000 FF", true, 8},         {"unknown field", "0A000000 01000000 EEEE FF", true, 10},
      {"no length", "00000000 01000000 FF", true, 8},     {"overrun", "06000000 01000000 FF", false, 6},
      {"beyond the data", "20000000 01000000", false, 8}, {"short body", "00000000 0100", false, 4},
  };
  for (const auto& c : cases) {
    CXBufferBinaire buffer(HexBytes(c.bytes));
    BlockExtent block(buffer);
    buffer.LitU32();
    EXPECT_EQ(block.StreamEndBlock(), c.accepted) << c.name;
    EXPECT_EQ(buffer.Position(), c.end) << c.name;
  }
}

}  // namespace
}  // namespace kz::cube_parts
