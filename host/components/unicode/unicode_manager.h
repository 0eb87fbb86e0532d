#pragma once

#include "wordproc/api/unicode_manager.h"

namespace kz::host {

// The language services, on ICU. An empty tag stands for English; an unknown one for the language of the text service,
// so that nothing depends on the environment.
class UnicodeManager final : public IUnicodeManager {
 public:
  Ref<ILanguageFormatter> Formatter(std::string_view language) override;
  Ref<ICaseService> CaseService(std::string_view language) override;
};

}  // namespace kz::host
