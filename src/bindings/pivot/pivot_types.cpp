#include "bindings/glue/type_glue.h"

namespace kz::glue {
namespace {

using namespace code;

constexpr ProprieteTypeVM kTcdEntetePositionProperties[] = {
    Property<kValue>(240, 0xD53DC134, 0xEB200218, kAccess302),
    Property<kBoolean>(241, 0x0CEB58EB, 0xEB204218),
};

constexpr ProprieteTypeVM kTcdPositionProperties[] = {
    Property<kBoolean>(243, 0x4158693D, 0xEB200218),
};
constexpr MembreTypeVM kTcdPositionMembers[] = {
    Member(244, 0xAE85AFEA, kTcdEntetePositionObject, 0xEB200218, kAccess20206),
};

constexpr DescripteurTypeVM kTypes[] = {
    {.id = 239,
     .registration = registration::kTcdEntetePosition,
     .attributes = 0xEB200219,
     .kind = 0x81,
     .set_type_handle = &SetsHandle<ghTypeTcdEntetePosition>,
     .constructors = kUnboundConstructor,
     .properties = kTcdEntetePositionProperties},
    {.id = 242,
     .registration = registration::kTcdPosition,
     .attributes = 0xEB200218,
     .kind = 0x81,
     .set_type_handle = &SetsHandle<ghTypeTcdPosition>,
     .constructors = kUnboundConstructor,
     .properties = kTcdPositionProperties,
     .members = kTcdPositionMembers},
};

}  // namespace

std::span<const DescripteurTypeVM> PivotTypes() { return kTypes; }

}  // namespace kz::glue
