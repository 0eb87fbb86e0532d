#pragma once

#include <cstdint>
#include <string>

#include "foundation/text/text_view.h"

namespace kz {

inline constexpr uint32_t kUserLocale = 0x400;
inline constexpr uint32_t kFrenchLocale = 1036;

// Flags of the comparisons.
inline constexpr uint32_t kIgnoreCase = 1;
inline constexpr uint32_t kIgnoreAccents = 2;
inline constexpr uint32_t kIgnoreCaseAndAccents = kIgnoreCase | kIgnoreAccents;
inline constexpr uint32_t kCompareOrdinal = 0x40000000;

// Flags of the mappings. Unless punctuation is dropped, one unit maps to one unit.
inline constexpr uint32_t kMapUpperCase = 1;
inline constexpr uint32_t kMapStripAccents = 2;
inline constexpr uint32_t kMapDropPunctuation = 4;  // Spaces too.
inline constexpr uint32_t kMapLowerCase = 0x100;
// Makes keys: texts that are equal under kIgnoreCaseAndAccents map to the same text.
inline constexpr uint32_t kMapSearchKey = kMapUpperCase | kMapStripAccents;

// For the functions below, not for the service: work in the service's current locale.
inline constexpr uint32_t kInCurrentLocale = 0x10000000;

// The VM's collation and case mapping, called from any thread. A length may be kWholeText. 8-bit text is Windows-1252.
class IServiceTexteHote {
 public:
  virtual uint32_t CurrentLocale() = 0;

  // These answer -1, 0 or 1.
  virtual int CompareInCurrentLocale(uint32_t flags, const char16_t* a, int a_length, const char16_t* b,
                                     int b_length) = 0;
  virtual int Compare(uint32_t locale, uint32_t flags, const char16_t* a, int a_length, const char16_t* b,
                      int b_length) = 0;
  virtual int CompareAnsi(uint32_t locale, uint32_t flags, const char* a, int a_length, const char* b,
                          int b_length) = 0;

  // These write at most `capacity` units and answer how many. The terminator is written, and counted, only when the
  // length is kWholeText. The destination may be the source.
  virtual int Map(uint32_t locale, uint32_t flags, char16_t* destination, int capacity, const char16_t* source,
                  int length) = 0;
  virtual int MapAnsi(uint32_t locale, uint32_t flags, char* destination, int capacity, const char* source,
                      int length) = 0;

  // The code page of the VM's 8-bit texts.
  virtual uint32_t CurrentCodePage() = 0;

 protected:
  ~IServiceTexteHote() = default;
};

// Set at start-up. The VM may replace it later.
extern IServiceTexteHote* gpiServiceTexte;

// Comparisons in the user's locale. They answer -1, 0 or 1.
int nCompareTexteOptions(TextView a, TextView b, uint32_t flags);
// These three ignore both case and accents.
int nCompareTexteSansCasse(TextView a, TextView b);
int nCompareCaractere(char16_t a, char16_t b);
int nCompareCaractereAnsi(char a, char b);
// Byte by byte.
int nCompareTexteAnsi(AnsiView a, AnsiView b);

enum class TextMatch { kWhole = 0, kPrefix = 1 };
// Compares character by character without case, accents, or the U+0020 spaces at either end. With kPrefix, only as
// much of `a` as `b` is long takes part.
int nCompareTexteSansEspaces(TextView a, TextView b, TextMatch match = TextMatch::kWhole);
int nCompareTexteAnsiSansEspaces(AnsiView a, AnsiView b, TextMatch match = TextMatch::kWhole);
inline bool bEgalHorsEspaces(TextView a, TextView b) { return nCompareTexteSansEspaces(a, b) == 0; }

// Mappings, in the French locale unless the flags say kInCurrentLocale.
std::u16string MapText(uint32_t flags, TextView text);
char16_t MapCharacter(uint32_t flags, char16_t character);
// These map a terminated text. The answer counts the terminator.
int nMappeTexte(uint32_t flags, char16_t* destination, int capacity, const char16_t* source);
int nMappeTexteAnsi(uint32_t flags, char* destination, int capacity, const char* source);
// Answers how many characters the mapping gave. When it drops the character, `mapped` (which may be null) gets 0.
int nConvertitCaractere(uint32_t flags, char16_t* mapped, char16_t character);

}  // namespace kz
