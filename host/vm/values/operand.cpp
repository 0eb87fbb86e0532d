/*
 * Reads a lent payload as text, number or moment. WideText and AnsiText give views of the stored
 * text, and ToNumber and ToDateTime take a native value first, then parse the text through
 * ReadAscii. The views point into the payload, so they must not outlive it.
 */
#include "host/vm/values/operand.h"

#include <algorithm>
#include <array>

#include "foundation/text/encoding.h"

namespace kz::host {
namespace {

// Calls `read` with the operand's text as 8-bit text. Numbers and dates are ASCII, and nearly always short.
template <class Read>
auto ReadAscii(const Operand& operand, Read read) -> decltype(read("")) {
  if (const auto text = operand.AnsiText()) return read(*text);
  const auto wide = operand.WideText();
  if (!wide) return std::nullopt;

  std::array<char, 64> narrow;
  if (wide->size() > narrow.size()) return read(Utf16ToCp1252(*wide));
  // Plain narrowing would turn U+0131 into '1'; a '?' makes the number parser refuse the text
  // instead.
  std::transform(wide->begin(), wide->end(), narrow.begin(),
                 [](char16_t c) { return c < 0x80 ? static_cast<char>(c) : '?'; });
  // `narrow` ends with this call, so `read` must not return a view of its argument.
  return read({narrow.data(), wide->size()});
}

std::optional<CXDateHeure> ParseDateTime(std::string_view text) {
  CXDateHeure moment;
  // A text of zeros, or with no characters, is the empty date and never reaches nDepuisTexte.
  const bool is_empty_date = text.find_first_not_of('0') == std::string_view::npos;
  if (!is_empty_date && moment.nDepuisTexte(text) != 0) return std::nullopt;
  return moment;
}

}  // namespace

std::optional<std::u16string_view> Operand::WideText() const {
  std::u16string_view text;
  return value_.nGetTexteUnicode(text) == kValueOk ? std::optional(text) : std::nullopt;
}

std::optional<std::string_view> Operand::AnsiText() const {
  if (type() == ValueType::kBuffer) return value_.payload().InPlace<CXChaineAnsi>().view();
  std::string_view text;
  return value_.nGetTexteAnsi(text) == kValueOk ? std::optional(text) : std::nullopt;
}

std::u16string Operand::ToText() const {
  const auto wide = WideText();
  // Without text in either width this is an empty string, which lets Add join an empty value to a
  // text.
  return wide ? std::u16string(*wide) : Cp1252ToUtf16(AnsiText().value_or(""));
}

std::optional<Number> Operand::ToNumber(bool want_real) const {
  if (value_.IsEmpty()) return Number::Integer(0);
  if (const auto number = Number::Read(value_.payload(), type())) return number;
  return ReadAscii(*this, [&](std::string_view text) { return Number::Parse(text, want_real); });
}

std::optional<CXDateHeure> Operand::ToDateTime() const {
  if (value_.IsEmpty()) return CXDateHeure();
  if (type() == ValueType::kDateTime) return value_.payload().As<CXDateHeure>();
  // Without this test a time text of zeros would read as the empty date.
  if (type() == ValueType::kTimeText || type() == ValueType::kAnsiTimeText) return std::nullopt;
  return ReadAscii(*this, ParseDateTime);
}

}  // namespace kz::host
