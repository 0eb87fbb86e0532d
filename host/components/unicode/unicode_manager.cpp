/*
 * Turns a language tag into an ICU locale and builds on it either a service that changes the case
 * of text or a formatter for month and day names, date patterns, separators and numbers in words.
 * Both keep their own copy of the locale, so they need nothing from the manager afterwards. The
 * formatter opens most of its ICU objects at first use and shares them between calls behind one
 * mutex. Where ICU cannot supply such an object, the answer is empty text, not an error.
 */
#include "host/components/unicode/unicode_manager.h"

#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/smpdtfmt.h>
#include <unicode/stringoptions.h>
#include <unicode/ures.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/text/text_service.h"

namespace kz::host {
namespace {

constexpr char16_t kSoftHyphen = 0x00AD;

icu::UnicodeString ToIcu(const CXChaine& text) { return {text.view().data(), text.nLongueur()}; }
CXChaine FromIcu(const icu::UnicodeString& text) {
  return CXChaine(std::u16string_view(text.getBuffer(), text.length()));
}

// For any other, ICU would fall back on the locale of the environment.
bool IsKnown(const icu::Locale& locale) {
  // A locale without a language would open the root bundle, which exists, and so would pass the
  // test below.
  if (locale.isBogus() || *locale.getLanguage() == '\0') return false;
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUResourceBundlePointer bundle(ures_open(nullptr, locale.getName(), &status));
  // The default warning means that ICU has no data for the language itself. A mere fallback, as
  // from a region without data to its language, still counts as known.
  return U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING;
}

icu::Locale LocaleOf(std::string_view language) {
  // Text that carries no language is taken as English, as the documents' own platform takes it.
  if (language.empty()) return icu::Locale::getEnglish();
  std::string tag(language);
  // The parts of a tag may be separated by tabs, which ICU would refuse: "fr\tCA" becomes "fr-CA".
  std::ranges::replace(tag, '\t', '-');
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale tagged = icu::Locale::forLanguageTag(tag, status);
  // Without its extensions, which could ask for another calendar than that of the dates it is given.
  if (U_SUCCESS(status) && IsKnown(tagged)) return tagged.getBaseName();

  // The buffer starts zeroed and its last byte is withheld from ICU, so the name ends in a null
  // even if it fills the rest.
  char name[ULOC_FULLNAME_CAPACITY] = {};
  status = U_ZERO_ERROR;
  uloc_getLocaleForLCID(gpiServiceTexte->CurrentLocale(), name, sizeof name - 1, &status);
  return U_SUCCESS(status) && IsKnown(name) ? icu::Locale(name) : icu::Locale::getEnglish();
}

icu::UnicodeString Capitalized(icu::UnicodeString text, Capitalization which, const icu::Locale& locale) {
  // With the whole string as one unit only its start is raised, otherwise each word is; the other
  // letters stay as they are. "the NATO pact" gives "The NATO pact" for kFirstLetter and "The NATO
  // Pact" without it.
  const uint32_t scope = which == Capitalization::kFirstLetter ? U_TITLECASE_WHOLE_STRING : 0;
  return text.toTitle(nullptr, locale, U_TITLECASE_NO_LOWERCASE | scope);
}

class IcuCaseService final : public ICaseService {
 public:
  explicit IcuCaseService(const icu::Locale& locale) : locale_(locale) {}

  void Capitalize(CXChaine& text, Capitalization which) override {
    text = FromIcu(Capitalized(ToIcu(text), which, locale_));
  }
  void Lower(CXChaine& text) override { text = FromIcu(ToIcu(text).toLower(locale_)); }
  void Upper(CXChaine& text) override { text = FromIcu(ToIcu(text).toUpper(locale_)); }

 private:
  const icu::Locale locale_;
};

// The rules for words in order of preference: some languages have ordinals only by gender, and some have none, which
// leaves them their default rules, those of the cardinals.
constexpr const char16_t* kOrdinalRules[] = {u"%spellout-ordinal", u"%spellout-ordinal-masculine",
                                             u"%spellout-ordinal-common"};

class IcuFormatter final : public ILanguageFormatter {
 public:
  explicit IcuFormatter(const icu::Locale& locale) : locale_(locale) {
    UErrorCode status = U_ZERO_ERROR;
    // A locale can imply another calendar, as Thai does the Buddhist one, and its date patterns
    // would then be made for that calendar.
    locale_.setKeywordValue("calendar", "gregorian", status);
  }

  CXChaine MonthName(int month, bool abbreviated, NameCase name_case) override {
    // Months count from 1 here but from 0 in ICU. Month 0 becomes index -1, for which Name gives
    // empty text.
    return Name(&Names::getMonths, month - 1, abbreviated, name_case);
  }

  CXChaine DayName(int day, bool abbreviated, NameCase name_case) override {
    // ICU's weekday list has an empty entry at 0, so the day needs no shift: 1 is Sunday and 7 is
    // Saturday.
    return Name(&Names::getWeekdays, day, abbreviated, name_case);
  }

  CXChaine Pattern(PatternStyle date, PatternStyle time) override {
    const auto style = [](PatternStyle wanted) {
      return wanted == PatternStyle::kShort ? icu::DateFormat::kShort : icu::DateFormat::kNone;
    };
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(style(date), style(time), locale_));
    icu::UnicodeString pattern;
    // Only SimpleDateFormat has a pattern to give. If ICU returns null or another kind of format,
    // the pattern stays empty.
    if (const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get())) simple->toPattern(pattern);

