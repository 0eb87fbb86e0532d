#include "bindings/glue/type_glue.h"
#include "scheduling/items/item.h"
#include "scheduling/recurrence/repetition.h"

namespace kz::glue {
namespace {

using namespace code;

constexpr ProprieteTypeVM kRendezVousProperties[] = {
    Property<kText7A>(174, 0x0E18824D, 0x41000200).Calls<&CElementPlanifie::pszGetTitre, &CElementPlanifie::SetTitre>(),
    Property<kInteger>(175, 0x6E792CEB, 0x41000200)
        .Calls<&CElementPlanifie::nGetCouleur, &CElementPlanifie::SetCouleur>(),
    Property<kDate>(176, 0xC7E6FB37, 0x41000200).Calls<&CElementPlanifie::GetDebut, &CElementPlanifie::SetDebut>(),
    Property<kDate>(177, 0x13EE2580, 0x41000200).Calls<&CElementPlanifie::GetFin, &CElementPlanifie::SetFin>(),
    Property<kText7A>(178, 0xE737C4A1, 0x41000200)
        .Calls<&CElementPlanifie::pszGetDescription, &CElementPlanifie::SetDescription>(),
    Property<kText7A>(179, 0xA5AFB91B, 0x41000210)
        .Calls<&CElementPlanifie::pszGetOrganisateur, &CElementPlanifie::SetOrganisateur>(),
    Property<kText7A>(180, 0x7C87FC14, 0x41000210).Calls<&CElementPlanifie::pszGetLieu, &CElementPlanifie::SetLieu>(),
    Property<kText7A>(181, 0xB7DB7C34, 0x41000210)
        .Calls<&CElementPlanifie::pszGetParticipant, &CElementPlanifie::SetParticipant>(),
    Property<kText7A>(182, 0x53A691F8, 0x41000200)
        .Calls<&CElementPlanifie::pszGetCategories, &CElementPlanifie::SetCategories>(),
    Property<kInteger>(183, 0xC1468C17, 0x41000210)
        .Calls<&CElementPlanifie::nGetPriorite, &CElementPlanifie::SetPriorite>(),
    Property<kText7A>(184, 0x7C89303B, 0x41000210)
        .Calls<&CElementPlanifie::pszGetCommentaire, &CElementPlanifie::SetCommentaire>(),
    Property<kRecord>(185, 0x0D535408, 0x41000210).Calls<&CElementPlanifie::pclGetFiche, &CElementPlanifie::SetFiche>(),
    Property<kRepetitionObject>(186, 0x43E959E8, 0x41000210, kAccessE02)
        .Calls<&CElementPlanifie::pclGetRepetition, &CElementPlanifie::SetRepetition>(),
    Property<kBoolean>(187, 0xE8B8E2C7, 0x41000210)
        .Calls<&CElementPlanifie::bGetRepetitionActive, &CElementPlanifie::SetRepetitionActive>(),
    Property<kText7A>(188, 0x005973F2, 0x41000200).Calls<&CElementPlanifie::pszGetUID, &CElementPlanifie::SetUID>(),
    Property<kText7A>(189, 0x0CD93AF9, 0xC3000200)
        .Calls<&CElementPlanifie::pszGetTexteAuxiliaire, &CElementPlanifie::SetTexteAuxiliaire>(),
    Property<kText7A>(190, 0xAC3A8E20, 0x41000200)
        .Calls<&CElementPlanifie::pszGetRessource, &CElementPlanifie::SetRessource>(),
    Property<kBoolean>(191, 0x6DC9B289, 0x41000200)
        .Calls<&CElementPlanifie::bGetJourneeEntiere, &CElementPlanifie::SetJourneeEntiere>(),
    Property<kText7A>(192, 0x1FBB90D8, 0x6100669C)
        .Calls<&CElementPlanifie::pszGetTexteVide, &CElementPlanifie::SetTexteVide>(),
    Property<kCalendrierObject>(193, 0x75F7391E, 0x6100669C, kAccessE02).Calls<&CElementPlanifie::pclGetCalendrier>(),
};
constexpr MembreTypeVM kRendezVousMembers[] = {
    Member(194, 0xCBEB7CE9, kRappelObject, 0x6100669C, kAccess20204).Calls<&CElementPlanifie::pclGetRappels>(),
};

constexpr ProprieteTypeVM kRepetitionProperties[] = {
    Property<kInteger>(196, 0x7C8CA487, 0x49204210).Calls<&CRepetition::nGetType, &CRepetition::SetType>(),
    Property<kInteger>(197, 0x1B455EA4, 0x49204210).Calls<&CRepetition::nGetModeFin, &CRepetition::SetModeFin>(),
    Property<kText7A>(198, 0x13EE2580, 0x49204210).Calls<&CRepetition::pszGetFin, &CRepetition::SetFin>(),
    Property<kInteger>(199, 0x8A0F39FE, 0xC9204210)
        .Calls<&CRepetition::nGetNombreOccurrences, &CRepetition::SetNombreOccurrences>(),
    Property<kText7A>(200, 0x0D3D2EFE, 0x49204210).Calls<&CRepetition::pszGetHeures, &CRepetition::SetHeures>(),
    Property<kText7A>(201, 0xCDEC8C9D, 0x49204210)
        .Calls<&CRepetition::pszGetJoursSemaine, &CRepetition::SetJoursSemaine>(),
    Property<kText7A>(202, 0x11F25736, 0x49204210).Calls<&CRepetition::pszGetJoursMois, &CRepetition::SetJoursMois>(),
    Property<kBoolean>(203, 0xEE4395D2, 0xC9204210).Calls<&CRepetition::bGetJourOuJour, &CRepetition::SetJourOuJour>(),
    Property<kText7A>(204, 0xC0D17437, 0x49204210).Calls<&CRepetition::pszGetMinutes, &CRepetition::SetMinutes>(),
    Property<kText7A>(205, 0x7C88A27D, 0x49204210).Calls<&CRepetition::pszGetMois, &CRepetition::SetMois>(),
};

constexpr ProprieteTypeVM kEvenementTimelineProperties[] = {
    Property<kText7A>(215, 0x0E18824D, 0xCB200200).Calls<&CElementPlanifie::pszGetTitre, &CElementPlanifie::SetTitre>(),
    Property<kInteger>(216, 0x6E792CEB, 0xCB200200)
        .Calls<&CElementPlanifie::nGetCouleur, &CElementPlanifie::SetCouleur>(),
    Property<kValue>(217, 0x0CF47C99, 0xCB200200)
        .Calls<&CElementPlanifie::GetDebutValeur, &CElementPlanifie::SetDebutValeur>(),
    Property<kValue>(218, 0x0B87E662, 0xCB200200)
        .Calls<&CElementPlanifie::GetFinValeur, &CElementPlanifie::SetFinValeur>(),
    Property<kText7A>(219, 0xE737C4A1, 0xCB200200)
        .Calls<&CElementPlanifie::pszGetDescription, &CElementPlanifie::SetDescription>(),
    Property<kText7A>(220, 0xA5AFB91B, 0xCB200200)
        .Calls<&CElementPlanifie::pszGetOrganisateur, &CElementPlanifie::SetOrganisateur>(),
    Property<kText7A>(221, 0x53A691F8, 0xCB200200)
        .Calls<&CElementPlanifie::pszGetCategories, &CElementPlanifie::SetCategories>(),
    Property<kInteger>(222, 0xC1468C17, 0xCB200200)
        .Calls<&CElementPlanifie::nGetPriorite, &CElementPlanifie::SetPriorite>(),
    Property<kText7A>(223, 0x7C89303B, 0xCB200200)
        .Calls<&CElementPlanifie::pszGetCommentaire, &CElementPlanifie::SetCommentaire>(),
    Property<kRecord>(224, 0x0D535408, 0xCB200200).Calls<&CElementPlanifie::pclGetFiche, &CElementPlanifie::SetFiche>(),
    Property<kRepetitionObject>(225, 0x43E959E8, 0xCB200200, kAccessE02).Calls<&CElementPlanifie::pclGetRepetition>(),
    Property<kBoolean>(226, 0xE8B8E2C7, 0xCB200200)
        .Calls<&CElementPlanifie::bGetRepetitionActive, &CElementPlanifie::SetRepetitionActive>(),
    Property<kText7A>(227, 0x005973F2, 0xCB200200).Calls<&CElementPlanifie::pszGetUID, &CElementPlanifie::SetUID>(),
    Property<kText7A>(228, 0x0CD93AF9, 0xCB200200)
        .Calls<&CElementPlanifie::pszGetTexteAuxiliaire, &CElementPlanifie::SetTexteAuxiliaire>(),
    Property<kText7A>(229, 0x0DD01C4A, 0xCB200200)
        .Calls<&CElementPlanifie::pszGetRessource, &CElementPlanifie::SetRessource>(),
};

constexpr ProprieteTypeVM kCalendrierProperties[] = {
    Property<kText7A>(231, 0x0B88092F, 0x6920669C).Calls<&CCalendrier::Text1, &CCalendrier::SetText1>(),
    Property<kInteger>(232, 0xE7B20E04, 0x6920669C).Calls<&CCalendrier::Number, &CCalendrier::SetNumber>(),
    Property<kText7A>(233, 0x21A6BAF7, 0x6920669C).Calls<&CCalendrier::Text2, &CCalendrier::SetText2>(),
    Property<kText7A>(234, 0x3E78784F, 0x6920669C).Calls<&CCalendrier::Text3, &CCalendrier::SetText3>(),
    Property<kText7A>(235, 0x005973F2, 0x6920669C).Calls<&CCalendrier::UID, &CCalendrier::SetUID>(),
};

constexpr ProprieteTypeVM kRappelProperties[] = {
    Property<kInteger>(237, 0x0CF4A484, 0x6920669C).Calls<&CRappel::Value, &CRappel::SetValue>(),
    Property<kInteger>(238, 0x7C8CA487, 0x6920669C).Calls<&CRappel::Type, &CRappel::SetType>(),
};

constexpr DescripteurTypeVM kTypes[] = {
    {.id = 173,
     .registration = registration::kRendezVous,
     .attributes = 0x41000200,
     .kind = 0x80,
     .copy = &Copies<&CElementPlanifie::CopieValeurVM>,
     .set_type_handle = &SetsHandle<ghTypeRendezVous>,
     .constructors = kConstructedBy<&CRendezVous::pclNouveau>,
     .properties = kRendezVousProperties,
     .members = kRendezVousMembers,
     .reset = &Resets<&CElementPlanifie::Reinitialise>},
    {.id = 195,
     .registration = registration::kRepetition,
     .attributes = 0x49204210,
     .kind = 0x80,
     .copy = &Copies<&CRepetition::CopieValeurVM>,
     .set_type_handle = &SetsHandle<ghTypeRepetition>,
     .constructors = kConstructedBy<&CRepetition::pclNouveau>,
     .properties = kRepetitionProperties,
     .reset = &Resets<&CRepetition::Efface>},
    {.id = 214,
     .registration = registration::kEvenementTimeline,
     .attributes = 0xCB200200,
     .kind = 0x81,
     .copy = &Copies<&CElementPlanifie::CopieValeurVM>,
     .set_type_handle = &SetsHandle<ghTypeEvenementTimeline>,
     .constructors = kConstructedBy<&CEvenementTimeline::pclNouveau>,
     .properties = kEvenementTimelineProperties,
     .reset = &Resets<&CElementPlanifie::Reinitialise>},
    {.id = 230,
     .registration = registration::kCalendrier,
     .attributes = 0x6920669C,
     .kind = 0x80,
     .copy = &Copies<&CCalendrier::CopieValeurVM>,
     .set_type_handle = &SetsHandle<ghTypeCalendrier>,
     .constructors = kConstructedBy<&CCalendrier::pclNouveau>,
     .properties = kCalendrierProperties,
     .reset = &Resets<&CCalendrier::Reinitialise>},
    {.id = 236,
     .registration = registration::kRappel,
     .attributes = 0x6920669C,
     .kind = 0x80,
     .copy = &Copies<&CRappel::CopieValeurVM>,
     .set_type_handle = &SetsHandle<ghTypeRappel>,
     .constructors = kConstructedBy<&CRappel::pclNouveau>,
     .properties = kRappelProperties,
     .reset = &Resets<&CRappel::Reinitialise>},
};

}  // namespace

std::span<const DescripteurTypeVM> AgendaTypes() { return kTypes; }

}  // namespace kz::glue
