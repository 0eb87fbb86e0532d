#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "scheduling/ical/date_value.h"
#include "scheduling/recurrence/repetition.h"

namespace kz {

// The parts of one RRULE, between its text and a rule of the model.
struct CICalTableRegle {
  // An item of BYDAY. The weekday runs from 1, Monday, to 7, Sunday, and is 0 for an unknown code.
  struct Day {
    int32_t ordinal = 0;
    int32_t weekday = 0;
  };

  void Efface() { *this = {}; }

  // Adds the parts of an RRULE value to those already there.
  void ICalLitRRule(std::string_view utf8);
  // The RRULE value; empty when there is no part. Throws std::bad_alloc when memory is too short for the text.
  CXChaine ICalMotifVersRRule() const;

  // The pattern rule, not yet active, that repeats an event from `start` on exactly the dates of these parts. Null when
  // there is no such rule.
  Ref<CRepetition> ICalRRuleVersMotif(const CDateHeureICal& start) const;
  // Replaces the parts by those of a rule whose series starts at `start`; there are none when no RRULE has its dates.
  void ICalMotifVersRegle(const CRegleRepetition& rule, const CXHorodatage& start);

  std::u16string frequency;
  RecurrenceEnd end_mode = RecurrenceEnd::kFromData;
  int32_t count = 0;
  CDateHeureICal until;
  std::vector<Day> by_day;
  int32_t interval = 0;
  std::u16string by_second;
  std::u16string by_minute;
  std::u16string by_hour;
  std::u16string by_month_day;
  std::u16string by_year_day;
  std::u16string by_week_number;
  std::u16string by_month;
  std::u16string by_set_position;
  std::u16string week_start;
  // These two are only read, to refuse a rule that counts in another calendar or moves the days a month lacks.
  std::u16string calendar_scale;
  std::u16string skip;
};

}  // namespace kz
