#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "component/value/decimal.h"
#include "component/value/value.h"
#include "host/vm/values/callbacks.h"
#include "tests/support/services.h"

// For the tests of the component layer and above.
namespace kz {

// Runs a test with the stand-in's value callbacks, and fails it when it leaves a string buffer behind.
class ValueTest : public testing::Test {
 protected:
  ValueTest() { host::InstallValueCallbacks(); }
  ~ValueTest() override {
    host::InstallValueCallbacks();
    EXPECT_EQ(LiveBuffers(), buffers_before_);
  }

 private:
  int64_t buffers_before_ = LiveBuffers();
};

inline CXValeur DecimalValue(std::u16string_view text) {
  Decimal decimal;
  EXPECT_TRUE(pDecimalDepuisTexte(decimal, text));
  return CXValeur::FixedPoint(decimal);
}

// The full code and the text of a value, as in "8:12" or "272:ab"; the text is "?" when the value has none.
inline std::string Describe(const CXValeur& value) {
  CXChaine text;
  if (IsValueFailure(value.nGetChaine(text))) text = u"?";
  return std::to_string(value.code()) + ":" + CXChaineAnsi(text.view()).c_str();
}

}  // namespace kz
