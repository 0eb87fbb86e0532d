#include <utility>

#include "bindings/glue/function_stubs.h"
#include "component/types/painter_commands.h"

namespace kz::glue {
namespace {

using namespace code;
using namespace painter;

template <char16_t kLetter, uint32_t... kParameters>
constexpr SurchargeFonctionVM ShapeOverload() {
  constexpr auto kBody = &Shape<kLetter, decltype(int32_t{kParameters})...>;
  return Overload<kString79, kParameters...>().template Calls<kBody>();
}

template <size_t>
constexpr uint32_t kIntegerAt = kInteger;

template <char16_t kLetter, size_t... kIndices>
constexpr SurchargeFonctionVM ShapeOverloadOf(std::index_sequence<kIndices...>) {
  return ShapeOverload<kLetter, kIntegerAt<kIndices>...>();
}

template <uint32_t kNumber, uint32_t kFlags, char16_t kLetter, size_t... kCounts>
constexpr FunctionRow ShapeRowOf(std::index_sequence<kCounts...>) {
  return {kNumber, 0x81, kFlags, {ShapeOverloadOf<kLetter>(std::make_index_sequence<kCounts>())...}};
}

// The row of a shape command: one overload for each count of integers, from none up to kMostIntegers, in that order.
template <uint32_t kNumber, uint32_t kFlags, char16_t kLetter, size_t kMostIntegers>
constexpr FunctionRow ShapeRow() {
  return ShapeRowOf<kNumber, kFlags, kLetter>(std::make_index_sequence<kMostIntegers + 1>());
}

// clang-format off
constexpr FunctionRow kFunctions[] = {
    {72, 0x81, 0xC1010000, {
        Overload<kString79, kInteger>().Calls<&Function72Colour>(),
        Overload<kString79, kText7A>().Calls<&Function72Text>()}},
    {73, 0x81, 0xC1010000, {
        Overload<kString79, kInteger>().Calls<&Function73Colour>(),
        Overload<kString79, kText7A>().Calls<&Function73Text>()}},
    ShapeRow<74, 0xC3010000, u'R', 6>(),
    {75, 0x81, 0xC1010000, {
        Overload<kString82, kText7A>().Calls<&Function75>(),
        Overload<kString82, kText7A, kInteger>().Calls<&Function75Number>()}},
    {76, 0x81, 0xC3010000, {
        Overload<kString82, kText83, kText83>().Calls<&Function76>(),
        Overload<kString82, kText83, kText83, kInteger>().Calls<&Function76Number>(),
        Overload<kString82, kText83, kText83, kInteger, kInteger>().Calls<&Function76Numbers>()}},
    ShapeRow<77, 0xC1010000, u'E', 6>(),
    ShapeRow<78, 0xC3010000, u'D', 5>(),
    {79, 0x81, 0xC3010000, {
        Overload<kString79, kInteger, kInteger>().Calls<&Function79>(),
        Overload<kString79, kText7A, kInteger>().Calls<&Function79Y>(),
        Overload<kString79, kInteger, kText7A>().Calls<&Function79X>(),
        Overload<kString79, kText7A, kText7A>().Calls<&Function79Neither>()}},
    {80, 0x81, 0xC1010000, {
        Overload<kString79, kText7A>().Calls<&Function80Text>(),
        Overload<kString79, kInteger, kInteger>().Calls<&Function80Two>(),
        Overload<kString79, kInteger, kInteger, kInteger, kInteger>().Calls<&Function80Four>()}},
    {81, 0x81, 0xC1010000, {
        Overload<kString79>().Calls<&Function81, true>(),
        Overload<kString79, kBoolean>().Calls<&Function81>()}},
    {82, 0x81, 0xC1010000, {
        Overload<kString79>().Calls<&Function82, true>(),
        Overload<kString79, kBoolean>().Calls<&Function82>()}},
    {83, 0x81, 0xC1010000, {
        Overload<kString79>().Calls<&Function83, true>(),
        Overload<kString79, kBoolean>().Calls<&Function83>()}},
    {84, 0x81, 0xC1010000, {
        Overload<kString79, kReal>().Calls<&Function84>()}},
};
// clang-format on

}  // namespace

std::span<const FunctionRow> PainterFunctions() { return kFunctions; }

}  // namespace kz::glue
