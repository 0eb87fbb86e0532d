#pragma once

#include <gtest/gtest.h>

#include "component/module/function_proxy.h"
#include "component/object/type_handles.h"
#include "host/vm/vm.h"
#include "tests/support/services.h"

namespace kz {

// Fails the test when it leaves more string buffers alive than there were at its start.
class StringLeakCheck {
 public:
  ~StringLeakCheck() { EXPECT_LE(LiveBuffers(), before_) << "string buffers were leaked"; }

 private:
  const int64_t before_ = LiveBuffers();
};

// For the tests of a layer that is linked into the test program: the component layer runs on the stand-in VM, every
// type has its handle, and the function proxy is inside a call.
class VmTest : public testing::Test {
 private:
  StringLeakCheck leak_check_;

 protected:
  explicit VmTest(const host::VmOptions& options = {}) : vm_(options) { proxy_.pFixeContexte(&context_); }

  // The id of the error that the proxy holds, which is then cleared.
  ErrorId TakeError() {
    const ErrorId id = proxy_.pclErreur()->Id();
    proxy_.pclErreur()->Efface();
    return id;
  }

  host::Vm vm_;
  CallContext context_{.vm = &vm_};
  const CXBlocParametres call_{&vm_, &context_};
  CProxyComposanteModeles proxy_;
};

}  // namespace kz
