#include "foundation/platform/thread_end.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

namespace kz {
namespace {

std::atomic<int> gRuns = 0;
// How many more times a run asks again.
thread_local int tAgain = 0;
std::optional<ThreadEndHook> gHook;

void CountRun() {
  ++gRuns;
  if (tAgain-- > 0) gHook->Watch();
}

TEST(ThreadEndHook, RunsInEachThreadThatWatchedWhenItEndsAndNotOnceDestroyed) {
  gRuns = 0;
  gHook.emplace(&CountRun);
  std::thread([] {}).join();
  EXPECT_EQ(gRuns, 0);

  // Watching twice asks once; a run that asks again runs again.
  std::thread([] {
    gHook->Watch();
    gHook->Watch();
  }).join();
  EXPECT_EQ(gRuns, 1);
  std::thread([] {
    tAgain = 1;
    gHook->Watch();
  }).join();
  EXPECT_EQ(gRuns, 3);

  std::atomic<bool> watched = false;
  std::atomic<bool> destroyed = false;
  std::thread watching([&] {
    gHook->Watch();
    watched = true;
    while (!destroyed) std::this_thread::yield();
  });
  while (!watched) std::this_thread::yield();
  gHook.reset();
  destroyed = true;
  watching.join();
  EXPECT_EQ(gRuns, 3);
}

}  // namespace
}  // namespace kz
