#include "bindings/glue/type_glue.h"
#include "wordproc/types/collections/collections.h"

namespace kz::glue {
namespace {

using namespace code;

// What the colour of a fragment reads.
std::nullptr_t NoObject(CDocFragment&) { return nullptr; }

constexpr ProprieteTypeVM kDocumentProperties[] = {
    Property<kDocStyleObject>(273, 0x0E0C8676, 0xEB200211, kAccess602).Calls<&CDocument::pclGetStyle>(),
    Property<kValue49>(274, 0xD53DC134, 0xEB200211, kAccess302)
        .Calls<&CDocument::pclGetPropriete112, &CDocument::SetPropriete112>(),
    Property<kString7E>(275, 0x0F9D03F3, 0xEB200210, kReadOnly).Calls<&CDocument::sGetPropriete113>(),
    Property<kBoolean>(276, 0xE8432A82, 0xEB200210, kReadOnly).Calls<&CDocument::bGetPropriete114>(),
    Property<kBoolean>(277, 0xDB74BB57, 0xEB200210, kReadOnly).Calls<&CDocument::bGetPropriete115>(),
    Property<kDocSectionObject>(278, 0x9EC0FDFA, 0xEB200210, kAccessE02).Calls<&CDocument::pclGetSection>(),
};
constexpr MembreTypeVM kDocumentMembers[] = {
    Member(279, 0xF0C2A860, kDocParagrapheObject, 0xEB200210, kAccess20204).Calls<&CDocument::pclGetParagraphes>(),
};

constexpr ProprieteTypeVM kDocParagrapheProperties[] = {
    Property<kDocStyleObject>(281, 0x0E0C8676, 0xEB200211, kAccessE02).Calls<&CDocParagraphe::pclGetStyle>(),
    Property<kInteger>(282, 0xCD95AA6E, 0xEB200210).Calls<&CDocParagraphe::nGetDebut, &CDocParagraphe::SetDebut>(),
    Property<kInteger>(283, 0xECE99AF7, 0xEB200210).Calls<&CDocParagraphe::nGetFin, &CDocParagraphe::SetFin>(),
    Property<kDocMiseEnPageObject>(284, 0xA3C68B63, 0xEB200210, kAccessE02).Calls<&CDocParagraphe::pclGetMiseEnPage>(),
    Property<kInteger>(285, 0x23EA970E, 0xEB200210).Calls<&CDocParagraphe::nGetSautAvant, &Ignore>(),
    Property<kInteger>(286, 0x1F1E04B7, 0xEB200210).Calls<&CDocParagraphe::nGetSautApres, &Ignore>(),
    Property<kDocSectionObject>(287, 0x9EC0FDFA, 0xEB200210, kAccessE02).Calls<&CDocParagraphe::pclGetSection>(),
    Property<kDocParagrapheNumerotationObject>(288, 0x5E5150EA, 0xEB200211, kAccessE02)
        .Calls<&CDocParagraphe::pclGetNumerotation>(),
};
constexpr MembreTypeVM kDocParagrapheMembers[] = {
    Member(289, 0x7986110F, kDocElementObject, 0xEB200210, kAccess20204).Calls<&CDocParagraphe::pclGetElements>(),
};

constexpr ProprieteTypeVM kDocFragmentProperties[] = {
    Property<kInteger>(291, 0xCD95AA6E, 0xEB200210).Calls<&CDocFragment::nGetDebut, &CDocFragment::SetDebut>(),
    Property<kInteger>(292, 0xECE99AF7, 0xEB200210).Calls<&CDocFragment::nGetFin, &CDocFragment::SetFin>(),
    Property<kDocStyleObject>(293, 0x0E0C8676, 0xEB200210, kAccessE02).Calls<&CDocFragment::pclGetStyle>(),
    Property<kString82>(294, 0x0E16620F, 0xEB200210).Calls<&CDocFragment::sGetTexte, &CDocFragment::SetTexte>(),
    Property<kBoolean>(295, 0x2A07AAEB, 0xEB200211)
        .Calls<&CDocFragment::bGetIndicateur, &CDocFragment::SetIndicateur>(),
    Property<kCouleurObject>(296, 0x44181A6A, 0xEB200211, kAccessE02).Calls<&NoObject>(),
};
constexpr MembreTypeVM kDocFragmentMembers[] = {
    Member(297, 0x7986110F, kDocElementObject, 0xEB200210, kAccess20204).Calls<&CDocFragment::pclGetElements>(),
    Member(298, 0x0B8804F5, kDocFragmentObject, 0xEB200210, kAccess20204).Calls<&CDocFragment::pclGetFragments>(),
    Member(299, 0xF0C2A860, kDocParagrapheObject, 0xEB200210, kAccess20204).Calls<&CDocFragment::pclGetParagraphes>(),
};
constexpr SurchargeConstructeurVM kDocFragmentConstructors[] = {
    Constructor<kDocumentReference>().Calls<&CDocFragment::pclCreeDocFragment, 0, 0>(),
    Constructor<>().Calls<&CDocFragment::pclCreeDocFragment, nullptr, 0, 0>(),
    Constructor<kDocumentReference, kInteger>().Calls<&CDocFragment::pclCreeDocFragment, 0>(),
    Constructor<kDocumentReference, kInteger, kInteger>().Calls<&CDocFragment::pclCreeDocFragment>(),
};

constexpr ProprieteTypeVM kDocElementProperties[] = {
    Property<kInteger>(301, 0xCD95AA6E, 0xEB200210).Calls<&CDocElement::nGetDebut, &CDocElement::SetDebut>(),
    Property<kInteger>(302, 0xECE99AF7, 0xEB200210).Calls<&CDocElement::nGetFin, &CDocElement::SetFin>(),
    Property<kInteger>(303, 0x7C8CA487, 0xEB200210).Calls<&CDocElement::nGetType, &CDocElement::SetType>(),
    Property<kDocParagrapheObject>(304, 0xF0C2A860, 0xEB200210, kAccessE02).Calls<&CDocElement::pclGetParagraphe>(),
    Property<kDocElementTexteObject>(305, 0x0E16620F, 0xEB200210, kAccessE02).Calls<&CDocElement::pclGetElementTexte>(),
    Property<kDocElementImageObject>(306, 0x0D535408, 0xEB200210, kAccessE02).Calls<&CDocElement::pclGetElementImage>(),
};

constexpr ProprieteTypeVM kDocElementTexteProperties[] = {
    Property<kString82>(319, 0xD53DC134, 0xEB200210, kAccess302).Calls<&CDocElementTexte::sGetTexte, &Ignore>(),
    Property<kDocStyleObject>(320, 0x0E0C8676, 0xEB200210, kAccessE02).Calls<&CDocElementTexte::pclGetStyle>(),
};

constexpr ProprieteTypeVM kDocElementImageProperties[] = {
    Property<kRecord>(352, 0x9CE785E2, 0xEB200210).Calls<&CDocElementImage::pclGetImage, &CDocElementImage::SetImage>(),
    Property<kInteger>(353, 0x3A29B0BE, 0xEB200210)
        .Calls<&CDocElementImage::nGetHabillage, &CDocElementImage::SetHabillage>(),
    Property<kReal>(354, 0x7B9CF097, 0xEB200210).Calls<&CDocElementImage::dGetLargeur, &CDocElementImage::SetLargeur>(),
    Property<kReal>(355, 0x47F16803, 0xEB200210).Calls<&CDocElementImage::dGetHauteur, &CDocElementImage::SetHauteur>(),
    Property<kReal>(356, 0x0002B5FD, 0xEB200210)
        .Calls<&CDocElementImage::dGetPositionHorizontale, &CDocElementImage::SetPositionHorizontale>(),
    Property<kReal>(357, 0x0002B5FE, 0xEB200210)
        .Calls<&CDocElementImage::dGetPositionVerticale, &CDocElementImage::SetPositionVerticale>(),
};

constexpr ProprieteTypeVM kDocParagrapheNumerotationProperties[] = {
    Property<kInteger>(359, 0xC32AB96D, 0xEB200210)
        .Calls<&CDocParagrapheNumerotation::nGetNiveau, &CDocParagrapheNumerotation::SetNiveau>(),
};

constexpr DescripteurTypeVM kTypes[] = {
    {.id = 272,
     .registration = registration::kDocument,
     .attributes = 0xEB200210,
     .kind = 0x81,
     .copy = &Copies<&CDocument::CopieVM>,
     .set_type_handle = &SetsHandle<ghTypeDocument>,
     .constructors = kConstructedBy<&CDocument::pclCreeDocument>,
     .properties = kDocumentProperties,
     .members = kDocumentMembers},
    {.id = 280,
     .registration = registration::kDocParagraphe,
     .attributes = 0xEB200210,
     .kind = 0x81,
     .copy = &Copies<&CDocParagraphe::CopieVM>,
     .set_type_handle = &SetsHandle<ghTypeDocParagraphe>,
     .constructors = kConstructedBy<&CDocParagraphe::pclCreeDocParagraphe>,
     .properties = kDocParagrapheProperties,
     .members = kDocParagrapheMembers},
    {.id = 290,
     .registration = registration::kDocFragment,
     .attributes = 0xEB200210,
     .kind = 0x81,
     .copy = &Copies<&CDocFragment::CopieVM>,
     .set_type_handle = &SetsHandle<ghTypeDocFragment>,
     .constructors = kDocFragmentConstructors,
     .properties = kDocFragmentProperties,
     .members = kDocFragmentMembers},
    {.id = 300,
     .registration = registration::kDocElement,
     .attributes = 0xEB200210,
     .kind = 0x81,
     .copy = &Copies<&CDocElement::CopieVM>,
     .set_type_handle = &SetsHandle<ghTypeDocElement>,
     .constructors = kConstructedBy<&CDocElement::pclCreeDocElement>,
     .properties = kDocElementProperties},
    {.id = 318,
     .registration = registration::kDocElementTexte,
     .attributes = 0xEB200211,
     .kind = 0x81,
     .copy = &Copies<&CDocElementTexte::CopieVM>,
     .set_type_handle = &SetsHandle<ghTypeDocElementTexte>,
     .constructors = kConstructedBy<&CDocElementTexte::pclCreeDocElementTexte>,
     .properties = kDocElementTexteProperties},
    {.id = 351,
     .registration = registration::kDocElementImage,
     .attributes = 0xEB200211,
     .kind = 0x81,
     .copy = &Copies<&CDocElementImage::CopieVM>,
     .set_type_handle = &SetsHandle<ghTypeDocElementImage>,
     .constructors = kConstructedBy<&CDocElementImage::pclCreeDocElementImage>,
     .properties = kDocElementImageProperties},
    {.id = 358,
     .registration = registration::kDocParagrapheNumerotation,
     .attributes = 0xEB200211,
     .kind = 0x81,
     .copy = &Copies<&CDocParagrapheNumerotation::CopieVM>,
     .set_type_handle = &SetsHandle<ghTypeDocParagrapheNumerotation>,
     .constructors = kConstructedBy<&CDocParagrapheNumerotation::pclCreeDocParagrapheNumerotation>,
     .properties = kDocParagrapheNumerotationProperties},
};

}  // namespace

std::span<const DescripteurTypeVM> DocumentTypes() { return kTypes; }

}  // namespace kz::glue
