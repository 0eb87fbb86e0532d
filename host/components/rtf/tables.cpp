/*
 * Reads the font and colour tables out of the token stream. Both readers pass a lambda to
 * ForEachTokenOfTable, which collects the parts of an entry until a ';' ends it. The closing brace
 * stays in the stream, since the interpreter needs it to restore its own group state.
 */
#include "host/components/rtf/tables.h"

#include <algorithm>
#include <utility>

#include "host/components/rtf/code_pages.h"

namespace kz::host {
namespace {

using enum RtfToken::Kind;

// In bytes. Every run repeats the name of its font.
constexpr size_t kLongestFontName = 128;

// Calls `visit(token)` for what the current group holds, in inner groups too unless they are optional.
template <class Visit>
void ForEachTokenOfTable(RtfTokenizer& tokens, Visit visit) {
  for (size_t depth = 0; depth > 0 || tokens.Peek().kind != kCloseGroup;) {
    const RtfToken token = tokens.Next();
    if (token.kind == kEnd) return;
    if (token.kind == kOpenGroup) ++depth;
    if (token.kind == kCloseGroup) --depth;
    // The skip stops before the inner group's brace, so the next round still reads that brace and
    // lowers the depth.
    if (token.name == "*") tokens.SkipRestOfGroup();
    visit(token);
  }
}

std::u16string Trimmed(const std::u16string& text) {
  const size_t first = text.find_first_not_of(u" \t");
  return first == text.npos ? u"" : text.substr(first, text.find_last_not_of(u" \t") + 1 - first);
}

}  // namespace

std::map<int32_t, RtfFont> ReadFontTable(RtfTokenizer& tokens, int32_t document_code_page) {
  std::map<int32_t, RtfFont> fonts;
  RtfFont* font = nullptr;
  std::string name;
  // Decodes the name only when the entry is complete, as its code page must be known by then. The
  // name of a symbol font is in the document's page; decoded as symbols, its non-ASCII letters
  // would land at U+F000 and above.
  const auto end_font = [&] {
    if (font) {
      const int32_t code_page = font->code_page.value_or(document_code_page);
      font->name = Trimmed(DecodeBytes(name, code_page == kSymbolCodePage ? document_code_page : code_page));
    }
    font = nullptr;
    name.clear();
  };

  ForEachTokenOfTable(tokens, [&](const RtfToken& token) {
    const int32_t value = token.parameter.value_or(0);
    if (token.name == "f") {
      end_font();
      // The pointer survives later insertions, because a std::map does not move its elements. A
      // repeated number reuses its entry.
      font = &fonts[value];
    } else if (font && token.name == "fcharset") {
      font->code_page = CodePageOfCharacterSet(value);
    } else if (font && token.name == "cpg") {
      font->code_page = value;
    } else if (token.kind == kByte && token.byte == ';') {
      end_font();
    } else if (token.kind == kByte && name.size() < kLongestFontName) {
      name += token.byte;
    }
  });
  // For a last font without its ';'.
  end_font();
  return fonts;
}

std::vector<Color> ReadColorTable(RtfTokenizer& tokens) {
  std::vector<Color> colors;
  Color color = kAutomaticColor;
  ForEachTokenOfTable(tokens, [&](const RtfToken& token) {
    // Components not yet stated come from black, so \red255 alone gives pure red.
    const Color known = color == kAutomaticColor ? kBlack : color;
    const auto value = static_cast<uint8_t>(std::clamp(token.parameter.value_or(0), 0, UINT8_MAX));
    if (token.name == "red") color = Rgb(value, GreenOf(known), BlueOf(known));
    if (token.name == "green") color = Rgb(RedOf(known), value, BlueOf(known));
    if (token.name == "blue") color = Rgb(RedOf(known), GreenOf(known), value);
    // The position in the list is the number that \cf uses: in ";\red255;" entry 0 is automatic
    // and entry 1 red.
    if (token.kind == kByte && token.byte == ';') colors.push_back(std::exchange(color, kAutomaticColor));
  });
  return colors;
}

}  // namespace kz::host
