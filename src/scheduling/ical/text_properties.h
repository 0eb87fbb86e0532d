#pragma once

#include <string_view>

#include "scheduling/api/item.h"

namespace kz::ical {

struct TextProperty {
  std::string_view name;
  const char16_t* (IElementPlanifie::*get)() const;
  void (IElementPlanifie::*set)(const CXChaine&);
};

// The properties of an event that are plain texts, in the order in which they are written.
inline constexpr TextProperty kTextProperties[] = {
    {"UID", &IElementPlanifie::pszGetUID, &IElementPlanifie::SetUID},
    {"DESCRIPTION", &IElementPlanifie::pszGetDescription, &IElementPlanifie::SetDescription},
    {"SUMMARY", &IElementPlanifie::pszGetTitre, &IElementPlanifie::SetTitre},
    {"LOCATION", &IElementPlanifie::pszGetLieu, &IElementPlanifie::SetLieu},
    {"CATEGORIES", &IElementPlanifie::pszGetCategories, &IElementPlanifie::SetCategories},
    {"COMMENT", &IElementPlanifie::pszGetCommentaire, &IElementPlanifie::SetCommentaire},
};

}  // namespace kz::ical
