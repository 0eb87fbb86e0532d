#include "component/types/marker.h"

#include "tests/support/fake_clock.h"
#include "tests/support/vm_fixture.h"

namespace kz {
namespace {

using Marker = VmTest;

// The counter starts at the first marker of the process, so no other test of this program may make one.
TEST_F(Marker, IdentifiersCountOnFromTheTickCountOfTheFirstMarker) {
  FakeClock clock({2024, 3, 4});
  clock.Advance(1000);
  const auto first = MakeRef<CMarqueur>();
  clock.Advance(5000);
  const auto second = MakeRef<CMarqueur>();
  EXPECT_EQ(first->Identifier(), u"1001");
  EXPECT_EQ(second->Identifier(), u"1002");
  first->Reinitialise();
  EXPECT_EQ(first->Identifier(), u"1003");
}

}  // namespace
}  // namespace kz
