/*
 * Converts between the iCalendar text of a date or date-time and the fields of the base class, by
 * fixed digit positions in both directions.
 */
#include "scheduling/ical/date_value.h"

#include <new>

#include "foundation/text/leading_integer.h"
#include "scheduling/ical/syntax.h"

namespace kz {
namespace {

constexpr std::u16string_view kTimeMark = u"T";
constexpr size_t kTimeTextLength = 6;

// Takes up to `digits` units off the front, fewer when the text runs out, so the next call goes on
// where this one stopped.
int TakeNumber(std::u16string_view& text, size_t digits) {
  const std::u16string_view number = text.substr(0, digits);
  text.remove_prefix(number.size());
  return LeadingInteger(number);
}

}  // namespace

void CDateHeureICal::ICalLitDateHeure(TextView text) {
  Vide();
  bDateSeule = text.find(kTimeMark) == text.npos;
  std::u16string_view date = ical::TakeField(text, kTimeMark);
  bFixeAnnee(TakeNumber(date, 4));
  bFixeMois(TakeNumber(date, 2));
  bFixeJour(TakeNumber(date, 2));
  // The "T" is already gone, so this is what follows it: "20240315T093000Z" leaves "093000Z", read
  // as 9, 30 and 0, with the Z unread.
  std::u16string_view time = ical::TakeField(text, kTimeMark);
  bFixeHeure(TakeNumber(time, 2));
  bFixeMinute(TakeNumber(time, 2));
  bFixeSeconde(TakeNumber(time, 2));
}

CXChaine CDateHeureICal::ICalFormateDateHeure() const {
  const auto digits = Formate17();
  const TextView date(digits.data(), kDateTextLength);
  CXChaine text;
  const int failed =
      bDateSeule ? text.nConcateneTextes({date})
                 : text.nConcateneTextes({date, kTimeMark, TextView(digits.data() + kDateTextLength, kTimeTextLength)});
  // A calendar that lacks a date must not pass for a whole one.
  if (failed != 0) throw std::bad_alloc();
  return text;
}

}  // namespace kz
