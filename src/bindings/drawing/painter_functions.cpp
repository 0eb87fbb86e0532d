#include "bindings/glue/function_stubs.h"

namespace kz::glue {
namespace {

using namespace code;

// clang-format off
constexpr FunctionRow kFunctions[] = {
    {72, 0x81, 0xC1010000, {
        Overload<kString79, kInteger>(),
        Overload<kString79, kText7A>()}},
    {73, 0x81, 0xC1010000, {
        Overload<kString79, kInteger>(),
        Overload<kString79, kText7A>()}},
    {74, 0x81, 0xC3010000, {
        Overload<kString79>(),
        Overload<kString79, kInteger>(),
        Overload<kString79, kInteger, kInteger>(),
        Overload<kString79, kInteger, kInteger, kInteger>(),
        Overload<kString79, kInteger, kInteger, kInteger, kInteger>(),
        Overload<kString79, kInteger, kInteger, kInteger, kInteger, kInteger>(),
        Overload<kString79, kInteger, kInteger, kInteger, kInteger, kInteger, kInteger>()}},
    {75, 0x81, 0xC1010000, {
        Overload<kString82, kText7A>(),
        Overload<kString82, kText7A, kInteger>()}},
    {76, 0x81, 0xC3010000, {
        Overload<kString82, kText83, kText83>(),
        Overload<kString82, kText83, kText83, kInteger>(),
        Overload<kString82, kText83, kText83, kInteger, kInteger>()}},
    {77, 0x81, 0xC1010000, {
        Overload<kString79>(),
        Overload<kString79, kInteger>(),
        Overload<kString79, kInteger, kInteger>(),
        Overload<kString79, kInteger, kInteger, kInteger>(),
        Overload<kString79, kInteger, kInteger, kInteger, kInteger>(),
        Overload<kString79, kInteger, kInteger, kInteger, kInteger, kInteger>(),
        Overload<kString79, kInteger, kInteger, kInteger, kInteger, kInteger, kInteger>()}},
    {78, 0x81, 0xC3010000, {
        Overload<kString79>(),
        Overload<kString79, kInteger>(),
        Overload<kString79, kInteger, kInteger>(),
        Overload<kString79, kInteger, kInteger, kInteger>(),
        Overload<kString79, kInteger, kInteger, kInteger, kInteger>(),
        Overload<kString79, kInteger, kInteger, kInteger, kInteger, kInteger>()}},
    {79, 0x81, 0xC3010000, {
        Overload<kString79, kInteger, kInteger>(),
        Overload<kString79, kText7A, kInteger>(),
        Overload<kString79, kInteger, kText7A>(),
        Overload<kString79, kText7A, kText7A>()}},
    {80, 0x81, 0xC1010000, {
        Overload<kString79, kText7A>(),
        Overload<kString79, kInteger, kInteger>(),
        Overload<kString79, kInteger, kInteger, kInteger, kInteger>()}},
    {81, 0x81, 0xC1010000, {
        Overload<kString79>(),
        Overload<kString79, kBoolean>()}},
    {82, 0x81, 0xC1010000, {
        Overload<kString79>(),
        Overload<kString79, kBoolean>()}},
    {83, 0x81, 0xC1010000, {
        Overload<kString79>(),
        Overload<kString79, kBoolean>()}},
    {84, 0x81, 0xC1010000, {
        Overload<kString79, kReal>()}},
};
// clang-format on

}  // namespace

std::span<const FunctionRow> PainterFunctions() { return kFunctions; }

}  // namespace kz::glue
