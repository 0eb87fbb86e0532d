#include "foundation/core/ref.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace kz {
namespace {

struct Left : virtual Counted {};
struct Right : virtual Counted {};

struct Node final : Left, Right {
  ~Node() override {
    if (on_destroy) on_destroy(*this);
  }
  std::function<void(Node&)> on_destroy;
  Ref<Node> next;
};

TEST(Ref, InterfacesShareOneCount) {
  int destroyed = 0;
  auto node = MakeRef<Node>();
  node->on_destroy = [&](Node&) { ++destroyed; };
  Ref<Left> left = std::move(node);
  Ref<Right> right = RefCast<Right>(left);
  EXPECT_EQ(left->ReferenceCount(), 2);
  left = nullptr;
  EXPECT_EQ(destroyed, 0);
  right = nullptr;
  EXPECT_EQ(destroyed, 1);
}

TEST(Ref, TakesAnObjectOwnedByTheOneItDrops) {
  auto node = MakeRef<Node>();
  node->next = MakeRef<Node>();
  node = node->next;
  EXPECT_EQ(node->ReferenceCount(), 1);
}

TEST(Ref, ADyingObjectCannotBeRevived) {
  int destroyed = 0;
  MakeRef<Node>()->on_destroy = [&](Node& dying) {
    ++destroyed;
    const Ref<Node> passing = &dying;
    EXPECT_FALSE(dying.TryAddRef());
  };
  EXPECT_EQ(destroyed, 1);
}

TEST(RefThreads, CountsFromManyThreads) {
  const auto node = MakeRef<Node>();
  std::vector<std::jthread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] { const std::vector<Ref<Node>> copies(10000, node); });
  }
  threads.clear();
  EXPECT_EQ(node->ReferenceCount(), 1);
}

}  // namespace
}  // namespace kz
