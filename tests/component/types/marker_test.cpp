#include "component/types/marker.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/text/encoding.h"
#include "tests/support/fake_clock.h"
#include "tests/support/vm_fixture.h"

namespace kz {
namespace {

using Marker = VmTest;

// The counter starts at the first marker of the process, so these markers are made in a process of their own.
TEST_F(Marker, IdentifiersCountOnFromTheTickCountOfTheFirstMarker) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        FakeClock clock({2024, 3, 4});
        clock.Advance(1000);
        const auto first = MakeRef<CMarqueur>();
        clock.Advance(5000);
        const auto second = MakeRef<CMarqueur>();
        const std::string before = Utf16ToUtf8(first->Identifier()) + " " + Utf16ToUtf8(second->Identifier());
        first->Reinitialise();
        std::fprintf(stderr, "%s %s\n", before.c_str(), Utf16ToUtf8(first->Identifier()).c_str());
        std::exit(0);
      },
      testing::ExitedWithCode(0), "^1001 1002 1003\n$");
}

}  // namespace
}  // namespace kz
