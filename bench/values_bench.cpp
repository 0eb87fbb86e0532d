// Adds up and compares a million numeric values through the VM's callbacks, as the pivot engine does for its rows, and
// the same numbers held in a std::variant, where a decimal is a count of millionths. It counts the allocations too.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "component/value/decimal.h"
#include "component/value/operators.h"
#include "host/services/services.h"
#include "host/vm/values/callbacks.h"

namespace {
int64_t allocations = 0;
}

// Both operator new and the memory service end here.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* malloc(size_t size) {
  ++allocations;
  return __libc_malloc(size);
}

namespace kz {
namespace {

constexpr int kRows = 1'000'000;

using Variant = std::variant<int32_t, double, int64_t>;

CXValeur Integer(int32_t integer, CXValeur*) { return CXValeur(integer); }
CXValeur Real(double real, CXValeur*) { return CXValeur(real); }
CXValeur Millionths(int64_t millionths, CXValeur*) {
  return CXValeur::FixedPoint(*Decimal::FromMillionths(millionths));
}
Variant Integer(int32_t integer, Variant*) { return integer; }
Variant Real(double real, Variant*) { return real; }
Variant Millionths(int64_t millionths, Variant*) { return millionths; }

// Integers, reals and decimals in turn, as the pivot engine sums numbers and texts.
template <class Number>
std::vector<Number> Rows() {
  constexpr Number* kOfType = nullptr;
  std::vector<Number> rows;
  for (int i = 0; i < kRows; ++i) {
    switch (i % 3) {
      case 0: rows.push_back(Integer(i % 1000, kOfType)); break;
      case 1: rows.push_back(Real(i / 8.0, kOfType)); break;
      default: rows.push_back(Millionths(i * 1'250'000LL, kOfType)); break;
    }
  }
  return rows;
}

// Out of line, as a callback is.
[[gnu::noinline]] void Add(Variant& sum, const Variant& row) {
  sum = std::visit([](auto a, auto b) { return Variant(a + b); }, sum, row);
}
[[gnu::noinline]] void Compare(const Variant& left, const Variant& right, int32_t& order) {
  order = std::visit([](auto a, auto b) { return (a > b) - (a < b); }, left, right);
}
void Add(CXValeur& sum, const CXValeur& row) { nAjouteValeur(sum, row); }
void Compare(const CXValeur& left, const CXValeur& right, int32_t& order) { nCompareValeurs(left, right, order); }

template <class Number>
void AddAndCompare(benchmark::State& state) {
  const std::vector<Number> rows = Rows<Number>();
  int64_t allocated = 0;
  for ([[maybe_unused]] auto round : state) {
    const int64_t before = allocations;
    Number sum(0);
    for (const Number& row : rows) {
      int32_t order = 0;
      Add(sum, row);
      Compare(sum, row, order);
      benchmark::DoNotOptimize(order);
    }
    allocated += allocations - before;
  }
  state.counters["allocations"] = static_cast<double>(allocated);
}

BENCHMARK(AddAndCompare<CXValeur>)->Name("values")->Unit(benchmark::kMillisecond);
BENCHMARK(AddAndCompare<Variant>)->Name("variants")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kz

int main(int argc, char** argv) {
  kz::host::InstallServices();
  kz::host::InstallValueCallbacks();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
