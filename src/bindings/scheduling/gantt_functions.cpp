#include "bindings/scheduling/scheduler_glue.h"

namespace kz::glue {
namespace {

using namespace code;

// clang-format off
constexpr FunctionRow kFunctions[] = {
    {31, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl>().Calls<&Functions::GanttRecalcule>()}},
    {32, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl>().Calls<&Functions::GanttSupprimeTacheSelectionnee>(),
        Overload<kNoResult, kControl, kText7A>().Calls<&Functions::GanttSupprimeTache>()}},
    {33, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl>().Calls<&Functions::GanttSupprimeTout>()}},
    {34, 0x81, 0xC322A618, {
        Overload<kObject, kControl, kText7A>().Calls<&Functions::pclGanttTache>()}},
    {35, 0x83, 0xC322A618, {
        Overload<kNoResult, kControl, kConstant>().Calls<&Functions::GanttChangeModeAffichage, kDaysOmitted>(),
        Overload<kNoResult, kControl, kConstant, kInteger>().Calls<&Functions::GanttChangeModeAffichage>()}},
    {36, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl, kInteger, kBoolean>().Calls<&Functions::GanttDefinitJourOuvre>()}},
    {37, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl, kText83>().Calls<&Functions::GanttAppliqueDate>()}},
    {38, 0x83, 0xC322A618, {
        Overload<kArray, kControl>().Calls<&Functions::pclGanttListeTaches>(),
        Overload<kArray, kControl, kOptionalDate>().Calls<&Functions::pclGanttListeTachesDepuis>(),
        Overload<kArray, kControl, kOptionalDate, kOptionalDate>().Calls<&Functions::pclGanttListeTachesEntre>(),
        Overload<kArray, kControl, kInteger>().Calls<&Functions::pclGanttListeTachesCourantes>()}},
    {39, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl, kOptionalText, kOptionalText>().Calls<&Functions::GanttAjouteLien, 0>(),
        Overload<kNoResult, kControl, kObject>().Calls<&Functions::GanttAjouteLienObjet>(),
        Overload<kNoResult, kControl, kOptionalText, kOptionalText, kInteger>().Calls<&Functions::GanttAjouteLien>()}},
    {40, 0x81, 0xC322A618, {
        Overload<kArray, kControl>().Calls<&Functions::pclGanttListeLiens, 0, kEmptyText>(),
        Overload<kArray, kControl, kInteger>().Calls<&Functions::pclGanttListeLiens, kEmptyText>(),
        Overload<kArray, kControl, kInteger, kText83>().Calls<&Functions::pclGanttListeLiens>()}},
    {41, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl, kText83>().Calls<&Functions::GanttSupprimeLiensTache>(),
        Overload<kNoResult, kControl, kText83, kText83>().Calls<&Functions::GanttSupprimeLien>(),
        Overload<kNoResult, kControl, kObject>().Calls<&Functions::GanttSupprimeLienObjet>()}},
    {42, 0x83, 0xC322A618, {
        Overload<kNoResult, kControl, kText7A, kText7A>().Calls<&Functions::GanttDefinitHeuresAffichees>()}},
    {43, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl, kObject>().Calls<&Functions::nGanttAjouteTache>()}},
    {44, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl, kInteger, kString7E, kString7E>()
            .Calls<&Functions::GanttDefinitPeriodeRessource>()}},
    {45, 0x81, 0xC322A618, {
        Overload<kNoResult, kControl, kInteger, kString7E, kString7E>()
            .Calls<&Functions::GanttDefinitHorairesRessource, nullptr, nullptr>(),
        Overload<kNoResult, kControl, kInteger, kString7E, kString7E, kString7E>()
            .Calls<&Functions::GanttDefinitHorairesRessource, nullptr>(),
        Overload<kNoResult, kControl, kInteger, kString7E, kString7E, kString7E, kString7E>()
            .Calls<&Functions::GanttDefinitHorairesRessource>()}},
};
// clang-format on

}  // namespace

std::span<const FunctionRow> GanttFunctions() { return kFunctions; }

}  // namespace kz::glue
