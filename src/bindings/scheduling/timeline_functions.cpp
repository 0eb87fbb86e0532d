#include "bindings/scheduling/scheduler_glue.h"

namespace kz::glue {
namespace {

using namespace code;

// clang-format off
constexpr FunctionRow kFunctions[] = {
    {24, 0x83, 0xC322A618, {
        Overload<kNoResult, kControl, kInteger, kInteger>().Calls<&Functions::TimelineChangeModeAffichage>(),
        Overload<kNoResult, kControl, kInteger>().Calls<&Functions::TimelineChangeModeAffichage, kDaysOmitted>()}},
    {25, 0x83, 0xC322A200, {
        Overload<kInteger, kControl, kOptionalText, kText83, kValue>()
            .Calls<&Functions::nTimelineAjouteEvenementUneDate>(),
        Overload<kInteger, kControl, kOptionalText, kText83, kValue, kValue>()
            .Calls<&Functions::nTimelineAjouteEvenement, nullptr>(),
        Overload<kInteger, kControl, kOptionalText, kText83, kValue, kValue, kText83>()
            .Calls<&Functions::nTimelineAjouteEvenement>(),
        Overload<kInteger, kControl, kEvenementTimelineObject>().Calls<&Functions::nTimelineAjouteEvenementObjet>()}},
    {26, 0x83, 0xC322A200, {
        Overload<kArray, kControl, kText83>().Calls<&Functions::pclTimelineListeEvenementsRessource>(),
        Overload<kArray, kControl, kText83, kValue>().Calls<&Functions::pclTimelineListeEvenementsRessourceDepuis>(),
        Overload<kArray, kControl, kText83, kValue, kValue>()
            .Calls<&Functions::pclTimelineListeEvenementsRessourceEntre>(),
        Overload<kArray, kControl, kConstant>().Calls<&Functions::pclTimelineListeEvenementsCourants>(),
        Overload<kArray, kControl>().Calls<&Functions::pclTimelineListeEvenements>()}},
    {27, 0x83, 0xC322A618, {
        Overload<kNoResult, kControl>().Calls<&Functions::TimelineSupprimeEvenementSelectionne>(),
        Overload<kNoResult, kControl, kInteger>().Calls<&Functions::TimelineSupprimeEvenement>()}},
    {28, 0x83, 0xC322A200, {
        Overload<kNoResult, kControl>().Calls<&Functions::TimelineSupprimeTout>()}},
    {29, 0x83, 0xC322A200, {
        Overload<kInteger, kControl, kText83>().Calls<&Functions::nTimelineAjouteRessource>(),
        Overload<kInteger, kControl, kText83, kRecord>().Calls<&Functions::nTimelineAjouteRessourceValeur>()}},
};
// clang-format on

}  // namespace

std::span<const FunctionRow> TimelineFunctions() { return kFunctions; }

}  // namespace kz::glue
