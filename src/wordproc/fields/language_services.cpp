/*
 * Looks language services up in a table by tag and asks the host only on a miss.
 */
#include "wordproc/fields/language_services.h"

namespace kz {

template <class Service>
Ref<Service> LanguageServices::Find(CDictionnaireChaine<Service>& known, const CXChaine& language,
                                    Ref<Service> (IUnicodeManager::*ask)(std::string_view)) {
  Ref<Service> service;
  if (known.bTrouve(language, &service)) return service;
  // An empty optional means not asked yet; a null manager inside it means that the host gave none.
  if (!manager_) manager_ = IUnicodeManager::Request();
  if (IUnicodeManager* manager = manager_->get()) service = (manager->*ask)(TexteLangue8bits(language));
  // Null is stored too, so a missing service is not requested twice.
  known.bAjoute(language, service);
  return service;
}

Ref<ILanguageFormatter> LanguageServices::pServiceLangue(const CXChaine& language) {
  return Find(formatters_, language, &IUnicodeManager::Formatter);
}

Ref<ICaseService> LanguageServices::pServiceCasse(const CXChaine& language) {
  return Find(case_services_, language, &IUnicodeManager::CaseService);
}

}  // namespace kz
