#include "bindings/glue/function_stubs.h"

namespace kz::glue {
namespace {

using namespace code;

// clang-format off
constexpr FunctionRow kFunctions[] = {
    {11, 0x83, 0xC102A200, {
        Overload<kInteger, kControl, kOptionalText, kText83, kValue>(),
        Overload<kInteger, kControl, kOptionalText, kText83, kValue, kValue>(),
        Overload<kInteger, kControl, kOptionalText, kText83, kValue, kValue, kText83>(),
        Overload<kInteger, kControl, kRendezVousObject>()}},
    {12, 0x83, 0xC102A200, {
        Overload<kInteger, kControl, kText83>(),
        Overload<kInteger, kControl, kText83, kRecord>()}},
    {13, 0x83, 0xC102A200, {
        Overload<kNoResult, kControl, kConstant>(),
        Overload<kNoResult, kControl, kConstant, kInteger>()}},
    {14, 0x83, 0xC102A200, {
        Overload<kNoResult, kControl, kText7A, kText7A>(),
        Overload<kString82, kControl>()}},
    {15, 0x83, 0xC102A200, {
        Overload<kArray, kControl, kText83>(),
        Overload<kArray, kControl, kText83, kValue>(),
        Overload<kArray, kControl, kText83, kValue, kValue>(),
        Overload<kArray, kControl, kConstant>(),
        Overload<kArray, kControl>()}},
    {16, 0x83, 0xC302A201, {
        Overload<kNoResult, kControl, kText7A>(),
        Overload<kString79, kControl, kInteger>(),
        Overload<kString79, kControl>()}},
    {17, 0x83, 0xC102A200, {
        Overload<kNoResult, kControl>(),
        Overload<kNoResult, kControl, kInteger>()}},
    {18, 0x83, 0xC102A200, {
        Overload<kBoolean, kControl, kText83>()}},
    {19, 0x83, 0xC102A200, {
        Overload<kNoResult, kControl>()}},
    {20, 0x83, 0xC102A618, {
        Overload<kNoResult, kControl, kText7A>(),
        Overload<kString79, kControl, kInteger>(),
        Overload<kString79, kControl>()}},
    {21, 0x83, 0xC102A618, {
        Overload<kInteger, kControl>()}},
    {22, 0x83, 0xC322A618, {
        Overload<kNoResult, kControl, kText7F, kText7F, kText83, kInteger>()}},
    {30, 0x83, 0xC322A618, {
        Overload<kBoolean, kControl, kText83>()}},
    {55, 0x81, 0xC122A618, {
        Overload<kNoResult, kControl, kText7A, kText83, kText83>(),
        Overload<kNoResult, kControl, kText7A, kText83, kText83, kText83>(),
        Overload<kNoResult, kControl, kText7A, kText83, kText83, kText83, kText83>(),
        Overload<kNoResult, kControl, kText7A, kText83, kText83, kText83, kText83, kInteger>()}},
    {56, 0x81, 0xC122A618, {
        Overload<kNoResult, kControl, kText83, kText83>(),
        Overload<kNoResult, kControl, kText83, kText83, kText83>(),
        Overload<kNoResult, kControl, kText83, kText83, kText83, kText83>(),
        Overload<kNoResult, kControl, kText83, kText83, kText83, kText83, kInteger>()}},
};
// clang-format on

}  // namespace

std::span<const FunctionRow> PlanningFunctions() { return kFunctions; }

}  // namespace kz::glue
