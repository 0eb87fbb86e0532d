#include "bindings/glue/function_stubs.h"

namespace kz::glue {
namespace {

using namespace code;

// clang-format off
constexpr FunctionRow kFunctions[] = {
    {46, 0x81, 0xC1038200, {
        Overload<kArray, kAnyText>()}},
    {47, 0x81, 0xC1038200, {
        Overload<kAnsiString, kArray>(),
        Overload<kAnsiString, kRendezVousObject>()}},
    {48, 0x81, 0xC123A200, {
        Overload<kNoResult, kControl, kString82, kAnyText>()}},
    {49, 0x81, 0xC323A200, {
        Overload<kNoResult, kControl, kAnyText>()}},
    {50, 0x81, 0xC323A200, {
        Overload<kAnsiString, kControl>(),
        Overload<kAnsiString, kControl, kOptionalDate>(),
        Overload<kAnsiString, kControl, kOptionalDate, kOptionalDate>()}},
    {51, 0x81, 0xC123A200, {
        Overload<kAnsiString, kControl, kString82>(),
        Overload<kAnsiString, kControl, kString82, kOptionalDate>(),
        Overload<kAnsiString, kControl, kString82, kOptionalDate, kOptionalDate>()}},
};
// clang-format on

}  // namespace

std::span<const FunctionRow> ICalendarFunctions() { return kFunctions; }

}  // namespace kz::glue
