#include "bindings/glue/function_stubs.h"

namespace kz::glue {
namespace {

using namespace code;

// clang-format off
constexpr FunctionRow kFunctions[] = {
    {1, 0x83, 0xC302A200, {
        Overload<kInteger, kControl, kText83, kOptionalDate>(),
        Overload<kInteger, kControl, kText83, kOptionalDate, kOptionalDate>(),
        Overload<kInteger, kControl, kText83, kOptionalDate, kOptionalDate, kText83>(),
        Overload<kInteger, kControl, kRendezVousObject>()}},
    {2, 0x83, 0xC302A201, {
        Overload<kNoResult, kControl, kInteger>(),
        Overload<kNoResult, kControl, kInteger, kInteger>()}},
    {3, 0x83, 0xC302A201, {
        Overload<kInteger, kControl>()}},
    {4, 0x83, 0xC302A200, {
        Overload<kNoResult, kControl, kText7A, kText7A>()}},
    {5, 0x83, 0xC302A200, {
        Overload<kNoResult, kControl, kText7A>(),
        Overload<kString79, kControl>(),
        Overload<kString79, kControl, kInteger>()}},
    {6, 0x83, 0xC302A200, {
        Overload<kNoResult, kControl>()}},
    {7, 0x83, 0xC302A200, {
        Overload<kNoResult, kControl, kInteger>(),
        Overload<kNoResult, kControl, kInteger, kInteger>()}},
    {8, 0x83, 0xC302A200, {
        Overload<kArray, kControl>(),
        Overload<kArray, kControl, kOptionalDate>(),
        Overload<kArray, kControl, kOptionalDate, kOptionalDate>(),
        Overload<kArray, kControl, kInteger>()}},
    {9, 0x83, 0xC302A200, {
        Overload<kNoResult, kControl>(),
        Overload<kNoResult, kControl, kInteger>()}},
    {10, 0x83, 0xC302A200, {
        Overload<kInteger, kControl>()}},
    {23, 0x83, 0xC322A618, {
        Overload<kNoResult, kControl, kText7F, kText7F, kInteger>()}},
    {59, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl, kText83, kText83>(),
        Overload<kNoResult, kControl, kText83, kText83, kText83>(),
        Overload<kNoResult, kControl, kText83, kText83, kText83, kText83>(),
        Overload<kNoResult, kControl, kText83, kText83, kText83, kText83, kInteger>()}},
};
// clang-format on

}  // namespace

std::span<const FunctionRow> AgendaFunctions() { return kFunctions; }

}  // namespace kz::glue
