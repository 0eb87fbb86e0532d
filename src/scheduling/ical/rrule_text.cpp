/*
 * Translates between the text of an RRULE value and the parts in CICalTableRegle. Reading cuts at
 * ";" and then at "=", and keeps some parts as numbers, a date or weekdays and the rest as raw
 * text; writing joins the non-empty parts in a fixed order. One table of member pointers serves
 * both directions for the raw texts, so a new row is both read and written.
 */
#include <algorithm>
#include <new>

#include "foundation/text/encoding.h"
#include "foundation/text/leading_integer.h"
#include "foundation/text/numbers.h"
#include "scheduling/ical/rrule.h"
#include "scheduling/ical/syntax.h"

namespace kz {
namespace {

using ical::IsKeyword;
using ical::TakeField;

// From Monday, which is 1.
constexpr std::u16string_view kDayCodes[] = {u"MO", u"TU", u"WE", u"TH", u"FR", u"SA", u"SU"};

struct TextPart {
  std::u16string_view key;
  std::u16string CICalTableRegle::*text;
};

// The parts that are kept as texts and follow the others, in the order in which they are written.
constexpr TextPart kTextParts[] = {
    {u"BYSECOND", &CICalTableRegle::by_second},
    {u"BYMINUTE", &CICalTableRegle::by_minute},
    {u"BYHOUR", &CICalTableRegle::by_hour},
    {u"BYMONTHDAY", &CICalTableRegle::by_month_day},
    {u"BYYEARDAY", &CICalTableRegle::by_year_day},
    {u"BYWEEKNO", &CICalTableRegle::by_week_number},
    {u"BYMONTH", &CICalTableRegle::by_month},
    {u"BYSETPOS", &CICalTableRegle::by_set_position},
    {u"WKST", &CICalTableRegle::week_start},
    {u"RSCALE", &CICalTableRegle::calendar_scale},
    {u"SKIP", &CICalTableRegle::skip},
};

CICalTableRegle::Day ReadDay(std::u16string_view item) {
  item = ical::TrimSpaces(item);
  // The code is the last two units; the min keeps a shorter item from starting before its front.
  // "2MO" gives ordinal 2 and weekday 1, "2XX" gives weekday 0.
  const std::u16string_view code = item.substr(item.size() - std::min(item.size(), kDayCodes[0].size()));
  const auto* const found = std::ranges::find_if(kDayCodes, [code](auto known) { return IsKeyword(code, known); });
  return {LeadingInteger(item), found == std::end(kDayCodes) ? 0 : static_cast<int32_t>(found - kDayCodes) + 1};
}

std::u16string DayList(const std::vector<CICalTableRegle::Day>& days) {
  std::u16string list;
  for (const CICalTableRegle::Day& day : days) {
    // Comparing addresses finds the first element, which works only while `day` is a reference
    // into `days`.
    if (&day != days.data()) list += u',';
    if (day.weekday != 0) list += kDayCodes[day.weekday - 1];
  }
  return list;
}

}  // namespace

void CICalTableRegle::ICalLitRRule(std::string_view utf8) {
  const std::u16string text = Utf8ToUtf16(utf8);
  for (std::u16string_view rest = text; !rest.empty();) {
    std::u16string_view part = TakeField(rest, u";");
    // Without this check, a bare "FREQ" would count as a key with an empty value and wipe the
    // frequency.
    if (part.find(u'=') == part.npos) continue;
    const std::u16string_view key = TakeField(part, u"=");
    std::u16string_view value = TakeField(part, u"=");

    if (IsKeyword(key, u"FREQ")) {
      frequency = value;
    } else if (IsKeyword(key, u"COUNT")) {
      // COUNT and UNTIL both set the mode, so the later one in the text decides the end.
      end_mode = RecurrenceEnd::kByCount;
      count = LeadingInteger(value);
    } else if (IsKeyword(key, u"UNTIL")) {
      end_mode = RecurrenceEnd::kByDate;
      until.ICalLitDateHeure(value);
    } else if (IsKeyword(key, u"BYDAY")) {
      while (!value.empty()) by_day.push_back(ReadDay(TakeField(value, u",")));
    } else if (IsKeyword(key, u"INTERVAL")) {
      interval = LeadingInteger(value);
    } else {
      for (const TextPart& known : kTextParts) {
        // A repeated key replaces the earlier text, whereas BYDAY items pile up; an unknown key
        // matches no row and is dropped.
        if (IsKeyword(key, known.key)) this->*known.text = value;
      }
    }
  }
}

CXChaine CICalTableRegle::ICalMotifVersRRule() const {
  std::u16string text;
  const auto add = [&text](std::u16string_view key, std::u16string_view value) {
    // Skipping empty values here lets callers add parts unchecked: WEEKLY with a count of 10 on
    // Monday and Friday gives "FREQ=WEEKLY;COUNT=10;BYDAY=MO,FR".
    if (!value.empty()) text.append(text.empty() ? u"" : u";").append(key).append(u"=").append(value);
  };
  add(u"FREQ", frequency);
  if (end_mode == RecurrenceEnd::kByCount) add(u"COUNT", EntierVersTexte(count));
  if (end_mode == RecurrenceEnd::kByDate) add(u"UNTIL", until.ICalFormateDateHeure());
  add(u"BYDAY", DayList(by_day));
  if (interval > 0) add(u"INTERVAL", EntierVersTexte(interval));
  for (const TextPart& part : kTextParts) add(part.key, this->*part.text);
  CXChaine rrule;
  // A rule that lacks a part, or the whole rule missing, would make another series.
  if (rrule.nConcateneTextes({text}) != 0) throw std::bad_alloc();
  return rrule;
}

}  // namespace kz
