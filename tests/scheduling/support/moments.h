#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/format.h"
#include "scheduling/api/entry.h"

// Moments as short texts, "03-04 09:00", in 2024 unless a year leads. Seconds show only when there are any, and the
// time may be left out. 4 March 2024 is a Monday.
namespace kz {

inline constexpr int kTestYear = 2024;

inline CXHorodatage At(std::string_view text) {
  if (text.empty()) return {};
  const std::string full = text[2] == '-' ? Format("%d-%s", kTestYear, text) : std::string(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::sscanf(full.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
  return {year, month, day, hour, minute, second};
}

inline std::string TimeText(const CXDateHeure& moment) {
  return Format(moment.Second() != 0 ? "%02d:%02d:%02d" : "%02d:%02d", moment.Hour(), moment.Minute(), moment.Second());
}

inline std::string MomentText(const CXDateHeure& moment) {
  return (moment.Year() == kTestYear ? "" : Format("%04d-", moment.Year())) +
         Format("%02d-%02d %s", moment.Month(), moment.Day(), TimeText(moment));
}

// "03-04 09:00/10:00"; an end on another day has its date too.
inline std::string SpanText(const CXDateHeure& start, const CXDateHeure& end) {
  return MomentText(start) + "/" + (nCompareDate(start, end) == 0 ? TimeText(end) : MomentText(end));
}

using Texts = std::vector<std::string>;

// The stored dates of each entry.
inline Texts SpansOf(const EntryList& entries) {
  Texts spans;
  for (const auto& entry : entries) spans.push_back(SpanText(entry->start, entry->end));
  return spans;
}

inline Texts StartsOf(const EntryList& entries) {
  Texts starts;
  for (const auto& entry : entries) starts.push_back(MomentText(entry->start));
  return starts;
}

}  // namespace kz
