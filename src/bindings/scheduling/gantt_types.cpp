#include "bindings/glue/type_glue.h"
#include "scheduling/gantt/link.h"
#include "scheduling/gantt/task.h"

namespace kz::glue {
namespace {

using namespace code;

using Task = CTacheGantt;
using Item = CElementPlanifie;

constexpr ProprieteTypeVM kTacheGanttProperties[] = {
    Property<kText83>(246, 0x005973F2, 0xEB206698).Calls<&Item::pszGetUID, &Item::SetUID>(),
    Property<kText83>(247, 0x0E18824D, 0xEB206698).Calls<&Item::pszGetTitre, &Item::SetTitre>(),
    Property<kInteger>(248, 0x6E792CEB, 0xEB206698).Calls<&Item::nGetCouleur, &Item::SetCouleur>(),
    Property<kDate>(249, 0xC7E6FB37, 0xEB206698).Calls<&Item::GetDebut, &Item::SetDebut>(),
    Property<kValue>(250, 0x7A5E0346, 0xEB206698).Calls<&Task::dGetDureeHeures, &Task::SetDureeHeures>(),
    Property<kInteger>(251, 0x0D878674, 0xEB206698).Calls<&Task::nGetNumero, &Task::SetNumero>(),
    Property<kInteger>(252, 0x7075E4E7, 0xEB206698).Calls<&Task::nGetNumeroTache, &Task::SetNumeroTache>(),
    Property<kText83>(253, 0xD00DF823, 0xEB206698).Calls<&Task::pszGetTexteTache, &Task::SetTexteTache>(),
    Property<kValue>(254, 0x133A6A2D, 0xEB206698).Calls<&Task::dGetDureeJours, &Task::SetDureeJours>(),
    Property<kText7F>(255, 0x0CD93AF9, 0xEB206698).Calls<&Item::pszGetTexteAuxiliaire, &Item::SetTexteAuxiliaire>(),
    Property<kRecord>(256, 0x0D535408, 0xEB206698).Calls<&Item::pclGetFiche, &Item::SetFiche>(),
    Property<kBoolean>(257, 0x0D5F07D9, 0xEB206698).Calls<&Task::bGetJalon, &Task::SetJalon>(),
    Property<kBoolean>(258, 0x46B62E44, 0xEB206698).Calls<&Task::bGetDrapeauTache, &Task::SetDrapeauTache>(),
    Property<kInteger>(259, 0x105668A6, 0xEB206698).Calls<&Task::nGetCouleurTache, &Task::SetCouleurTache>(),
    Property<kDate>(260, 0x13EE2580, 0xEB206698, kReadOnly).Calls<&Task::GetFin>(),
};

constexpr ProprieteTypeVM kLienGanttProperties[] = {
    Property<kText83>(262, 0x1452DF63, 0xEB206698)
        .Calls<&CLienGantt::pszGetPremiereTache, &CLienGantt::SetPremiereTache>(),
    Property<kText83>(263, 0x8B3AD6B4, 0xEB206698)
        .Calls<&CLienGantt::pszGetSecondeTache, &CLienGantt::SetSecondeTache>(),
    Property<kInteger>(264, 0x7C8CA487, 0xEB206698).Calls<&CLienGantt::nGetType, &CLienGantt::SetType>(),
};

constexpr DescripteurTypeVM kTypes[] = {
    {.id = 245,
     .registration = registration::kTacheGantt,
     .attributes = 0xEB206698,
     .kind = 0x81,
     .copy = &Copies<&CElementPlanifie::CopieValeurVM>,
     .set_type_handle = &SetsHandle<ghTypeTacheGantt>,
     .constructors = kConstructedBy<&CTacheGantt::pclNouveau>,
     .properties = kTacheGanttProperties,
     .reset = &Resets<&CElementPlanifie::Reinitialise>},
    {.id = 261,
     .registration = registration::kLienGantt,
     .attributes = 0xEB206698,
     .kind = 0x81,
     .copy = &Copies<&CLienGantt::CopieValeurVM>,
     .set_type_handle = &SetsHandle<ghTypeLienGantt>,
     .constructors = kConstructedBy<&CLienGantt::pclNouveau>,
     .properties = kLienGanttProperties,
     .reset = &Resets<&CLienGantt::Reinitialise>},
};

}  // namespace

std::span<const DescripteurTypeVM> GanttTypes() { return kTypes; }

}  // namespace kz::glue
