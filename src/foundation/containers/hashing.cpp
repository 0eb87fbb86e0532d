#include "foundation/containers/hashing.h"

namespace kz {
namespace {

constexpr uint32_t kDjb2Seed = 5381;
constexpr uint32_t kDjb2Multiplier = 33;

template <class Text, class Weigh>
uint32_t Sum(Text text, Weigh weigh) {
  uint32_t hash = 0;
  for (const auto unit : text) hash += weigh(unit);
  return hash;
}

template <class Text, class Weigh>
uint32_t Djb2(Text text, Weigh weigh) {
  uint32_t hash = kDjb2Seed;
  for (const auto unit : text) hash = hash * kDjb2Multiplier + static_cast<uint32_t>(weigh(unit));
  return hash;
}

}  // namespace

uint32_t nHacheTexte(TextView text) {
  return Sum(text, [](char16_t unit) { return unit; });
}

uint32_t nHacheTexteSansCasse(TextView text) {
  return Sum(text, [](char16_t unit) { return ascii::ToUpper(unit); });
}

uint32_t nHacheDjb2(AnsiView text) {
  return Djb2(text, [](char byte) { return static_cast<signed char>(byte); });
}

uint32_t nHacheDjb2(TextView text) {
  return Djb2(text, [](char16_t unit) { return unit; });
}

uint32_t nHachageTexteSansCasse(AnsiView text) {
  return Djb2(text, [](char byte) { return ascii::ToUpper(static_cast<char16_t>(static_cast<signed char>(byte))); });
}

}  // namespace kz
