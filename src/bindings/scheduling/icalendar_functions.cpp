#include "bindings/scheduling/scheduler_glue.h"

namespace kz::glue {
namespace {

using namespace code;

// clang-format off
constexpr FunctionRow kFunctions[] = {
    {46, 0x81, 0xC1038200, {
        Overload<kArray, kAnyText>().Calls<&Functions::pclICalVersRendezVous>()}},
    {47, 0x81, 0xC1038200, {
        Overload<kAnsiString, kArray>().Calls<&Functions::ICalDepuisTableauRendezVous>(),
        Overload<kAnsiString, kRendezVousObject>().Calls<&Functions::ICalDepuisRendezVous>()}},
    {48, 0x81, 0xC123A200, {
        Overload<kNoResult, kControl, kString82, kAnyText>().Calls<&Functions::ICalImporteDansControleRessource>()}},
    {49, 0x81, 0xC323A200, {
        Overload<kNoResult, kControl, kAnyText>().Calls<&Functions::ICalImporteDansControle>()}},
    {50, 0x81, 0xC323A200, {
        Overload<kAnsiString, kControl>().Calls<&Functions::ICalExporteControle>(),
        Overload<kAnsiString, kControl, kOptionalDate>().Calls<&Functions::ICalExporteControleDepuis>(),
        Overload<kAnsiString, kControl, kOptionalDate, kOptionalDate>().Calls<&Functions::ICalExporteControleEntre>()}},
    {51, 0x81, 0xC123A200, {
        Overload<kAnsiString, kControl, kString82>().Calls<&Functions::ICalExporteControleRessource>(),
        Overload<kAnsiString, kControl, kString82, kOptionalDate>()
            .Calls<&Functions::ICalExporteControleRessourceDepuis>(),
        Overload<kAnsiString, kControl, kString82, kOptionalDate, kOptionalDate>()
            .Calls<&Functions::ICalExporteControleRessourceEntre>()}},
};
// clang-format on

}  // namespace

std::span<const FunctionRow> ICalendarFunctions() { return kFunctions; }

}  // namespace kz::glue
