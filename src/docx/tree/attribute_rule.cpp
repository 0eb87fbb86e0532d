/*
 * Reads whole numbers from attribute text. Both public functions share ParseWholeNumber, which
 * splits the text into a sign and a magnitude, and each then checks that pair against its own
 * range.
 */
#include "docx/tree/attribute_rule.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "foundation/text/ascii.h"

namespace kz {
namespace {

struct WholeNumber {
  bool negative = false;
  uint64_t magnitude = 0;
};

std::optional<WholeNumber> ParseWholeNumber(std::string_view text) {
  while (!text.empty() && ascii::IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && ascii::IsSpace(text.back())) text.remove_suffix(1);

  WholeNumber number{.negative = text.starts_with('-')};
  if (number.negative || text.starts_with('+')) text.remove_prefix(1);

  const std::string_view whole = text.substr(0, text.find('.'));
  // Without a point, min keeps the start within the text, so "12" and "12." both have an empty
  // fraction.
  const std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
  if (!std::ranges::all_of(fraction, ascii::IsDigit<char>)) return std::nullopt;
  // ".5" reads as 0, but a lone sign or a lone point is refused.
  if (whole.empty()) return fraction.empty() ? std::nullopt : std::optional(number);

  const char* last = whole.data() + whole.size();
  const auto [end, failure] = std::from_chars(whole.data(), last, number.magnitude);
  if (failure != std::errc() || end != last) return std::nullopt;
  return number;
}

}  // namespace

std::optional<int64_t> nLitEntier64(std::string_view text) {
  const auto number = ParseWholeNumber(text);
  constexpr uint64_t kLargest = std::numeric_limits<int64_t>::max();
  // The negative range reaches one further: 2^63 passes only with a minus sign.
  if (!number || number->magnitude > kLargest + number->negative) return std::nullopt;
  return static_cast<int64_t>(number->negative ? 0 - number->magnitude : number->magnitude);
}

std::optional<uint64_t> nLitEntierType5(std::string_view text) {
  const auto number = ParseWholeNumber(text);
  // "-0.7" passes as 0, since its fraction is dropped; "-1" does not.
  if (!number || (number->negative && number->magnitude != 0)) return std::nullopt;
  return number->magnitude;
}

}  // namespace kz
