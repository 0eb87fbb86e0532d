#pragma once

#include <cstdint>
#include <span>

#include "component/descriptor/function_descriptor.h"
#include "component/descriptor/type_codes.h"
#include "component/descriptor/type_descriptor.h"
#include "component/object/type_handles.h"

// What each family contributes to the description, which puts it all in order of number.

namespace kz::glue {

struct FunctionRow {
  static constexpr size_t kMostOverloads = 7;

  uint32_t number;
  uint32_t kind;
  uint32_t flags;
  // The unused places have no signature.
  SurchargeFonctionVM overloads[kMostOverloads];
};

std::span<const FunctionRow> AgendaFunctions();
std::span<const FunctionRow> PlanningFunctions();
std::span<const FunctionRow> TimelineFunctions();
std::span<const FunctionRow> GanttFunctions();
std::span<const FunctionRow> ICalendarFunctions();
std::span<const FunctionRow> DocumentFunctions();
std::span<const FunctionRow> PainterFunctions();

std::span<const DescripteurTypeVM> AgendaTypes();
std::span<const DescripteurTypeVM> PlanningTypes();
std::span<const DescripteurTypeVM> GanttTypes();
std::span<const DescripteurTypeVM> PivotTypes();
std::span<const DescripteurTypeVM> MarkerTypes();
std::span<const DescripteurTypeVM> DocumentTypes();
std::span<const DescripteurTypeVM> DocumentFormatTypes();

// The types that codes refer to by position, from 1. Two of them stand twice.
inline constexpr const char* kReferencedTypes[] = {
    registration::kRendezVous,
    registration::kEvenementTimeline,
    registration::kDocument,
    registration::kDocParagraphe,
    registration::kDocument,
    registration::kDocElement,
    registration::kRepetition,
    registration::kCalendrier,
    registration::kRappel,
    registration::kRessource,
    registration::kTcdEntetePosition,
    registration::kGeoPosition,
    registration::kDocStyle,
    registration::kDocSection,
    registration::kDocParagraphe,
    registration::kDocMiseEnPage,
    registration::kDocParagrapheNumerotation,
    registration::kCouleur,
    registration::kDocFragment,
    registration::kDocElementTexte,
    registration::kDocElementImage,
    registration::kCadre,
    registration::kFond,
    registration::kDocTabulation,
};

// The codes that refer to them.
inline constexpr uint32_t kRendezVousObject = code::ObjectOfType(1);
inline constexpr uint32_t kEvenementTimelineObject = code::ObjectOfType(2);
inline constexpr uint32_t kDocumentReference = code::ReferenceToType(3);
inline constexpr uint32_t kDocParagrapheReference = code::ReferenceToType(4);
inline constexpr uint32_t kDocumentObject = code::ObjectOfType(5);
inline constexpr uint32_t kDocElementObject = code::ObjectOfType(6);
inline constexpr uint32_t kRepetitionObject = code::ObjectOfType(7);
inline constexpr uint32_t kCalendrierObject = code::ObjectOfType(8);
inline constexpr uint32_t kRappelObject = code::ObjectOfType(9);
inline constexpr uint32_t kRessourceObject = code::ObjectOfType(10);
inline constexpr uint32_t kTcdEntetePositionObject = code::ObjectOfType(11);
inline constexpr uint32_t kGeoPositionReference = code::ReferenceToType(12);
inline constexpr uint32_t kDocStyleObject = code::ObjectOfType(13);
inline constexpr uint32_t kDocSectionObject = code::ObjectOfType(14);
inline constexpr uint32_t kDocParagrapheObject = code::ObjectOfType(15);
inline constexpr uint32_t kDocMiseEnPageObject = code::ObjectOfType(16);
inline constexpr uint32_t kDocParagrapheNumerotationObject = code::ObjectOfType(17);
inline constexpr uint32_t kCouleurObject = code::ObjectOfType(18);
inline constexpr uint32_t kDocFragmentObject = code::ObjectOfType(19);
inline constexpr uint32_t kDocElementTexteObject = code::ObjectOfType(20);
inline constexpr uint32_t kDocElementImageObject = code::ObjectOfType(21);
inline constexpr uint32_t kCadreObject = code::ObjectOfType(22);
inline constexpr uint32_t kFondObject = code::ObjectOfType(23);
inline constexpr uint32_t kDocTabulationObject = code::ObjectOfType(24);

}  // namespace kz::glue
