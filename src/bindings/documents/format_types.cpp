#include "bindings/glue/type_glue.h"
#include "wordproc/types/collections/collections.h"

namespace kz::glue {
namespace {

using namespace code;

// What the four reals of a layout that hold nothing read.
double Zero(CDocMiseEnPage&) { return 0.0; }

constexpr ProprieteTypeVM kDocStyleProperties[] = {
    Property<kInteger>(308, 0x239B300E, 0xEB200210).Calls<&CDocStyle::bGetGras, &CDocStyle::SetGras>(),
    Property<kString82>(309, 0xCAC6C1CB, 0xEB200210).Calls<&CDocStyle::sGetPolice, &CDocStyle::SetPolice>(),
    Property<kReal>(310, 0x944B2A7C, 0xEB200210).Calls<&CDocStyle::dGetTaille, &CDocStyle::SetTaille>(),
    Property<kInteger>(311, 0x50D36A3F, 0xEB200210).Calls<&CDocStyle::bGetItalique, &CDocStyle::SetItalique>(),
    Property<kInteger>(312, 0x3E96D26E, 0xEB200210).Calls<&CDocStyle::nGetCouleur, &CDocStyle::SetCouleur>(),
    Property<kInteger>(313, 0x5E5B198C, 0xEB200210).Calls<&CDocStyle::nGetSoulignement, &CDocStyle::SetSoulignement>(),
    Property<kInteger>(314, 0x40319A4A, 0xEB200210)
        .Calls<&CDocStyle::nGetCouleurSoulignement, &CDocStyle::SetCouleurSoulignement>(),
    Property<kInteger>(315, 0x09267495, 0xEB200210).Calls<&CDocStyle::nGetSurlignage, &CDocStyle::SetSurlignage>(),
    Property<kInteger>(316, 0xA348CF63, 0xEB200210)
        .Calls<&CDocStyle::nGetPositionVerticale, &CDocStyle::SetPositionVerticale>(),
    Property<kInteger>(317, 0x6A535732, 0xEB200210).Calls<&CDocStyle::bGetBarre, &CDocStyle::SetBarre>(),
};

constexpr ProprieteTypeVM kDocTabulationProperties[] = {
    Property<kInteger>(322, 0x7C8CA487, 0xEB200210).Calls<&CDocTabulation::nGetType, &CDocTabulation::SetType>(),
    Property<kString82>(323, 0x1AC8730B, 0xEB200210)
        .Calls<&CDocTabulation::sGetPointilles, &CDocTabulation::SetPointilles>(),
    Property<kReal>(324, 0xD87309BA, 0xEB200210).Calls<&CDocTabulation::dGetPosition, &CDocTabulation::SetPosition>(),
};

constexpr ProprieteTypeVM kDocMiseEnPageProperties[] = {
    Property<kReal>(326, 0xF7B3166D, 0xEB200210)
        .Calls<&CDocMiseEnPage::dGetRetraitGauche, &CDocMiseEnPage::SetRetraitGauche>(),
    Property<kReal>(327, 0xD0E53A88, 0xEB200210)
        .Calls<&CDocMiseEnPage::dGetRetraitPremiereLigne, &CDocMiseEnPage::SetRetraitPremiereLigne>(),
    Property<kReal>(328, 0x54E7E162, 0xEB200210)
        .Calls<&CDocMiseEnPage::dGetRetraitDroit, &CDocMiseEnPage::SetRetraitDroit>(),
    Property<kReal>(329, 0xFEF76844, 0xEB200210)
        .Calls<&CDocMiseEnPage::dGetEspaceAvant, &CDocMiseEnPage::SetEspaceAvant>(),
    Property<kReal>(330, 0xFEF46525, 0xEB200210)
        .Calls<&CDocMiseEnPage::dGetEspaceApres, &CDocMiseEnPage::SetEspaceApres>(),
    Property<kInteger>(331, 0x0256CDB8, 0xEB200210)
        .Calls<&CDocMiseEnPage::nGetRegleInterligne, &CDocMiseEnPage::SetRegleInterligne>(),
    Property<kReal>(332, 0xE47773B6, 0xEB200210)
        .Calls<&CDocMiseEnPage::dGetInterligne, &CDocMiseEnPage::SetInterligne>(),
    Property<kInteger>(333, 0x44793789, 0xEB200210)
        .Calls<&CDocMiseEnPage::nGetAlignement, &CDocMiseEnPage::SetAlignement>(),
    Property<kCadreObject>(334, 0x0CE03AA4, 0xEB200211, kAccessE02)
        .Calls<&CDocMiseEnPage::pclGetCadre, &CDocMiseEnPage::SetCadre>(),
    Property<kReal>(335, 0x2C3DDE8A, 0xEB200211).Calls<&Zero, &Ignore>(),
    Property<kReal>(336, 0x46FB99DF, 0xEB200211).Calls<&Zero, &Ignore>(),
    Property<kReal>(337, 0xCBDAFE2F, 0xEB200211).Calls<&Zero, &Ignore>(),
    Property<kReal>(338, 0x253514F3, 0xEB200211).Calls<&Zero, &Ignore>(),
    Property<kFondObject>(339, 0x1C36CC25, 0xEB200211, kAccessE02).Calls<&CDocMiseEnPage::pclGetFond>(),
    Property<kInteger>(340, 0x6E792CEB, 0xEB200210)
        .Calls<&CDocMiseEnPage::nGetCouleurFond, &CDocMiseEnPage::SetCouleurFond>(),
};
constexpr MembreTypeVM kDocMiseEnPageMembers[] = {
    Member(341, 0xA1FBC421, kDocTabulationObject, 0xEB200210, kAccess20204).Calls<&CDocMiseEnPage::pclGetTabulations>(),
};

constexpr ProprieteTypeVM kDocSectionProperties[] = {
    Property<kInteger>(343, 0x809A2EB1, 0xEB200210)
        .Calls<&CDocSection::nGetOrientation, &CDocSection::SetOrientation>(),
    Property<kReal>(344, 0xAD213208, 0xEB200210).Calls<&CDocSection::dGetMargeHaut, &CDocSection::SetMargeHaut>(),
    Property<kReal>(345, 0xACB4965F, 0xEB200210).Calls<&CDocSection::dGetMargeBas, &CDocSection::SetMargeBas>(),
    Property<kReal>(346, 0x4EF202BE, 0xEB200210).Calls<&CDocSection::dGetMargeGauche, &CDocSection::SetMargeGauche>(),
    Property<kReal>(347, 0x4922FA38, 0xEB200210).Calls<&CDocSection::dGetMargeDroite, &CDocSection::SetMargeDroite>(),
    Property<kReal>(348, 0xEB6E6054, 0xEB200210).Calls<&CDocSection::dGetLargeurPage, &CDocSection::SetLargeurPage>(),
    Property<kReal>(349, 0x32C8ADC0, 0xEB200210).Calls<&CDocSection::dGetHauteurPage, &CDocSection::SetHauteurPage>(),
    Property<kInteger>(350, 0x7C8CA487, 0xEB200210).Calls<&CDocSection::nGetTypeSaut, &CDocSection::SetTypeSaut>(),
};

constexpr DescripteurTypeVM kTypes[] = {
    {.id = 307,
     .registration = registration::kDocStyle,
     .attributes = 0xEB200211,
     .kind = 0x81,
     .copy = &Copies<&CDocStyle::CopieVM>,
     .set_type_handle = &SetsHandle<ghTypeDocStyle>,
     .constructors = kConstructedBy<&CDocStyle::pclCreeDocStyle>,
     .properties = kDocStyleProperties},
    {.id = 321,
     .registration = registration::kDocTabulation,
     .attributes = 0xEB200210,
     .kind = 0x81,
     .copy = &Copies<&CDocTabulation::CopieVM>,
     .set_type_handle = &SetsHandle<ghTypeDocTabulation>,
     .constructors = kConstructedBy<&CDocTabulation::pclCreeDocTabulation>,
     .properties = kDocTabulationProperties},
    {.id = 325,
     .registration = registration::kDocMiseEnPage,
     .attributes = 0xEB200211,
     .kind = 0x81,
     .copy = &Copies<&CDocMiseEnPage::CopieVM>,
     .set_type_handle = &SetsHandle<ghTypeDocMiseEnPage>,
     .constructors = kConstructedBy<&CDocMiseEnPage::pclCreeDocMiseEnPage>,
     .properties = kDocMiseEnPageProperties,
     .members = kDocMiseEnPageMembers},
    {.id = 342,
     .registration = registration::kDocSection,
     .attributes = 0xEB200210,
     .kind = 0x81,
     .set_type_handle = &SetsHandle<ghTypeDocSection>,
     .constructors = kConstructedBy<&CDocSection::pclCree>,
     .properties = kDocSectionProperties},
};

}  // namespace

std::span<const DescripteurTypeVM> DocumentFormatTypes() { return kTypes; }

}  // namespace kz::glue
