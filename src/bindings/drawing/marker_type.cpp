#include "bindings/glue/type_glue.h"
#include "component/types/marker.h"

namespace kz::glue {
namespace {

using namespace code;

constexpr ProprieteTypeVM kMarqueurProperties[] = {
    Property<kText83>(266, 0x0B88092F, 0x41000280).Calls<&CMarqueur::Identifier, &CMarqueur::SetIdentifier>(),
    Property<kGeoPositionReference>(267, 0xD87309BA, 0x41000280, kAccessE02).Calls<&CMarqueur::pclGetPosition>(),
    Property<kText83>(268, 0x60BD6A29, 0x41000280).Calls<&CMarqueur::SecondText, &CMarqueur::SetSecondText>(),
    Property<kRecord>(269, 0x0D535408, 0x41000280).Calls<&CMarqueur::pclGetFiche, &CMarqueur::SetFiche>(),
    Property<kValue91>(270, 0xEFD4841E, 0x41000280).Calls<&CMarqueur::Value, &CMarqueur::SetValeur>(),
    Property<kInteger>(271, 0x44793789, 0x41000280).Calls<&CMarqueur::Integer, &CMarqueur::SetInteger>(),
};

constexpr DescripteurTypeVM kTypes[] = {
    {.id = 265,
     .registration = registration::kMarqueur,
     .attributes = 0x41000280,
     .kind = 0x80,
     .copy = &Copies<&CMarqueur::CopieDe>,
     .set_type_handle = &SetsHandle<ghTypeMarqueur>,
     .constructors = kConstructedBy<&New<CMarqueur>>,
     .properties = kMarqueurProperties,
     .reset = &Resets<&CMarqueur::Reinitialise>},
};

}  // namespace

std::span<const DescripteurTypeVM> MarkerTypes() { return kTypes; }

}  // namespace kz::glue
