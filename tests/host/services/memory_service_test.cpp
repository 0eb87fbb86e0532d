/*
 * Checks MemoryService buffers through the header in front of them: growth keeps contents and
 * length, and a scheduled failure leaves the buffer usable.
 */
#include "host/services/memory_service.h"

#include <gtest/gtest.h>

namespace kz::host {
namespace {

TEST(MemoryService, GrowsGeometricallyAndKeepsTheContents) {
  MemoryService service;
  void* text = nullptr;
  ASSERT_EQ(service.Allocate(text, 1, 0), 0);
  *static_cast<char*>(text) = 'x';
  STEnteteChaine::Of(text).length = 1;

  int growths = 0;
  for (; STEnteteChaine::Of(text).capacity < 1'000'000 && growths < 100; ++growths) {
    ASSERT_EQ(service.Reallocate(text, STEnteteChaine::Of(text).capacity + 1, 0), 0);
  }
  // Doubling from 1 passes a million in 20 steps, while growing by one each time would stop at the
  // limit of 100.
  EXPECT_LT(growths, 40);
  EXPECT_EQ(*static_cast<char*>(text), 'x');
  EXPECT_EQ(STEnteteChaine::Of(text).length, 1u);
  EXPECT_EQ(service.LiveBuffers(), 1);
  service.Free(text);
  EXPECT_EQ(service.LiveBuffers(), 0);
}

TEST(MemoryService, FailsOnlyTheCallAskedFor) {
  MemoryService service;
  // Allocate and Reallocate share one count starting at 1, so the first Reallocate fails and the
  // next succeeds.
  service.FailCall(2);
  void* text = nullptr;
  EXPECT_EQ(service.Allocate(text, 4, 0), 0);
  EXPECT_EQ(service.Reallocate(text, 8, 0), MemoryService::kOutOfMemory);
  EXPECT_EQ(STEnteteChaine::Of(text).capacity, 4u);
  EXPECT_EQ(service.Reallocate(text, 8, 0), 0);
  service.Free(text);
}

}  // namespace
}  // namespace kz::host
