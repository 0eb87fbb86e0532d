#include "bindings/glue/type_glue.h"
#include "scheduling/planning/resource.h"
#include "scheduling/planning/resource_list.h"

namespace kz::glue {
namespace {

using namespace code;

constexpr MembreTypeVM kPlanningRessourcesMembers[] = {
    Member(207, 0x628A18F5, kRessourceObject, 0xCB200280, kAccess208)
        .Calls<&CPlanningRessources::pclNouvelleRessourcePlanning>(),
};

constexpr ProprieteTypeVM kRessourceProperties[] = {
    Property<kString79>(209, 0x0E18824D, 0xCB200280).Calls<&CRessource::GetLibelle, &CRessource::SetLibelle>(),
    Property<kInteger>(210, 0x6E792CEB, 0xCB200280).Calls<&CRessource::nGetCouleur, &CRessource::SetCouleur>(),
    Property<kInteger>(211, 0x2F5A79F3, 0xCB200280).Calls<&CRessource::nGetCouleur2, &CRessource::SetCouleur2>(),
    Property<kInteger>(212, 0x7B9CF097, 0xCB200280).Calls<&CRessource::nGetLargeur, &CRessource::SetLargeur>(),
    Property<kInteger>(213, 0x47F16803, 0xCB200280).Calls<&CRessource::nGetHauteur, &CRessource::SetHauteur>(),
};

constexpr DescripteurTypeVM kTypes[] = {
    {.id = 206,
     .registration = registration::kPlanningRessources,
     .attributes = 0xCB200281,
     .kind = 0x81,
     .copy = &Copies<&CPlanningRessources::CopieValeurVM>,
     .set_type_handle = &SetsHandle<ghTypePlanningRessources>,
     .constructors = kConstructedBy<&CPlanningRessources::pclNouveau>,
     .members = kPlanningRessourcesMembers,
     .reset = &Resets<&CPlanningRessources::VideRessources>},
    {.id = 208,
     .registration = registration::kRessource,
     .attributes = 0xCB200281,
     .kind = 0x81,
     .copy = &Copies<&CRessource::CopieValeurVM>,
     .set_type_handle = &SetsHandle<ghTypeRessource>,
     .constructors = kConstructedBy<&CRessource::pclNouveau>,
     .properties = kRessourceProperties,
     .reset = &Resets<&CRessource::Efface>},
};

}  // namespace

std::span<const DescripteurTypeVM> PlanningTypes() { return kTypes; }

}  // namespace kz::glue
