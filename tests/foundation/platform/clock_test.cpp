/*
 * Checks that the clock reads local time and that an installed source replaces both the date and
 * the ticks until it goes out of scope.
 */
#include "foundation/platform/clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "foundation/time/date_time.h"
#include "tests/support/fake_clock.h"
#include "tests/support/time_zone.h"

namespace kz {
namespace {

TEST(Clock, ReadsLocalTimeInTheCurrentZone) {
  const ScopedTimeZone zone("EAST-5");
  CXDateHeure now;
  ASSERT_TRUE(now.bMaintenant());
  int64_t since_1970 = 0;
  // In POSIX notation EAST-5 is five hours ahead of UTC, so 05:00 local time is the 1970 epoch.
  ASSERT_EQ(nEcartMillisecondes(now, {1970, 1, 1, 5}, since_1970), 0);
  const int64_t seconds = since_1970 / kMillisecondsPerSecond;
  EXPECT_NEAR(seconds, std::time(nullptr), 600);
}

TEST(Clock, TicksFollowASourceOnlyWhileItIsInstalled) {
  {
    FakeClock clock({2024, 2, 29, 23, 59, 59});
    clock.Advance(1500);
    CXDateHeure now(2023, 1, 31);
    EXPECT_TRUE(now.bMaintenant());
    // 23:59:59 plus 1500 ms crosses the leap day's midnight by 500 ms.
    EXPECT_EQ(now, CXDateHeure(2024, 3, 1, 0, 0, 0, 500));
    EXPECT_EQ(TickCount(), 1500u);
  }
  const uint64_t before = TickCount();
  SleepMilliseconds(2);
  EXPECT_GE(TickCount(), before + 2);
}

}  // namespace
}  // namespace kz
