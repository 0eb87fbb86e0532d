#include "component/value/operators.h"

#include <algorithm>
#include <array>
#include <utility>

#include "tests/support/values.h"

namespace kz {
namespace {

using ValueOperators = ValueTest;

CXValeur NullOne() {
  CXValeur value(1);
  value.SetNull();
  return value;
}

TEST_F(ValueOperators, OnlyANullOperandMakesAnAccumulatorNull) {
  CXValeur sum;
  EXPECT_EQ(nAdditionValeurs(NullOne(), CXValeur(2), sum), kValueOk);
  EXPECT_EQ(Describe(sum), "264:3");
  EXPECT_EQ(nAjouteValeur(sum, CXValeur(2)), kValueOk);
  EXPECT_EQ(Describe(sum), "8:5");
  EXPECT_EQ(nAjouteValeur(sum, NullOne()), kValueOk);
  EXPECT_EQ(Describe(sum), "264:6");
}

TEST_F(ValueOperators, TheResultIsTakenOverAndAFailureChangesNothing) {
  CXValeur text = CXValeur::Text(u"ab");
  EXPECT_EQ(nAjouteValeur(text, text), kValueOk);
  EXPECT_EQ(text.payload().InPlace<CXChaine>().ShareCount(), 1);
  EXPECT_EQ(nAjouteValeur(text, NullOne()), kValueUnsupported);
  EXPECT_EQ(nDivisionValeurs(CXValeur(1), CXValeur(0), text), kValueUnsupported);
  EXPECT_EQ(Describe(text), "16:abab");

  int32_t order = 7;
  EXPECT_EQ(nCompareValeurs(NullOne(), CXValeur(2), order), kValueIsNull);
  EXPECT_EQ(order, 7);
}

// The stand-in's value callbacks but one.
struct VmWithout final : IModuleVM {
  explicit VmWithout(std::string_view missing) : missing(missing) {}
  EntryPoint FindEntryPoint(std::string_view name) const override {
    return name == missing ? nullptr : host::FindValueCallback(name);
  }
  std::string_view missing;
};

TEST_F(ValueOperators, BindingNeedsTheVersionAndEveryName) {
  gpfnAdditionEx = nullptr;
  gpfnFinConversion = nullptr;
  const VmWithout complete("");
  EXPECT_FALSE(BindOperators(&complete, 1, 2));
  EXPECT_FALSE(BindConversions(&complete, 2, 3));
  EXPECT_FALSE(BindOperators(nullptr, 2, 2));
  EXPECT_FALSE(gpfnAdditionEx || gpfnFinConversion);
  CXValeur sum(1);
  EXPECT_EQ(nAjouteValeur(sum, sum), kValueUnsupported);

  const VmWithout no_modulo("nModuloEx"), no_proxy("pQueryProxy");
  EXPECT_FALSE(BindOperators(&no_modulo, 2, 2));
  EXPECT_FALSE(BindConversions(&no_proxy, 2, 2));
  EXPECT_TRUE(gpfnAdditionEx && gpfnFinConversion);
  EXPECT_TRUE(gpfnwModuloEx && gpfnMultiplicationEx && !gpfnModuloEx) << "what was found before stays bound";
  EXPECT_TRUE(BindOperators(&complete, 3, 1));
}

template <size_t N>
void Operator() {}

// Each name its own entry point, so that a slot that took another's shows.
struct VmOfDistinctOperators final : IModuleVM {
  template <size_t... N>
  static std::array<EntryPoint, sizeof...(N)> Make(std::index_sequence<N...>) {
    return {AsEntryPoint(&Operator<N>)...};
  }
  EntryPoint FindEntryPoint(std::string_view name) const override {
    const auto found = std::find(kOperatorNames.begin(), kOperatorNames.end(), name);
    return found == kOperatorNames.end() ? nullptr : entries[found - kOperatorNames.begin()];
  }
  std::array<EntryPoint, kOperatorNames.size()> entries = Make(std::make_index_sequence<kOperatorNames.size()>());
};

TEST_F(ValueOperators, EachOperatorHasItsOwnSlot) {
  const VmOfDistinctOperators vm;
  ASSERT_TRUE(BindOperators(&vm, 2, 2));
  const IModuleVM::EntryPoint slots[] = {
      gpfnCanCompareEx,
      gpfnwAjouteEx,
      gpfnwSoustraitEx,
      gpfnwMultiplieEx,
      gpfnwDiviseEx,
      gpfnwModuloEx,
      AsEntryPoint(gpfnComparaisonEx),
      AsEntryPoint(gpfnEgaliteEx),
      AsEntryPoint(gpfnSuperieurEx),
      gpfnInferieurEx,
      gpfnPresqueEgalEx,
      gpfnSoupleEgalEx,
      gpfnCommenceParEx,
      gpfnCommenceParSoupleEx,
      gpfnCommenceParTresSoupleEx,
      gpfnContientEx,
      gpfnContientSoupleEx,
      gpfnContientTresSoupleEx,
      gpfnTermineParEx,
      gpfnTermineParSoupleEx,
      gpfnTermineParTresSoupleEx,
      gpfnETLogiqueEx,
      gpfnOULogiqueEx,
      gpfnNONLogiqueEx,
      gpfnNegationEx,
      AsEntryPoint(gpfnAdditionEx),
      gpfnSoustractionEx,
      gpfnMultiplicationEx,
      AsEntryPoint(gpfnDivisionEx),
      gpfnModuloEx,
  };
  static_assert(std::size(slots) == kOperatorNames.size());
  for (size_t i = 0; i < kOperatorNames.size(); ++i) {
    EXPECT_EQ(slots[i], vm.FindEntryPoint(kOperatorNames[i])) << kOperatorNames[i];
  }
  const VmWithout stand_in("");
  EXPECT_TRUE(BindOperators(&stand_in, 2, 2));
}

}  // namespace
}  // namespace kz
