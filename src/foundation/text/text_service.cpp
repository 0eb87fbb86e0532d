#include "foundation/text/text_service.h"

#include <algorithm>

namespace kz {

IServiceTexteHote* gpiServiceTexte = nullptr;

namespace {

template <class Char>
int Length(BasicTextView<Char> text) {
  return static_cast<int>(text.size());
}

// An empty view may have no address, and the service is never given a null pointer.
template <class Char>
const Char* Start(BasicTextView<Char> text) {
  static constexpr Char kEmpty[1] = {};
  return text.empty() ? kEmpty : text.data();
}

uint32_t MappingLocale(uint32_t flags) {
  return flags & kInCurrentLocale ? gpiServiceTexte->CurrentLocale() : kFrenchLocale;
}

uint32_t ServiceFlags(uint32_t flags) { return flags & ~kInCurrentLocale; }

int Map(uint32_t flags, char16_t* destination, int capacity, const char16_t* source, int length) {
  return gpiServiceTexte->Map(MappingLocale(flags), ServiceFlags(flags), destination, capacity, source, length);
}

template <class Char>
int CompareTrimmed(std::basic_string_view<Char> a, std::basic_string_view<Char> b, TextMatch match,
                   int (*compare_character)(Char, Char)) {
  constexpr Char kSpace = ' ';
  while (a.starts_with(kSpace)) a.remove_prefix(1);
  while (b.starts_with(kSpace)) b.remove_prefix(1);
  if (match == TextMatch::kPrefix) a = a.substr(0, b.size());
  while (a.ends_with(kSpace)) a.remove_suffix(1);
  while (b.ends_with(kSpace)) b.remove_suffix(1);

  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] == b[i]) continue;
    if (const int order = compare_character(a[i], b[i])) return order;
  }
  return (a.size() > b.size()) - (a.size() < b.size());
}

}  // namespace

int nCompareTexteOptions(TextView a, TextView b, uint32_t flags) {
  if (flags & kInCurrentLocale) {
    return gpiServiceTexte->CompareInCurrentLocale(ServiceFlags(flags), Start(a), Length(a), Start(b), Length(b));
  }
  return gpiServiceTexte->Compare(kUserLocale, flags, Start(a), Length(a), Start(b), Length(b));
}

int nCompareTexteSansCasse(TextView a, TextView b) { return nCompareTexteOptions(a, b, kIgnoreCaseAndAccents); }

int nCompareCaractere(char16_t a, char16_t b) { return nCompareTexteSansCasse({&a, 1}, {&b, 1}); }

int nCompareCaractereAnsi(char a, char b) {
  return gpiServiceTexte->CompareAnsi(kFrenchLocale, kIgnoreCaseAndAccents, &a, 1, &b, 1);
}

int nCompareTexteAnsi(AnsiView a, AnsiView b) {
  return gpiServiceTexte->CompareAnsi(kUserLocale, kCompareOrdinal, Start(a), Length(a), Start(b), Length(b));
}

int nCompareTexteSansEspaces(TextView a, TextView b, TextMatch match) {
  return CompareTrimmed<char16_t>(a, b, match, nCompareCaractere);
}

int nCompareTexteAnsiSansEspaces(AnsiView a, AnsiView b, TextMatch match) {
  return CompareTrimmed<char>(a, b, match, nCompareCaractereAnsi);
}

std::u16string MapText(uint32_t flags, TextView text) {
  std::u16string mapped(text.size(), u'\0');
  mapped.resize(Map(flags, mapped.data(), Length(text), Start(text), Length(text)));
  return mapped;
}

char16_t MapCharacter(uint32_t flags, char16_t character) {
  char16_t mapped;
  nConvertitCaractere(flags, &mapped, character);
  return mapped;
}

int nMappeTexte(uint32_t flags, char16_t* destination, int capacity, const char16_t* source) {
  return Map(flags, destination, capacity, source ? source : u"", kWholeText);
}

int nMappeTexteAnsi(uint32_t flags, char* destination, int capacity, const char* source) {
  return gpiServiceTexte->MapAnsi(MappingLocale(flags), ServiceFlags(flags), destination, capacity,
                                  source ? source : "", kWholeText);
}

int nConvertitCaractere(uint32_t flags, char16_t* mapped, char16_t character) {
  char16_t destination[2] = {};
  const int count = Map(flags, destination, std::size(destination), &character, 1);
  if (mapped) *mapped = destination[0];
  return count;
}

}  // namespace kz
