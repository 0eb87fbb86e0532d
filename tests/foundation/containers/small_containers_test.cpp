#include <gtest/gtest.h>

#include "foundation/containers/counter.h"
#include "foundation/containers/key_iterator.h"
#include "foundation/containers/linked_stack.h"
#include "foundation/containers/text_field.h"

namespace kz {
namespace {

TEST(LinkedStack, PopsInReverseAndClearsTheLinks) {
  struct Node {
    Node* next = nullptr;
  } first, second;
  CPileChainee<Node> stack;
  EXPECT_EQ(stack.Empile(first), nullptr);
  EXPECT_EQ(stack.Empile(second), &first);
  EXPECT_EQ(stack.pDepile(), &second);
  EXPECT_EQ(second.next, nullptr);
  EXPECT_EQ(stack.pDepile(), &first);
  EXPECT_EQ(stack.pDepile(), nullptr);
}

TEST(TextField, CutsAndTerminates) {
  char long_field[21];
  CopieTexte21(long_field, "abcdefghijklmnopqrstuvwxy");
  EXPECT_STREQ(long_field, "abcdefghijklmnopqrst");
  char short_field[3] = "xx";
  CopieTexte3(short_field, nullptr);
  EXPECT_STREQ(short_field, "");
}

TEST(KeyIterator, OffersEachKeyOnce) {
  CXTableauDyn<int> keys;
  keys.Ajoute(4);
  keys.Ajoute(5);
  int digits = 0;
  for (CIterateurCles walk(keys); walk.bPremier(); walk.Advance()) {
    EXPECT_FALSE(walk.bPremier());
    digits = digits * 10 + walk.Current();
  }
  EXPECT_EQ(digits, 45);
}

TEST(Counter, AnswersTheNewValuePast32Bits) {
  std::atomic<int64_t> counter = 0xFFFFFFFF;
  EXPECT_EQ(nIncrementeAtomique64(counter), 0x100000000);
}

}  // namespace
}  // namespace kz
