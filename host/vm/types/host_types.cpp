/*
 * Lists the types that the VM itself provides in one constant table, where each row joins a
 * registration string to a type handle and to the function that makes an object.
 */
#include "host/vm/types/host_types.h"

#include "component/types/frame.h"
#include "host/vm/types/drawing_types.h"
#include "host/vm/types/geo_position.h"

namespace kz::host {
namespace {

// Drops the call's parameters; CreateFrame stands apart because CCadre's constructor takes them.
template <class Object>
Ref<IValeurObjetVM> Create(const CXBlocParametres* /*call*/) {
  return MakeRef<Object>();
}

Ref<IValeurObjetVM> CreateFrame(const CXBlocParametres* call) { return MakeRef<CCadre>(call); }

constexpr HostType kHostTypes[] = {
    {registration::kCadre, &ghTypeCadre, CreateFrame},
    {registration::kGeoPosition, &ghTypeGeoPosition, Create<GeoPosition>},
    {registration::kCouleur, &colour_type, Create<RgbColour>},
    {registration::kTrait, &line_type, Create<BorderLine>},
    {registration::kCoin, &corner_type, Create<FrameCorner>},
    {registration::kFond, &background_type, Create<Background>},
};

}  // namespace

std::span<const HostType> HostTypes() { return kHostTypes; }

}  // namespace kz::host
