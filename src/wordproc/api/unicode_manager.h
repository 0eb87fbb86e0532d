#pragma once

#include <cstdint>
#include <string_view>

#include "component/module/host_components.h"
#include "foundation/text/string.h"

// The host's knowledge of languages. Any thread may use it.
namespace kz {

enum class NumberWords : int32_t { kOrdinal = 1, kCardinalText = 3, kOrdinalText = 5 };

// How one language writes things.
class ILanguageFormatter : public virtual Counted {
 public:
  // "2nd", "two" or "second".
  virtual CXChaine NumberText(int32_t number, NumberWords form) = 0;
};

class IUnicodeManager : public virtual Counted {
 public:
  static constexpr std::u16string_view kName = u"UnicodeManager";

  // Null when the host has none.
  static Ref<IUnicodeManager> Request() { return RequestComponent<IUnicodeManager>(76, 59, kName, nullptr); }

  // The language is a tag, which may be empty or have tabs in place of its hyphens. The answer may be null.
  virtual Ref<ILanguageFormatter> Formatter(std::string_view language) = 0;
};

}  // namespace kz
