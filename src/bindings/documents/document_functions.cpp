#include "bindings/glue/function_stubs.h"

namespace kz::glue {
namespace {

using namespace code;

// clang-format off
constexpr FunctionRow kFunctions[] = {
    {53, 0x81, 0xC3238200, {
        Overload<kString82, kDocumentReference>(),
        Overload<kString82, kDocParagrapheReference>(),
        Overload<kString82, kControl>()}},
    {54, 0x81, 0xC3238200, {
        Overload<kArray, kDocumentReference, kString82>(),
        Overload<kArray, kDocumentReference, kString82, kInteger>(),
        Overload<kArray, kControl, kString82>(),
        Overload<kArray, kControl, kString82, kInteger>()}},
    {57, 0x81, 0xC3238200, {
        Overload<kNoResult, kDocumentReference, kString82, kString82>(),
        Overload<kNoResult, kDocumentReference, kString82, kString82, kInteger>(),
        Overload<kNoResult, kControl, kString82, kString82>(),
        Overload<kNoResult, kControl, kString82, kString82, kInteger>()}},
    {60, 0x81, 0xC3238200, {
        Overload<kBoolean, kDocumentReference>(),
        Overload<kBoolean, kDocumentReference, kString7E>(),
        Overload<kBoolean, kControl>(),
        Overload<kBoolean, kControl, kString7E>()}},
    {61, 0x81, 0xC3238200, {
        Overload<kNoResult, kDocumentReference>(),
        Overload<kNoResult, kControl>()}},
    {62, 0x81, 0xC3238200, {
        Overload<kNoResult, kDocumentReference>(),
        Overload<kNoResult, kControl>()}},
    {63, 0x81, 0xC3238200, {
        Overload<kNoResult, kDocumentReference>(),
        Overload<kNoResult, kControl>()}},
    {64, 0x81, 0xC3238200, {
        Overload<kDocumentObject, kString7E>(),
        Overload<kBoolean, kDocumentControl, kString7E>()}},
    {65, 0x81, 0xC3238200, {
        Overload<kBoolean, kDocumentReference>(),
        Overload<kBoolean, kControl>()}},
    {66, 0x81, 0xC3238200, {
        Overload<kInteger, kDocumentReference>(),
        Overload<kInteger, kControl>()}},
    {67, 0x81, 0xC3238200, {
        Overload<kBoolean, kDocumentReference>(),
        Overload<kBoolean, kControl>()}},
    {68, 0x81, 0xC3238200, {
        Overload<kInteger, kDocumentReference>(),
        Overload<kInteger, kControl>()}},
    {69, 0x81, 0xC3238200, {
        Overload<kNoResult, kDocumentReference, kInteger, kDocElementObject>(),
        Overload<kNoResult, kControl, kInteger, kDocElementObject>(),
        Overload<kNoResult, kDocumentReference, kInteger, kDocumentObject>(),
        Overload<kNoResult, kControl, kInteger, kDocumentObject>()}},
    {70, 0x81, 0xC3238200, {
        Overload<kBoolean, kDocumentReference>(),
        Overload<kBoolean, kControl>()}},
    {71, 0x81, 0xC3238618, {
        Overload<kNoResult, kDocumentControl, kInteger>(),
        Overload<kNoResult, kDocumentControl>(),
        Overload<kNoResult, kDocumentControl, kInteger, kInteger>(),
        Overload<kNoResult, kDocumentControl, kInteger, kInteger, kInteger>(),
        Overload<kNoResult, kDocumentControl, kInteger, kInteger, kInteger, kInteger>()}},
};
// clang-format on

}  // namespace

std::span<const FunctionRow> DocumentFunctions() { return kFunctions; }

}  // namespace kz::glue
