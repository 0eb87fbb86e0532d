#pragma once

#include "component/object/type_registry.h"

namespace kz {

// The texts, in UTF-8, under which the VM knows the types: component number, type number, family and name.
namespace registration {

inline constexpr char kRendezVous[] = "+:070:0:MODEL:RendezVous";
inline constexpr char kRepetition[] = "+:070:1:MODEL:Répétition";
inline constexpr char kPlanningRessources[] = "+:070:2:MODEL:PlanningRessources";
inline constexpr char kRessource[] = "+:070:3:MODEL:Ressource";
inline constexpr char kEvenementTimeline[] = "+:070:4:MODEL:EvénementTimeline";
inline constexpr char kCalendrier[] = "+:070:5:MODEL:Calendrier";
inline constexpr char kRappel[] = "+:070:6:MODEL:Rappel";
inline constexpr char kTcdEntetePosition[] = "+:070:7:MODEL:tcdEntêtePosition";
inline constexpr char kTcdPosition[] = "+:070:8:MODEL:tcdPosition";
inline constexpr char kTacheGantt[] = "+:070:9:MODEL:TâcheGantt";
inline constexpr char kLienGantt[] = "+:070:10:MODEL:LienGantt";
inline constexpr char kMarqueur[] = "+:070:11:MODEL:Marqueur";
inline constexpr char kDocument[] = "+:070:12:MODEL:Document";
inline constexpr char kDocParagraphe[] = "+:070:13:MODEL:DocParagraphe";
inline constexpr char kDocFragment[] = "+:070:14:MODEL:DocFragment";
inline constexpr char kDocElement[] = "+:070:15:MODEL:DocElément";
inline constexpr char kDocStyle[] = "+:070:16:MODEL:DocStyle";
inline constexpr char kDocElementTexte[] = "+:070:17:MODEL:DocElémentTexte";
inline constexpr char kDocTabulation[] = "+:070:18:MODEL:DocTabulation";
inline constexpr char kDocMiseEnPage[] = "+:070:19:MODEL:DocMiseEnPage";
inline constexpr char kDocSection[] = "+:070:20:MODEL:DocSection";
inline constexpr char kDocElementImage[] = "+:070:21:MODEL:DocElémentImage";
inline constexpr char kDocParagrapheNumerotation[] = "+:070:22:MODEL:DocParagrapheNumérotation";

// Types of the host.
inline constexpr char kCadre[] = "+:000:0:VM:Cadre";
inline constexpr char kGeoPosition[] = "+:010:13:COM:géoPosition";
inline constexpr char kCouleur[] = "+:061:1:PNT:Couleur";
inline constexpr char kTrait[] = "+:061:5:PNT:Trait";
inline constexpr char kCoin[] = "+:061:6:PNT:Coin";
inline constexpr char kFond[] = "+:061:8:PNT:Fond";

}  // namespace registration

// The handles of the model types. The VM sets each through its descriptor before it uses the type.
inline TypeHandle ghTypeRendezVous = nullptr;
inline TypeHandle ghTypeRepetition = nullptr;
inline TypeHandle ghTypePlanningRessources = nullptr;
inline TypeHandle ghTypeRessource = nullptr;
inline TypeHandle ghTypeEvenementTimeline = nullptr;
inline TypeHandle ghTypeCalendrier = nullptr;
inline TypeHandle ghTypeRappel = nullptr;
inline TypeHandle ghTypeTcdEntetePosition = nullptr;
inline TypeHandle ghTypeTcdPosition = nullptr;
inline TypeHandle ghTypeTacheGantt = nullptr;
inline TypeHandle ghTypeLienGantt = nullptr;
inline TypeHandle ghTypeMarqueur = nullptr;
inline TypeHandle ghTypeDocument = nullptr;
inline TypeHandle ghTypeDocParagraphe = nullptr;
inline TypeHandle ghTypeDocFragment = nullptr;
inline TypeHandle ghTypeDocElement = nullptr;
inline TypeHandle ghTypeDocStyle = nullptr;
inline TypeHandle ghTypeDocElementTexte = nullptr;
inline TypeHandle ghTypeDocTabulation = nullptr;
inline TypeHandle ghTypeDocMiseEnPage = nullptr;
inline TypeHandle ghTypeDocSection = nullptr;
inline TypeHandle ghTypeDocElementImage = nullptr;
inline TypeHandle ghTypeDocParagrapheNumerotation = nullptr;

// The handles of the host types that the module looks up after its start.
inline TypeHandle ghTypeGeoPosition = nullptr;
inline TypeHandle ghTypeCadre = nullptr;

struct ModelType {
  const char* registration;
  TypeHandle* handle;
};

// Every model type, by its number.
inline constexpr ModelType kModelTypes[] = {
    {registration::kRendezVous, &ghTypeRendezVous},
    {registration::kRepetition, &ghTypeRepetition},
    {registration::kPlanningRessources, &ghTypePlanningRessources},
    {registration::kRessource, &ghTypeRessource},
    {registration::kEvenementTimeline, &ghTypeEvenementTimeline},
    {registration::kCalendrier, &ghTypeCalendrier},
    {registration::kRappel, &ghTypeRappel},
    {registration::kTcdEntetePosition, &ghTypeTcdEntetePosition},
    {registration::kTcdPosition, &ghTypeTcdPosition},
    {registration::kTacheGantt, &ghTypeTacheGantt},
    {registration::kLienGantt, &ghTypeLienGantt},
    {registration::kMarqueur, &ghTypeMarqueur},
    {registration::kDocument, &ghTypeDocument},
    {registration::kDocParagraphe, &ghTypeDocParagraphe},
    {registration::kDocFragment, &ghTypeDocFragment},
    {registration::kDocElement, &ghTypeDocElement},
    {registration::kDocStyle, &ghTypeDocStyle},
    {registration::kDocElementTexte, &ghTypeDocElementTexte},
    {registration::kDocTabulation, &ghTypeDocTabulation},
    {registration::kDocMiseEnPage, &ghTypeDocMiseEnPage},
    {registration::kDocSection, &ghTypeDocSection},
    {registration::kDocElementImage, &ghTypeDocElementImage},
    {registration::kDocParagrapheNumerotation, &ghTypeDocParagrapheNumerotation},
};

}  // namespace kz
