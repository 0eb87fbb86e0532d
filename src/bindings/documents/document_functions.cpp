#include "wordproc/functions/document_functions.h"

#include "bindings/glue/function_stubs.h"

namespace kz::glue {
namespace {

using namespace code;

using Functions = CProxyFonctionsDocument;

constexpr int32_t kOmitted = Functions::kOmitted;

// clang-format off
constexpr FunctionRow kFunctions[] = {
    {53, 0x81, 0xC3238200, {
        Overload<kString82, kDocumentReference>().Calls<&Functions::sTexteDocument>(),
        Overload<kString82, kDocParagrapheReference>().Calls<&Functions::sTexteParagraphe>(),
        Overload<kString82, kControl>().Calls<&Functions::sTexteChamp>()}},
    {54, 0x81, 0xC3238200, {
        Overload<kArray, kDocumentReference, kString82>().Calls<&Functions::pclRechercheDocument, 0>(),
        Overload<kArray, kDocumentReference, kString82, kInteger>().Calls<&Functions::pclRechercheDocument>(),
        Overload<kArray, kControl, kString82>().Calls<&Functions::pclRechercheChamp, 0>(),
        Overload<kArray, kControl, kString82, kInteger>().Calls<&Functions::pclRechercheChamp>()}},
    {57, 0x81, 0xC3238200, {
        Overload<kNoResult, kDocumentReference, kString82, kString82>().Calls<&Functions::RemplaceDocument, 0>(),
        Overload<kNoResult, kDocumentReference, kString82, kString82, kInteger>().Calls<&Functions::RemplaceDocument>(),
        Overload<kNoResult, kControl, kString82, kString82>().Calls<&Functions::RemplaceChamp, 0>(),
        Overload<kNoResult, kControl, kString82, kString82, kInteger>().Calls<&Functions::RemplaceChamp>()}},
    {60, 0x81, 0xC3238200, {
        Overload<kBoolean, kDocumentReference>().Calls<&Functions::bSauveDocument>(),
        Overload<kBoolean, kDocumentReference, kString7E>().Calls<&Functions::bSauveDocumentFichier>(),
        Overload<kBoolean, kControl>().Calls<&Functions::bSauveChamp>(),
        Overload<kBoolean, kControl, kString7E>().Calls<&Functions::bSauveChampFichier>()}},
    {61, 0x81, 0xC3238200, {
        Overload<kNoResult, kDocumentReference>().Calls<&Functions::DebutGroupeDocument>(),
        Overload<kNoResult, kControl>().Calls<&Functions::DebutGroupeChamp>()}},
    {62, 0x81, 0xC3238200, {
        Overload<kNoResult, kDocumentReference>().Calls<&Functions::FinGroupeDocument>(),
        Overload<kNoResult, kControl>().Calls<&Functions::FinGroupeChamp>()}},
    {63, 0x81, 0xC3238200, {
        Overload<kNoResult, kDocumentReference>().Calls<&Functions::FermeFichierDocument>(),
        Overload<kNoResult, kControl>().Calls<&Functions::FermeFichierChamp>()}},
    {64, 0x81, 0xC3238200, {
        Overload<kDocumentObject, kString7E>().Calls<&Functions::pclOuvreDocument>(),
        Overload<kBoolean, kDocumentControl, kString7E>().Calls<&Functions::bOuvreDocumentChamp>()}},
    {65, 0x81, 0xC3238200, {
        Overload<kBoolean, kDocumentReference>().Calls<&Functions::bAnnuleDocument>(),
        Overload<kBoolean, kControl>().Calls<&Functions::bAnnuleChamp>()}},
    {66, 0x81, 0xC3238200, {
        Overload<kInteger, kDocumentReference>().Calls<&Functions::nNombreAnnulationsDocument>(),
        Overload<kInteger, kControl>().Calls<&Functions::nNombreAnnulationsChamp>()}},
    {67, 0x81, 0xC3238200, {
        Overload<kBoolean, kDocumentReference>().Calls<&Functions::bRefaitDocument>(),
        Overload<kBoolean, kControl>().Calls<&Functions::bRefaitChamp>()}},
    {68, 0x81, 0xC3238200, {
        Overload<kInteger, kDocumentReference>().Calls<&Functions::nNombreRetablissementsDocument>(),
        Overload<kInteger, kControl>().Calls<&Functions::nNombreRetablissementsChamp>()}},
    {69, 0x81, 0xC3238200, {
        Overload<kNoResult, kDocumentReference, kInteger, kDocElementObject>().Calls<&Functions::InsereElementDocument>(),
        Overload<kNoResult, kControl, kInteger, kDocElementObject>().Calls<&Functions::InsereElementChamp>(),
        Overload<kNoResult, kDocumentReference, kInteger, kDocumentObject>().Calls<&Functions::InsereDocumentDocument>(),
        Overload<kNoResult, kControl, kInteger, kDocumentObject>().Calls<&Functions::InsereDocumentChamp>()}},
    {70, 0x81, 0xC3238200, {
        Overload<kBoolean, kDocumentReference>().Calls<&Functions::bVideHistoriqueDocument>(),
        Overload<kBoolean, kControl>().Calls<&Functions::bVideHistoriqueChamp>()}},
    {71, 0x81, 0xC3238618, {
        Overload<kNoResult, kDocumentControl, kInteger>().Calls<&Functions::SelectionneChamp, kOmitted>(),
        Overload<kNoResult, kDocumentControl>().Calls<&Functions::SelectionneChamp, kOmitted, kOmitted>(),
        Overload<kNoResult, kDocumentControl, kInteger, kInteger>().Calls<&Functions::SelectionneChamp>(),
        Overload<kNoResult, kDocumentControl, kInteger, kInteger, kInteger>().Calls<&Functions::SelectionneChampPlage, kOmitted>(),
        Overload<kNoResult, kDocumentControl, kInteger, kInteger, kInteger, kInteger>().Calls<&Functions::SelectionneChampPlage>()}},
};
// clang-format on

}  // namespace

std::span<const FunctionRow> DocumentFunctions() { return kFunctions; }

}  // namespace kz::glue
