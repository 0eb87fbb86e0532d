#include "bindings/glue/type_glue.h"
#include "pivot/position/position.h"

namespace kz::glue {
namespace {

using namespace code;

// A header position only exists as an entry of a position.
std::nullptr_t NoHeaderPosition() { return nullptr; }

constexpr ProprieteTypeVM kTcdEntetePositionProperties[] = {
    Property<kValue>(240, 0xD53DC134, 0xEB200218, kAccess302)
        .Calls<&CTcdEntetePosition::pGetValeur, &CTcdEntetePosition::SetValeur>(),
    Property<kBoolean>(241, 0x0CEB58EB, 0xEB204218).Calls<&CTcdEntetePosition::Choice, &CTcdEntetePosition::SetChoix>(),
};

constexpr ProprieteTypeVM kTcdPositionProperties[] = {
    Property<kBoolean>(243, 0x4158693D, 0xEB200218).Calls<&CTcdPosition::Flag, &CTcdPosition::SetIndicateur>(),
};
constexpr MembreTypeVM kTcdPositionMembers[] = {
    Member(244, 0xAE85AFEA, kTcdEntetePositionObject, 0xEB200218, kAccess20206)
        .Calls<&CTcdPosition::piGetInterfaceEntetes>(),
};

constexpr DescripteurTypeVM kTypes[] = {
    {.id = 239,
     .registration = registration::kTcdEntetePosition,
     .attributes = 0xEB200219,
     .kind = 0x81,
     .set_type_handle = &SetsHandle<ghTypeTcdEntetePosition>,
     .constructors = kConstructedBy<&NoHeaderPosition>,
     .properties = kTcdEntetePositionProperties},
    {.id = 242,
     .registration = registration::kTcdPosition,
     .attributes = 0xEB200218,
     .kind = 0x81,
     .copy = &Copies<&CTcdPosition::Copie>,
     .set_type_handle = &SetsHandle<ghTypeTcdPosition>,
     .constructors = kConstructedBy<&CTcdPosition::pclCree>,
     .properties = kTcdPositionProperties,
     .members = kTcdPositionMembers,
     .reset = &Resets<&CTcdPosition::Vide>},
};

}  // namespace

std::span<const DescripteurTypeVM> PivotTypes() { return kTypes; }

}  // namespace kz::glue
