#include "bindings/glue/function_stubs.h"

namespace kz::glue {
namespace {

using namespace code;

// clang-format off
constexpr FunctionRow kFunctions[] = {
    {31, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl>()}},
    {32, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl>(),
        Overload<kNoResult, kControl, kText7A>()}},
    {33, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl>()}},
    {34, 0x81, 0xC322A618, {
        Overload<kObject, kControl, kText7A>()}},
    {35, 0x83, 0xC322A618, {
        Overload<kNoResult, kControl, kConstant>(),
        Overload<kNoResult, kControl, kConstant, kInteger>()}},
    {36, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl, kInteger, kBoolean>()}},
    {37, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl, kText83>()}},
    {38, 0x83, 0xC322A618, {
        Overload<kArray, kControl>(),
        Overload<kArray, kControl, kOptionalDate>(),
        Overload<kArray, kControl, kOptionalDate, kOptionalDate>(),
        Overload<kArray, kControl, kInteger>()}},
    {39, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl, kOptionalText, kOptionalText>(),
        Overload<kNoResult, kControl, kObject>(),
        Overload<kNoResult, kControl, kOptionalText, kOptionalText, kInteger>()}},
    {40, 0x81, 0xC322A618, {
        Overload<kArray, kControl>(),
        Overload<kArray, kControl, kInteger>(),
        Overload<kArray, kControl, kInteger, kText83>()}},
    {41, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl, kText83>(),
        Overload<kNoResult, kControl, kText83, kText83>(),
        Overload<kNoResult, kControl, kObject>()}},
    {42, 0x83, 0xC322A618, {
        Overload<kNoResult, kControl, kText7A, kText7A>()}},
    {43, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl, kObject>()}},
    {44, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl, kInteger, kString7E, kString7E>()}},
    {45, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl, kInteger, kString7E, kString7E>(),
        Overload<kNoResult, kControl, kInteger, kString7E, kString7E, kString7E>(),
        Overload<kNoResult, kControl, kInteger, kString7E, kString7E, kString7E, kString7E>()}},
};
// clang-format on

}  // namespace

std::span<const FunctionRow> GanttFunctions() { return kFunctions; }

}  // namespace kz::glue
