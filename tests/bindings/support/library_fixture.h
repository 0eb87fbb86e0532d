#pragma once

#include <gtest/gtest.h>

#include "host/components/standard_components.h"
#include "host/vm/loader/library.h"
#include "tests/support/vm_fixture.h"

namespace kz {

// For the tests that go through the built library, as a VM does.
class LibraryTest : public testing::Test {
 private:
  StringLeakCheck leak_check_;

 protected:
  using Value = host::Value;

  explicit LibraryTest(const host::VmOptions& options = {}) : vm_(options) {
    host::RegisterStandardComponents(vm_.components());
  }

  // The id of the error of the library that `action` throws; ErrorId::kNone when it succeeds.
  template <class Action>
  static ErrorId ErrorOf(Action action) {
    try {
      action();
    } catch (const host::Failure& failure) {
      if (failure.id() == ErrorId::kNone) throw;
      return failure.id();
    }
    return ErrorId::kNone;
  }

  host::Vm vm_;
  host::Library library_{vm_};
};

}  // namespace kz
