#include <gmock/gmock.h>

#include "host/services/services.h"

namespace kz {
namespace {

// Before any static object, so that tables of cases may hold strings.
[[gnu::constructor(101)]] void InstallServicesFirst() { host::InstallServices(); }

// Undoes what an earlier test did to the services.
class ServiceReset : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    host::InstallServices();
    host::TheMemoryService().FailCall(0);
    host::TheTextService().SetLocale(kFrenchLocale);
  }
};

}  // namespace
}  // namespace kz

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new kz::ServiceReset);
  return RUN_ALL_TESTS();
}