    // The result writes the year with a capital Y, which to ICU means the week-based year, so it
    // must not go back to ICU. Apostrophes enclose literal text, which stays: "d 'y' yy" becomes
    // "d 'y' YY". A doubled apostrophe flips the flag twice and changes nothing.
    bool quoted = false;
    for (int32_t index = 0; index < pattern.length(); ++index) {
      if (pattern[index] == u'\'') quoted = !quoted;
      if (pattern[index] == u'y' && !quoted) pattern.setCharAt(index, u'Y');
    }
    return FromIcu(pattern);
  }

  CXChaine DecimalSeparator() override { return Symbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol); }
  CXChaine GroupingSeparator() override { return Symbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol); }

  CXChaine NumberText(int32_t number, NumberWords form, NameCase name_case) override {
    const std::lock_guard lock(mutex_);
    // In English, 21 gives "21st" from the ordinal rules. The spellout rules give "twenty-first"
    // for kOrdinalText and "twenty-one" for the remaining forms.
    const icu::RuleBasedNumberFormat* rules = form == NumberWords::kOrdinal
                                                  ? Opened(ordinal_figures_, icu::URBNF_ORDINAL, locale_)
                                                  : Opened(words_, icu::URBNF_SPELLOUT, locale_);
    if (!rules) return {};

    icu::UnicodeString text;
    if (form == NumberWords::kOrdinalText) {
      for (const char16_t* rule_set : kOrdinalRules) {
        icu::FieldPosition position;
        // Asking for a rule set that the language lacks fails and leaves the text empty, so the
        // next one is tried. Each try needs a fresh status, because ICU does nothing when handed a
        // failed one.
        UErrorCode status = U_ZERO_ERROR;
        if (text.isEmpty()) rules->format(number, rule_set, text, position, status);
      }
    }
    if (text.isEmpty()) rules->format(number, text);
    // ICU's rules for some languages, German among them, put soft hyphens between the parts of a
    // compound number, which would otherwise end up in the result.
    return InCase(text.findAndReplace(kSoftHyphen, u""), name_case);
  }

 private:
  using Names = icu::DateFormatSymbols;
  using NameList = const icu::UnicodeString* (Names::*)(int32_t&, Names::DtContextType, Names::DtWidthType) const;

  // Creates an object of ICU at its first use; null when that fails.
  template <class T, class... Arguments>
  static const T* Opened(std::unique_ptr<T>& object, const Arguments&... arguments) {
    // The caller must hold mutex_. An object that exists is returned as it is; one whose creation
    // failed is dropped, so the next call tries again.
    UErrorCode status = U_ZERO_ERROR;
    if (!object) object = std::make_unique<T>(arguments..., status);
    if (U_FAILURE(status)) object.reset();
    return object.get();
  }

  CXChaine Name(NameList list, int index, bool abbreviated, NameCase name_case) {
    const std::lock_guard lock(mutex_);
    const Names* names = Opened(names_, locale_);
    if (!names) return {};
    int32_t count = 0;
    const icu::UnicodeString* all =
        (names->*list)(count, Names::FORMAT, abbreviated ? Names::ABBREVIATED : Names::WIDE);
    // The list belongs to names_, so the name is copied and converted while the lock is still
    // held.
    return index >= 0 && index < count ? InCase(all[index], name_case) : CXChaine();
  }

  CXChaine Symbol(icu::DecimalFormatSymbols::ENumberFormatSymbol symbol) {
    const std::lock_guard lock(mutex_);
    const icu::DecimalFormatSymbols* symbols = Opened(symbols_, locale_);
    return symbols ? FromIcu(symbols->getSymbol(symbol)) : CXChaine();
  }

  CXChaine InCase(icu::UnicodeString text, NameCase name_case) const {
    switch (name_case) {
      case NameCase::kUpper: return FromIcu(text.toUpper(locale_));
      case NameCase::kLower: return FromIcu(text.toLower(locale_));
      case NameCase::kCapitalized: return FromIcu(Capitalized(text, Capitalization::kFirstLetter, locale_));
      // The text stays as the language writes it, such as "janvier" in French, which kCapitalized
      // would turn into "Janvier".
      default: return FromIcu(text);
    }
  }

  icu::Locale locale_;
  // Guards the four pointers below, both their creation and the use of what they point to. Pattern
  // does without it, since it makes a format of its own and only reads locale_.
  std::mutex mutex_;
  std::unique_ptr<Names> names_;
  std::unique_ptr<icu::DecimalFormatSymbols> symbols_;
  std::unique_ptr<icu::RuleBasedNumberFormat> words_;
  std::unique_ptr<icu::RuleBasedNumberFormat> ordinal_figures_;
};

}  // namespace

Ref<ILanguageFormatter> UnicodeManager::Formatter(std::string_view language) {
  // Every call makes a new formatter, which opens its ICU objects afresh, so it pays to keep one
  // for repeated use.
  return MakeRef<IcuFormatter>(LocaleOf(language));
}

Ref<ICaseService> UnicodeManager::CaseService(std::string_view language) {
  return MakeRef<IcuCaseService>(LocaleOf(language));
}

}  // namespace kz::host
