#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "component/module/host_components.h"
#include "foundation/text/encoding.h"
#include "foundation/text/string.h"

// The host's knowledge of languages. Any thread may use it.
namespace kz {

enum class NumberWords : int32_t { kOrdinal = 1, kCardinalText = 3, kOrdinalText = 5 };
enum class NameCase : int32_t { kUpper = 0, kLower = 1, kCapitalized = 2, kUnchanged = 3 };
enum class PatternStyle : int32_t { kNone = -1, kShort = 3 };
enum class Capitalization : int32_t { kEachWord = 1, kFirstLetter = 2 };

// How one language writes things.
class ILanguageFormatter : public virtual Counted {
 public:
  // Month 1 is January, and day 1 is Sunday.
  virtual CXChaine MonthName(int month, bool abbreviated, NameCase name_case) = 0;
  virtual CXChaine DayName(int day, bool abbreviated, NameCase name_case) = 0;
  // Such as "dd/MM/Y" or "h:mm a". E is the day of the week, and text stands between single quotes.
  virtual CXChaine Pattern(PatternStyle date, PatternStyle time) = 0;
  virtual CXChaine DecimalSeparator() = 0;
  virtual CXChaine GroupingSeparator() = 0;
  // "2nd", "two" or "second".
  virtual CXChaine NumberText(int32_t number, NumberWords form, NameCase name_case = NameCase::kLower) = 0;
};

// How one language changes case. Each operation works in place.
class ICaseService : public virtual Counted {
 public:
  // Leaves the other letters as they are.
  virtual void Capitalize(CXChaine& text, Capitalization which) = 0;
  virtual void Lower(CXChaine& text) = 0;
  virtual void Upper(CXChaine& text) = 0;
};

// A document's language tag, as the manager expects it.
inline std::string TexteLangue8bits(TextView tag) {
  std::string language = Utf16ToUtf8(tag);
  std::ranges::replace(language, '-', '\t');
  return language;
}

class IUnicodeManager : public virtual Counted {
 public:
  static constexpr std::u16string_view kName = u"UnicodeManager";

  // Null when the host has none.
  static Ref<IUnicodeManager> Request() { return RequestComponent<IUnicodeManager>(76, 59, kName, nullptr); }

  // The language is a tag, which may be empty or have tabs in place of its hyphens. The answer may be null.
  virtual Ref<ILanguageFormatter> Formatter(std::string_view language) = 0;
  virtual Ref<ICaseService> CaseService(std::string_view language) = 0;
};

}  // namespace kz
