#include "bindings/scheduling/scheduler_glue.h"
#include "bindings/scheduling/working_hours_row.h"

namespace kz::glue {
namespace {

using namespace code;

// clang-format off
constexpr FunctionRow kFunctions[] = {
    {11, 0x83, 0xC102A200, {
        Overload<kInteger, kControl, kOptionalText, kText83, kValue>()
            .Calls<&Functions::nPlanningAjouteRendezVousUneDate>(),
        Overload<kInteger, kControl, kOptionalText, kText83, kValue, kValue>()
            .Calls<&Functions::nPlanningAjouteRendezVous, nullptr>(),
        Overload<kInteger, kControl, kOptionalText, kText83, kValue, kValue, kText83>()
            .Calls<&Functions::nPlanningAjouteRendezVous>(),
        Overload<kInteger, kControl, kRendezVousObject>().Calls<&Functions::nPlanningAjouteRendezVousObjet>()}},
    {12, 0x83, 0xC102A200, {
        Overload<kInteger, kControl, kText83>().Calls<&Functions::nPlanningAjouteRessource>(),
        Overload<kInteger, kControl, kText83, kRecord>().Calls<&Functions::nPlanningAjouteRessourceValeur>()}},
    {13, 0x83, 0xC102A200, {
        Overload<kNoResult, kControl, kConstant>().Calls<&Functions::PlanningChangeModeAffichage, kDaysOmitted>(),
        Overload<kNoResult, kControl, kConstant, kInteger>().Calls<&Functions::PlanningChangeModeAffichage>()}},
    {14, 0x83, 0xC102A200, {
        Overload<kNoResult, kControl, kText7A, kText7A>().Calls<&Functions::AgendaDefinitHeuresAffichees>(),
        Overload<kString82, kControl>().Calls<&Functions::pszPlanningHeuresAffichees>()}},
    {15, 0x83, 0xC102A200, {
        Overload<kArray, kControl, kText83>().Calls<&Functions::pclPlanningListeRendezVousRessource>(),
        Overload<kArray, kControl, kText83, kValue>().Calls<&Functions::pclPlanningListeRendezVousRessourceDepuis>(),
        Overload<kArray, kControl, kText83, kValue, kValue>()
            .Calls<&Functions::pclPlanningListeRendezVousRessourceEntre>(),
        Overload<kArray, kControl, kConstant>().Calls<&Functions::pclPlanningListeRendezVousCourants>(),
        Overload<kArray, kControl>().Calls<&Functions::pclPlanningListeRendezVous>()}},
    {16, 0x83, 0xC302A201, {
        Overload<kNoResult, kControl, kText7A>().Calls<&Functions::PlanningDefinitPremiereDate>(),
        Overload<kString79, kControl, kInteger>().Calls<&Functions::pszAgendaDateAffichee>(),
        Overload<kString79, kControl>().Calls<&Functions::pszAgendaDateAffichee, 0>()}},
    {17, 0x83, 0xC102A200, {
        Overload<kNoResult, kControl>().Calls<&Functions::PlanningSupprimeRendezVousSelectionne>(),
        Overload<kNoResult, kControl, kInteger>().Calls<&Functions::PlanningSupprimeRendezVous>()}},
    {18, 0x83, 0xC102A200, {
        Overload<kBoolean, kControl, kText83>().Calls<&Functions::bPlanningSupprimeRessource>()}},
    {19, 0x83, 0xC102A200, {
        Overload<kNoResult, kControl>().Calls<&Functions::PlanningSupprimeTout>()}},
    {20, 0x83, 0xC102A618, {
        Overload<kNoResult, kControl, kText7A>().Calls<&Functions::PlanningDefinitPremiereDate>(),
        Overload<kString79, kControl, kInteger>().Calls<&Functions::pszAgendaDateAffichee>(),
        Overload<kString79, kControl>().Calls<&Functions::pszAgendaDateAffichee, 0>()}},
    {21, 0x83, 0xC102A618, {
        Overload<kInteger, kControl>().Calls<&Functions::nPlanningModeAffichage>()}},
    {22, 0x83, 0xC322A618, {
        Overload<kNoResult, kControl, kText7F, kText7F, kText83, kInteger>()
            .Calls<&Functions::PlanningDefinitValeurPeriodeRessource>()}},
    {30, 0x83, 0xC322A618, {
        Overload<kBoolean, kControl, kText83>().Calls<&Functions::bPlanningSupprimeRessource>()}},
    WorkingHoursRow<&Functions::PlanningDefinitHorairesTravailRessource, code::kText7A>(55, 0xC122A618),
    WorkingHoursRow<&Functions::PlanningDefinitHorairesTravail>(56, 0xC122A618),
};
// clang-format on

}  // namespace

std::span<const FunctionRow> PlanningFunctions() { return kFunctions; }

}  // namespace kz::glue
