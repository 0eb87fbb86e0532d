#include "component/descriptor/description.h"

namespace kz {
namespace {

constexpr uintptr_t kField0Answer = 14;

uintptr_t AddressOf(const void* data) { return reinterpret_cast<uintptr_t>(data); }

uintptr_t TextAt(const DescriptionComposante::Texts& texts, uint32_t index) {
  return AddressOf(index < texts.size() ? texts[index] : u"");
}

}  // namespace

const DescriptionComposante* gpDescriptionsComposantes = nullptr;

uintptr_t ReadDescription(uint32_t field, uint32_t index) noexcept {
  if (!gpDescriptionsComposantes) return 0;
  const DescriptionComposante& description = *gpDescriptionsComposantes;
  using enum DescriptionField;
  switch (static_cast<DescriptionField>(field)) {
    case kField0: return kField0Answer;
    case kComponent: return description.component;
    case kField2: return description.field2;
    case kField3: return description.field3;
    case kFirstText: return TextAt(description.first_texts, index);
    case kConstants: return AddressOf(description.constants.data());
    case kConstantCount: return description.constants.size();
    case kTypes: return AddressOf(description.types.data());
    case kTypeCount: return description.types.size();
    case kReferencedTypes: return AddressOf(description.referenced_types.data());
    case kReferencedTypeCount: return description.referenced_types.size();
    case kFunctions: return AddressOf(description.functions.data());
    case kFunctionCount: return description.functions.size();
    case kSecondText: return TextAt(description.second_texts, index);
    case kBlock: return AddressOf(description.block.data());
    case kBlockSize: return description.block.size();
    case kField44: return description.field44;
    case kDescription: return AddressOf(&description);
  }
  return 0;
}

}  // namespace kz
