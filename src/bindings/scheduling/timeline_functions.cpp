#include "bindings/glue/function_stubs.h"

namespace kz::glue {
namespace {

using namespace code;

// clang-format off
constexpr FunctionRow kFunctions[] = {
    {24, 0x83, 0xC322A618, {
        Overload<kNoResult, kControl, kInteger, kInteger>(),
        Overload<kNoResult, kControl, kInteger>()}},
    {25, 0x83, 0xC322A200, {
        Overload<kInteger, kControl, kOptionalText, kText83, kValue>(),
        Overload<kInteger, kControl, kOptionalText, kText83, kValue, kValue>(),
        Overload<kInteger, kControl, kOptionalText, kText83, kValue, kValue, kText83>(),
        Overload<kInteger, kControl, kEvenementTimelineObject>()}},
    {26, 0x83, 0xC322A200, {
        Overload<kArray, kControl, kText83>(),
        Overload<kArray, kControl, kText83, kValue>(),
        Overload<kArray, kControl, kText83, kValue, kValue>(),
        Overload<kArray, kControl, kConstant>(),
        Overload<kArray, kControl>()}},
    {27, 0x83, 0xC322A618, {
        Overload<kNoResult, kControl>(),
        Overload<kNoResult, kControl, kInteger>()}},
    {28, 0x83, 0xC322A200, {
        Overload<kNoResult, kControl>()}},
    {29, 0x83, 0xC322A200, {
        Overload<kInteger, kControl, kText83>(),
        Overload<kInteger, kControl, kText83, kRecord>()}},
};
// clang-format on

}  // namespace

std::span<const FunctionRow> TimelineFunctions() { return kFunctions; }

}  // namespace kz::glue
