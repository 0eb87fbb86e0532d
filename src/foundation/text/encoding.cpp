/*
 * Converts text between UTF-16, UTF-8 and Windows-1252, and checks UTF-8. TakeUtf8 and TakeUtf16
 * each cut one code point off the front of a view, and the ForEach templates re-encode it and hand
 * the units to a callback. Counting and writing run through the same templates, so a length
 * function and its writer agree, and the string versions can allocate first and fill after.
 * Windows-1252 goes through a table of 32 characters instead.
 */
#include "foundation/text/encoding.h"

#include <algorithm>
#include <cstring>

namespace kz {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
// Lies above U+10FFFF, so no decoded character equals it. It also lies above kFirstSupplementary,
// so it must be ruled out before a value is split into surrogates.
constexpr char32_t kBadSequence = 0xFFFFFFFF;

// Windows-1252 differs from Latin-1 only in these 32 bytes.
constexpr uint8_t kFirstSpecial1252 = 0x80;
constexpr std::u16string_view kSpecial1252 = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecial1252.size() == 32);

// Eight bytes are tested at once, and a word with a high bit set ends the fast loop. The byte loop
// then finds the exact place, and also covers a tail shorter than a word.
size_t AsciiPrefixLength(std::string_view bytes) {
  constexpr uint64_t kHighBits = 0x8080808080808080;
  size_t length = 0;
  for (uint64_t word; length + sizeof word <= bytes.size(); length += sizeof word) {
    std::memcpy(&word, bytes.data() + length, sizeof word);
    if (word & kHighBits) break;
  }
  while (length < bytes.size() && bEstAscii(bytes[length])) ++length;
  return length;
}

// Takes one sequence off the front. Of a bad one, it takes only the bytes that could have begun a good one.
char32_t TakeUtf8(std::string_view& bytes) {
  const uint8_t lead = bytes.front();
  bytes.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF cannot lead, 0xC0 and 0xC1 could only begin overlong forms, and from 0xF5 on the
  // value would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kBadSequence;

  int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The bounds of the second byte rule out overlong forms, surrogates and what lies past U+10FFFF.
  uint8_t lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  uint8_t highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  char32_t code_point = lead & (0x3F >> trailing);
  for (; trailing > 0; --trailing, lowest = 0x80, highest = 0xBF) {
    // The end of the input reads as 0, which is below any lower bound, so a cut-off sequence is
    // bad.
    const uint8_t byte = bytes.empty() ? 0 : bytes.front();
    // The offending byte stays in the view and starts the next sequence: E2 82 41 gives one bad
    // sequence, then 'A'.
    if (byte < lowest || byte > highest) return kBadSequence;
    code_point = code_point << 6 | (byte & 0x3F);
    bytes.remove_prefix(1);
  }
  return code_point;
}

char32_t TakeUtf16(std::u16string_view& text) {
  const char16_t unit = text.front();
  text.remove_prefix(1);
  if (!IsHighSurrogate(unit) && !IsLowSurrogate(unit)) return unit;
  if (IsLowSurrogate(unit) || text.empty() || !IsLowSurrogate(text.front())) return kReplacementCharacter;
  const char16_t low = text.front();
  text.remove_prefix(1);
  // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is U+1F600.
  return kFirstSupplementary + ((unit - kFirstHighSurrogate) << 10) + (low - kFirstLowSurrogate);
}

template <class Emit>
void ForEachUtf16Unit(std::string_view bytes, Emit emit) {
  while (!bytes.empty()) {
    const char32_t code_point = TakeUtf8(bytes);
    if (code_point < kFirstSupplementary) {
      emit(code_point);
    } else if (code_point == kBadSequence) {
      emit(kReplacementCharacter);
    } else {
      emit(kFirstHighSurrogate + ((code_point - kFirstSupplementary) >> 10));
      emit(kFirstLowSurrogate + (code_point & 0x3FF));
    }
  }
}

template <class Emit>
void ForEachUtf8Byte(std::u16string_view text, Emit emit) {
  constexpr uint8_t kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
  while (!text.empty()) {
    const char32_t code_point = TakeUtf16(text);
    if (code_point < 0x80) {
      emit(code_point);
      continue;
    }
    int trailing = code_point < 0x800 ? 1 : code_point < kFirstSupplementary ? 2 : 3;
    // U+20AC has two trailing bytes: 0x20AC >> 12 is 2, which makes the lead E2, and the loop adds
    // 82 and AC.
    emit(kLeadMarks[trailing] | code_point >> 6 * trailing);
    while (trailing-- > 0) emit(0x80 | (code_point >> 6 * trailing & 0x3F));
  }
}

}  // namespace

