#include "bindings/glue/type_glue.h"

namespace kz::glue {
namespace {

using namespace code;

constexpr ProprieteTypeVM kDocumentProperties[] = {
    Property<kDocStyleObject>(273, 0x0E0C8676, 0xEB200211, kAccess602),
    Property<kValue49>(274, 0xD53DC134, 0xEB200211, kAccess302),
    Property<kString7E>(275, 0x0F9D03F3, 0xEB200210, kReadOnly),
    Property<kBoolean>(276, 0xE8432A82, 0xEB200210, kReadOnly),
    Property<kBoolean>(277, 0xDB74BB57, 0xEB200210, kReadOnly),
    Property<kDocSectionObject>(278, 0x9EC0FDFA, 0xEB200210, kAccessE02),
};
constexpr MembreTypeVM kDocumentMembers[] = {
    Member(279, 0xF0C2A860, kDocParagrapheObject, 0xEB200210, kAccess20204),
};

constexpr ProprieteTypeVM kDocParagrapheProperties[] = {
    Property<kDocStyleObject>(281, 0x0E0C8676, 0xEB200211, kAccessE02),
    Property<kInteger>(282, 0xCD95AA6E, 0xEB200210),
    Property<kInteger>(283, 0xECE99AF7, 0xEB200210),
    Property<kDocMiseEnPageObject>(284, 0xA3C68B63, 0xEB200210, kAccessE02),
    Property<kInteger>(285, 0x23EA970E, 0xEB200210),
    Property<kInteger>(286, 0x1F1E04B7, 0xEB200210),
    Property<kDocSectionObject>(287, 0x9EC0FDFA, 0xEB200210, kAccessE02),
    Property<kDocParagrapheNumerotationObject>(288, 0x5E5150EA, 0xEB200211, kAccessE02),
};
constexpr MembreTypeVM kDocParagrapheMembers[] = {
    Member(289, 0x7986110F, kDocElementObject, 0xEB200210, kAccess20204),
};

constexpr ProprieteTypeVM kDocFragmentProperties[] = {
    Property<kInteger>(291, 0xCD95AA6E, 0xEB200210),
    Property<kInteger>(292, 0xECE99AF7, 0xEB200210),
    Property<kDocStyleObject>(293, 0x0E0C8676, 0xEB200210, kAccessE02),
    Property<kString82>(294, 0x0E16620F, 0xEB200210),
    Property<kBoolean>(295, 0x2A07AAEB, 0xEB200211),
    Property<kCouleurObject>(296, 0x44181A6A, 0xEB200211, kAccessE02),
};
constexpr MembreTypeVM kDocFragmentMembers[] = {
    Member(297, 0x7986110F, kDocElementObject, 0xEB200210, kAccess20204),
    Member(298, 0x0B8804F5, kDocFragmentObject, 0xEB200210, kAccess20204),
    Member(299, 0xF0C2A860, kDocParagrapheObject, 0xEB200210, kAccess20204),
};
constexpr SurchargeConstructeurVM kDocFragmentConstructors[] = {
    Constructor<kDocumentReference>(),
    Constructor<>(),
    Constructor<kDocumentReference, kInteger>(),
    Constructor<kDocumentReference, kInteger, kInteger>(),
};

constexpr ProprieteTypeVM kDocElementProperties[] = {
    Property<kInteger>(301, 0xCD95AA6E, 0xEB200210),
    Property<kInteger>(302, 0xECE99AF7, 0xEB200210),
    Property<kInteger>(303, 0x7C8CA487, 0xEB200210),
    Property<kDocParagrapheObject>(304, 0xF0C2A860, 0xEB200210, kAccessE02),
    Property<kDocElementTexteObject>(305, 0x0E16620F, 0xEB200210, kAccessE02),
    Property<kDocElementImageObject>(306, 0x0D535408, 0xEB200210, kAccessE02),
};

constexpr ProprieteTypeVM kDocElementTexteProperties[] = {
    Property<kString82>(319, 0xD53DC134, 0xEB200210, kAccess302),
    Property<kDocStyleObject>(320, 0x0E0C8676, 0xEB200210, kAccessE02),
};

constexpr ProprieteTypeVM kDocElementImageProperties[] = {
    Property<kRecord>(352, 0x9CE785E2, 0xEB200210), Property<kInteger>(353, 0x3A29B0BE, 0xEB200210),
    Property<kReal>(354, 0x7B9CF097, 0xEB200210),   Property<kReal>(355, 0x47F16803, 0xEB200210),
    Property<kReal>(356, 0x0002B5FD, 0xEB200210),   Property<kReal>(357, 0x0002B5FE, 0xEB200210),
};

constexpr ProprieteTypeVM kDocParagrapheNumerotationProperties[] = {
    Property<kInteger>(359, 0xC32AB96D, 0xEB200210),
};

constexpr DescripteurTypeVM kTypes[] = {
    {.id = 272,
     .registration = registration::kDocument,
     .attributes = 0xEB200210,
     .kind = 0x81,
     .set_type_handle = &SetsHandle<ghTypeDocument>,
     .constructors = kUnboundConstructor,
     .properties = kDocumentProperties,
     .members = kDocumentMembers},
    {.id = 280,
     .registration = registration::kDocParagraphe,
     .attributes = 0xEB200210,
     .kind = 0x81,
     .set_type_handle = &SetsHandle<ghTypeDocParagraphe>,
     .constructors = kUnboundConstructor,
     .properties = kDocParagrapheProperties,
     .members = kDocParagrapheMembers},
    {.id = 290,
     .registration = registration::kDocFragment,
     .attributes = 0xEB200210,
     .kind = 0x81,
     .set_type_handle = &SetsHandle<ghTypeDocFragment>,
     .constructors = kDocFragmentConstructors,
     .properties = kDocFragmentProperties,
     .members = kDocFragmentMembers},
    {.id = 300,
     .registration = registration::kDocElement,
     .attributes = 0xEB200210,
     .kind = 0x81,
     .set_type_handle = &SetsHandle<ghTypeDocElement>,
     .constructors = kUnboundConstructor,
     .properties = kDocElementProperties},
    {.id = 318,
     .registration = registration::kDocElementTexte,
     .attributes = 0xEB200211,
     .kind = 0x81,
     .set_type_handle = &SetsHandle<ghTypeDocElementTexte>,
     .constructors = kUnboundConstructor,
     .properties = kDocElementTexteProperties},
    {.id = 351,
     .registration = registration::kDocElementImage,
     .attributes = 0xEB200211,
     .kind = 0x81,
     .set_type_handle = &SetsHandle<ghTypeDocElementImage>,
     .constructors = kUnboundConstructor,
     .properties = kDocElementImageProperties},
    {.id = 358,
     .registration = registration::kDocParagrapheNumerotation,
     .attributes = 0xEB200211,
     .kind = 0x81,
     .set_type_handle = &SetsHandle<ghTypeDocParagrapheNumerotation>,
     .constructors = kUnboundConstructor,
     .properties = kDocParagrapheNumerotationProperties},
};

}  // namespace

std::span<const DescripteurTypeVM> DocumentTypes() { return kTypes; }

}  // namespace kz::glue
