#include "host/services/text_service.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <string>

#include "foundation/text/encoding.h"
#include "host/services/character_mapping.h"

namespace kz::host {
namespace {

static_assert(kIgnoreCase == kMapUpperCase && kIgnoreAccents == kMapStripAccents,
              "a comparison maps its texts with its own flags");

int Sign(int order) { return (order > 0) - (order < 0); }

// An unknown locale gets the root collation.
icu::LocalUCollatorPointer OpenCollator(uint32_t locale) {
  char name[ULOC_FULLNAME_CAPACITY] = {};
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLocaleForLCID(locale, name, sizeof name - 1, &status);
  const char* const known_name = U_SUCCESS(status) ? name : "";
  status = U_ZERO_ERROR;
  return icu::LocalUCollatorPointer(ucol_open(known_name, &status));
}

// What a thread keeps between comparisons, so that they neither lock nor allocate.
class Collation {
 public:
  int Compare(uint32_t locale, uint32_t flags, std::u16string_view a, std::u16string_view b) {
    if (flags != 0) {
      a = Fold(flags, a, folded_a_);
      b = Fold(flags, b, folded_b_);
    }
    if (a == b) return 0;
    if (!collator_.isValid() || locale != locale_) {
      collator_ = OpenCollator(locale);
      locale_ = locale;
    }
    const int order =
        collator_.isValid() ? ucol_strcoll(collator_.getAlias(), a.data(), a.size(), b.data(), b.size()) : 0;
    return order != 0 ? order : Sign(a.compare(b));
  }

 private:
  static std::u16string_view Fold(uint32_t flags, std::u16string_view text, std::u16string& storage) {
    if (storage.size() < text.size()) storage.resize(text.size());
    std::transform(text.begin(), text.end(), storage.begin(), [flags](char16_t unit) { return MapUnit(flags, unit); });
    return {storage.data(), text.size()};
  }

  uint32_t locale_ = 0;
  icu::LocalUCollatorPointer collator_;
  std::u16string folded_a_, folded_b_;
};

template <class Char>
int MapUnits(uint32_t flags, Char* destination, int capacity, const Char* source, int length) {
  if (!destination || capacity <= 0) return 0;
  const bool terminated = length == kWholeText;
  const int room = terminated ? capacity - 1 : capacity;
  int count = 0;
  for (const Char unit : BasicTextView<Char>(source, length)) {
    if (count == room) break;
    if (sizeof(Char) == 1 && !bEstAscii(static_cast<char>(unit))) {
      destination[count++] = unit;
    } else if (!(flags & kMapDropPunctuation && IsSpaceOrPunctuation(unit))) {
      destination[count++] = static_cast<Char>(MapUnit(flags, unit));
    }
  }
  if (terminated) destination[count++] = Char();
  return count;
}

}  // namespace

int TextService::CompareInCurrentLocale(uint32_t flags, const char16_t* a, int a_length, const char16_t* b,
                                        int b_length) {
  return Compare(kUserLocale, flags, a, a_length, b, b_length);
}

int TextService::Compare(uint32_t locale, uint32_t flags, const char16_t* a, int a_length, const char16_t* b,
                         int b_length) {
  const TextView text_a(a, a_length), text_b(b, b_length);
  if (flags & kCompareOrdinal) return Sign(text_a.compare(text_b));
  thread_local Collation collation;
  return collation.Compare(locale == kUserLocale ? CurrentLocale() : locale, flags & kIgnoreCaseAndAccents, text_a,
                           text_b);
}

int TextService::CompareAnsi(uint32_t locale, uint32_t flags, const char* a, int a_length, const char* b,
                             int b_length) {
  const AnsiView bytes_a(a, a_length), bytes_b(b, b_length);
  if (flags & kCompareOrdinal) return Sign(bytes_a.compare(bytes_b));
  const std::u16string text_a = Cp1252ToUtf16(bytes_a), text_b = Cp1252ToUtf16(bytes_b);
  return Compare(locale, flags, text_a.data(), text_a.size(), text_b.data(), text_b.size());
}

int TextService::Map(uint32_t, uint32_t flags, char16_t* destination, int capacity, const char16_t* source,
                     int length) {
  return MapUnits(flags, destination, capacity, source, length);
}

int TextService::MapAnsi(uint32_t, uint32_t flags, char* destination, int capacity, const char* source, int length) {
  return MapUnits(flags, destination, capacity, source, length);
}

uint32_t TextService::CurrentCodePage() { return kCodePage1252; }

}  // namespace kz::host
