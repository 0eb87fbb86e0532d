/*
 * Writes a moment as fixed-width text and reads it back. Reading checks the shape of the whole
 * text first, then takes the numbers from fixed positions, and leaves it to CXDateHeure to refuse
 * values such as month 13.
 */
#include "host/cli/conventions/date_times.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace kz::host {
namespace {

constexpr std::string_view kPattern = "0000-00-00T00:00:00";
constexpr size_t kDateLength = 10;
constexpr size_t kLengthWithoutSeconds = 16;

bool FollowsPattern(std::string_view text) {
  if (text.size() != kDateLength && text.size() != kLengthWithoutSeconds && text.size() != kPattern.size())
    return false;
  // Only as much of the pattern as the text is long gets compared, so "2024-03-04" is held against
  // its first 10 characters.
  return std::equal(text.begin(), text.end(), kPattern.begin(), [](char found, char wanted) {
    return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
  });
}

// The number that starts there; 0 past the end.
int NumberAt(std::string_view text, size_t position) {
  int number = 0;
  // Reading stops at the first character that is no digit: position 5 of "2024-03-04" gives 3.
  if (position < text.size()) std::from_chars(text.begin() + position, text.end(), number);
  return number;
}

}  // namespace

std::string FormatDateTime(const CXDateHeure& moment) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", moment.Year(), moment.Month(), moment.Day(),
                moment.Hour(), moment.Minute(), moment.Second());
  return text;
}

std::optional<CXDateHeure> ParseDateTime(std::string_view text) {
  if (!FollowsPattern(text)) return std::nullopt;
  CXDateHeure moment(NumberAt(text, 0), NumberAt(text, 5), NumberAt(text, 8));
  // Parts that the text leaves out read as 0, so a date alone becomes midnight.
  const bool exists = moment.IsValid() && moment.bFixeHeure(NumberAt(text, 11)) &&
                      moment.bFixeMinute(NumberAt(text, 14)) && moment.bFixeSeconde(NumberAt(text, 17));
  return exists ? std::optional(moment) : std::nullopt;
}

}  // namespace kz::host
