#include "bindings/scheduling/scheduler_glue.h"
#include "bindings/scheduling/working_hours_row.h"

namespace kz::glue {
namespace {

using namespace code;

// clang-format off
constexpr FunctionRow kFunctions[] = {
    {1, 0x83, 0xC302A200, {
        Overload<kInteger, kControl, kText83, kOptionalDate>().Calls<&Functions::nAgendaAjouteRendezVousUneHeure>(),
        Overload<kInteger, kControl, kText83, kOptionalDate, kOptionalDate>()
            .Calls<&Functions::nAgendaAjouteRendezVous, nullptr>(),
        Overload<kInteger, kControl, kText83, kOptionalDate, kOptionalDate, kText83>()
            .Calls<&Functions::nAgendaAjouteRendezVous>(),
        Overload<kInteger, kControl, kRendezVousObject>().Calls<&Functions::nAgendaAjouteRendezVousObjet>()}},
    {2, 0x83, 0xC302A201, {
        Overload<kNoResult, kControl, kInteger>().Calls<&Functions::AgendaChangeModeAffichage, kDaysOmitted>(),
        Overload<kNoResult, kControl, kInteger, kInteger>().Calls<&Functions::AgendaChangeModeAffichage>()}},
    {3, 0x83, 0xC302A201, {
        Overload<kInteger, kControl>().Calls<&Functions::nAgendaModeAffichage>()}},
    {4, 0x83, 0xC302A200, {
        Overload<kNoResult, kControl, kText7A, kText7A>().Calls<&Functions::AgendaDefinitHeuresAffichees>()}},
    {5, 0x83, 0xC302A200, {
        Overload<kNoResult, kControl, kText7A>().Calls<&Functions::AgendaDefinitPremiereDate>(),
        Overload<kString79, kControl>().Calls<&Functions::pszAgendaDateAffichee, 0>(),
        Overload<kString79, kControl, kInteger>().Calls<&Functions::pszAgendaDateAffichee>()}},
    {6, 0x83, 0xC302A200, {
        Overload<kNoResult, kControl>().Calls<&Functions::AgendaSupprimeTout>()}},
    {7, 0x83, 0xC302A200, {
        Overload<kNoResult, kControl, kInteger>().Calls<&Functions::AgendaChangeModeAffichage, kDaysOmitted>(),
        Overload<kNoResult, kControl, kInteger, kInteger>().Calls<&Functions::AgendaChangeModeAffichage>()}},
    {8, 0x83, 0xC302A200, {
        Overload<kArray, kControl>().Calls<&Functions::pclAgendaListeRendezVous>(),
        Overload<kArray, kControl, kOptionalDate>().Calls<&Functions::pclAgendaListeRendezVousDepuis>(),
        Overload<kArray, kControl, kOptionalDate, kOptionalDate>().Calls<&Functions::pclAgendaListeRendezVousEntre>(),
        Overload<kArray, kControl, kInteger>().Calls<&Functions::pclAgendaListeRendezVousCourant>()}},
    {9, 0x83, 0xC302A200, {
        Overload<kNoResult, kControl>().Calls<&Functions::AgendaSupprimeRendezVousSelectionne>(),
        Overload<kNoResult, kControl, kInteger>().Calls<&Functions::AgendaSupprimeRendezVous>()}},
    {10, 0x83, 0xC302A200, {
        Overload<kInteger, kControl>().Calls<&Functions::nAgendaModeAffichage>()}},
    {23, 0x83, 0xC322A618, {
        Overload<kNoResult, kControl, kText7F, kText7F, kInteger>().Calls<&Functions::AgendaDefinitValeurPeriode>()}},
    WorkingHoursRow<&Functions::AgendaDefinitHorairesTravail>(59, 0xC322A618),
};
// clang-format on

}  // namespace

std::span<const FunctionRow> AgendaFunctions() { return kFunctions; }

}  // namespace kz::glue
