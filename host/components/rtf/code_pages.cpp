/*
 * Turns the bytes of RTF text and font names into UTF-16. DecodeBytes goes from the special cases
 * to the general one: ASCII, then symbols, then DecodeCodePage, and last an ICU converter. When
 * ICU has no converter or fails, the bytes are read as Windows-1252, so some text always comes
 * back. CodePageOfCharacterSet supplies the page of a font, which the interpreter later passes to
 * DecodeBytes.
 */
#include "host/components/rtf/code_pages.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <utility>

#include "foundation/text/encoding.h"

namespace kz::host {
namespace {

constexpr char16_t kFirstSymbol = 0xF000;

constexpr std::pair<int32_t, int32_t> kCharacterSets[] = {
    {2, kSymbolCodePage}, {77, 10000}, {128, 932},  {129, 949},  {134, 936},  {136, 950},
    {161, 1253},          {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
    {204, 1251},          {222, 874},  {238, 1250}, {254, 437},  {255, 850}};

// Page 1250 is tried as "windows-1250", then as "cp1250". A null pointer means that neither name
// opened.
icu::LocalUConverterPointer OpenConverter(int32_t code_page) {
  for (const char* prefix : {"windows-", "cp"}) {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUConverterPointer converter(ucnv_open((prefix + std::to_string(code_page)).c_str(), &status));
    if (U_SUCCESS(status)) return converter;
  }
  return icu::LocalUConverterPointer();
}

std::u16string DecodeSymbols(std::string_view bytes) {
  std::u16string text;
  for (const char byte : bytes) {
    // Byte 0xB7 becomes U+F0B7. Without the cast to uint8_t, a signed char would count as negative
    // and give U+EFB7.
    text += static_cast<char16_t>(bEstAscii(byte) ? byte : kFirstSymbol + static_cast<uint8_t>(byte));
  }
  return text;
}

}  // namespace

std::optional<int32_t> CodePageOfCharacterSet(int32_t character_set) {
  for (const auto& [known_set, code_page] : kCharacterSets) {
    if (known_set == character_set) return code_page;
  }
  // Sets outside the table, such as 0, end here, and the font then uses the document's page.
  return std::nullopt;
}

std::u16string DecodeBytes(std::string_view bytes, int32_t code_page) {
  if (std::ranges::all_of(bytes, bEstAscii)) return {bytes.begin(), bytes.end()};
  if (code_page == kSymbolCodePage) return DecodeSymbols(bytes);
  if (auto text = DecodeCodePage(bytes, code_page)) return *std::move(text);

  const icu::LocalUConverterPointer converter = OpenConverter(code_page);
  if (converter.isNull()) return Cp1252ToUtf16(bytes);
  // No byte gives more than a pair of units.
  std::u16string text(2 * bytes.size(), u'\0');
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length =
      ucnv_toUChars(converter.getAlias(), text.data(), text.size(), bytes.data(), bytes.size(), &status);
  // A text that fills the buffer exactly only raises a warning about its terminator, which does
  // not count as a failure.
  if (U_FAILURE(status)) return Cp1252ToUtf16(bytes);
  text.resize(length);
  return text;
}

}  // namespace kz::host