size_t Utf16Length(AnsiView utf8) {
  size_t length = AsciiPrefixLength(utf8);
  ForEachUtf16Unit(utf8.substr(length), [&](char32_t) { ++length; });
  return length;
}

size_t DecodeUtf8(AnsiView utf8, char16_t* destination) {
  size_t length = AsciiPrefixLength(utf8);
  std::copy_n(utf8.begin(), length, destination);
  ForEachUtf16Unit(utf8.substr(length), [&](char32_t unit) { destination[length++] = static_cast<char16_t>(unit); });
  return length;
}

size_t Utf8Length(TextView text) {
  size_t length = 0;
  ForEachUtf8Byte(text, [&](char32_t) { ++length; });
  return length;
}

size_t EncodeUtf8(TextView text, char* destination) {
  size_t length = 0;
  ForEachUtf8Byte(text, [&](char32_t byte) { destination[length++] = static_cast<char>(byte); });
  return length;
}

std::u16string Utf8ToUtf16(AnsiView bytes) {
  std::u16string text(Utf16Length(bytes), u'\0');
  DecodeUtf8(bytes, text.data());
  return text;
}

std::string Utf16ToUtf8(TextView text) {
  std::string bytes(Utf8Length(text), '\0');
  EncodeUtf8(text, bytes.data());
  return bytes;
}

bool IsValidUtf8(AnsiView bytes) {
  bytes.remove_prefix(AsciiPrefixLength(bytes));
  while (!bytes.empty()) {
    if (TakeUtf8(bytes) == kBadSequence) return false;
  }
  return true;
}

char16_t nCaractere1252(char byte) {
  const uint8_t value = byte;
  // The subtraction wraps in 8 bits, so one comparison rejects both sides of the range: 'A' gives
  // 0x41 - 0x80 = 0xC1, which is past the table.
  const uint8_t index = value - kFirstSpecial1252;
  return index < kSpecial1252.size() ? kSpecial1252[index] : value;
}

std::optional<char> ToCp1252(char16_t character) {
  const char low_byte = static_cast<char>(character);
  // A character that its own low byte decodes to needs no search. U+20AC has the low byte AC,
  // which decodes to U+00AC, so the table is searched and entry 0 gives 0x80.
  if (nCaractere1252(low_byte) == character) return low_byte;
  const size_t index = kSpecial1252.find(character);
  if (index == kSpecial1252.npos) return std::nullopt;
  return static_cast<char>(kFirstSpecial1252 + index);
}

int nConvertit1252(const char* source, int length, char16_t* destination, int capacity) {
  if (!source) return 0;
  length = length == kWholeText ? static_cast<int>(std::strlen(source)) + 1 : std::max(length, 0);
  if (!destination || capacity <= 0) return length;
  length = std::min(length, capacity);
  std::transform(source, source + length, destination, nCaractere1252);
  return length;
}

std::u16string Cp1252ToUtf16(AnsiView bytes) {
  std::u16string text(bytes.size(), u'\0');
  std::transform(bytes.begin(), bytes.end(), text.begin(), nCaractere1252);
  return text;
}

std::string Utf16ToCp1252(TextView text) {
  constexpr char kMissing = '?';
  std::string bytes;
  bytes.reserve(text.size());
  while (!text.empty()) {
    const char32_t code_point = TakeUtf16(text);
    // A surrogate pair becomes a single '?', and so does a lone surrogate, because U+FFFD is not
    // in the code page.
    bytes += code_point < kFirstSupplementary ? ToCp1252(code_point).value_or(kMissing) : kMissing;
  }
  return bytes;
}

std::optional<std::u16string> DecodeCodePage(AnsiView bytes, uint32_t code_page) {
  if (code_page == kCodePageUtf8) return Utf8ToUtf16(bytes);
  if (code_page == kCodePage1252) return Cp1252ToUtf16(bytes);
  return std::nullopt;
}

std::optional<std::string> EncodeCodePage(TextView text, uint32_t code_page) {
  if (code_page == kCodePageUtf8) return Utf16ToUtf8(text);
  if (code_page == kCodePage1252) return Utf16ToCp1252(text);
  return std::nullopt;
}

}  // namespace kz
