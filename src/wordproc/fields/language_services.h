#pragma once

#include <optional>
#include <string_view>

#include "foundation/containers/text_tables.h"
#include "wordproc/api/unicode_manager.h"

namespace kz {

// Counted services by language tag.
template <class Service>
using CDictionnaireChaine = CTableHachageChaines<Ref<Service>>;

// The host's language services, for one refresh of the fields. The host is asked only when a service is needed, and
// once for each.
class LanguageServices {
 public:
  // Both answer null when the host has none for that tag.
  Ref<ILanguageFormatter> pServiceLangue(const CXChaine& language);
  Ref<ICaseService> pServiceCasse(const CXChaine& language);

 private:
  template <class Service>
  Ref<Service> Find(CDictionnaireChaine<Service>& known, const CXChaine& language,
                    Ref<Service> (IUnicodeManager::*ask)(std::string_view));

  std::optional<Ref<IUnicodeManager>> manager_;
  CDictionnaireChaine<ILanguageFormatter> formatters_;
  CDictionnaireChaine<ICaseService> case_services_;
};

}  // namespace kz
