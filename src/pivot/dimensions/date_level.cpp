/*
 * Turns dates into the text keys of periods, and those keys back into first days and captions. A
 * value is first reduced to a date text of fixed length, which KeyOf then cuts or extends for the
 * part. First days and captions are worked out from the key alone, so the helpers that read a key
 * must agree with the layouts KeyOf writes. User-defined periods are keyed by group number
 * instead, and need the grouping set on the level. The level saves itself as a versioned block and
 * also reads the older forms.
 */
#include "pivot/dimensions/date_level.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "component/module/host_state.h"
#include "foundation/errors/messages.h"
#include "foundation/text/numbers.h"
#include "foundation/time/digit_text.h"
#include "pivot/containers/object_block.h"

namespace kz {
namespace {

// The versions of the block, each named after what it added. Before them the block was the bare code of the part.
constexpr uint32_t kLastBareCode = 5;
constexpr uint32_t kOldestVersion = 300;
constexpr uint32_t kBoundsVersion = 301;
constexpr uint32_t kDisplayProcedureVersion = 302;
constexpr uint32_t kDirectionVersion = 303;
constexpr uint32_t kVersion = kDirectionVersion;
// Versions 304 to 399 are accepted too, but only the fields known here are read from them.
constexpr uint32_t kNewestVersion = 399;

constexpr uint32_t kFrenchLanguage = 12;
constexpr size_t kYearLength = 4;
constexpr size_t kMonthLength = 6;
constexpr int kDaysInWeek = 7;
constexpr int kLastDayOfFirstHalf = 15;
// The days of January that end week 52 of the year before have week 0, so that they sort first.
constexpr int kLastFullWeek = 52;

// Being no digit, it can never be taken for part of a date. A row without a date gets the key
// ####T1 for quarters and ######Q1 for half-months.
constexpr char kNoDateSign = '#';
constexpr std::u16string_view kNoDateCaption = u"###";

using DateDigits = std::array<char, digit_text::kDateLength>;

// A text shorter than a date gives number signs throughout, never a partial date. A longer one is
// cut, so 20240315103000 gives 20240315.
template <class Char>
DateDigits LeadingDate(std::basic_string_view<Char> text) {
  DateDigits date;
  date.fill(kNoDateSign);
  if (text.size() >= date.size()) std::copy_n(text.begin(), date.size(), date.begin());
  return date;
}

// May convert the caller's value in place, which vCalculeCle can afford because it overwrites the
// value next.
DateDigits DateDigitsOf(CXValeur& value) {
  // This runs for every row, so a wide text of digits is spared the conversion.
  if (std::u16string_view wide; value.nGetTexteUnicode(wide) == kValueOk &&
                                digit_text::LeadingDigits(wide, digit_text::kDateLength) == digit_text::kDateLength) {
    return LeadingDate(wide);
  }
  if (value.type() != ValueType::kHeapAnsiText) value.nConvertit(ValueType::kAnsiText);
  // Starts empty, so a value that yields no text ends up as number signs.
  std::string_view text;
  value.nGetTexteAnsi(text);
  return LeadingDate(text);
}

// Gives 0 when the two characters are not both digits, which is how number signs pass through
// KeyOf.
int PairAt(std::string_view date, size_t start) {
  return digit_text::LeadingDigits(date.substr(start), 2) == 2 ? digit_text::NumberAt(date, start, 2) : 0;
}

// Gives 0 for a text that is no date as well. 1 January 2023 lies in week 52 of 2022; as KeyOf
// puts the calendar year in front, its key is 2023_00 and not 2023_52.
int WeekOf(std::string_view text) {
  CXDateHeure date;
  if (!date.bLitDate(text)) return 0;
  int year = 0, week = 0, weekday = 0;
  date.SemaineISO(year, week, weekday);
  return week == kLastFullWeek && date.Month() == 1 ? 0 : week;
}

// Holds for 0 to 9 only, so callers split larger numbers first.
char Digit(int number) { return static_cast<char>('0' + number); }

// For 20240817 the keys are 2024S2, 2024T3, 202408, 202408Q2 and 2024_33. Apart from the group
// numbers, keys of one part have a fixed length, so comparing them as texts puts the periods in
// order of time.
std::string KeyOf(std::string_view date, DatePart part, IRegroupementDates* grouping) {
  std::string key(
      date.substr(0, part == DatePart::kMonth || part == DatePart::kHalfMonth ? kMonthLength : kYearLength));
  // The clamp keeps the part number in range whatever the digits: month 00 counts as January and
  // month 99 as December.
  const auto month_from_zero = [&] { return std::clamp(PairAt(date, kYearLength) - 1, 0, 11); };
  switch (part) {
    case DatePart::kSemester: return key += {'S', Digit(1 + month_from_zero() / 6)};
    case DatePart::kQuarter: return key += {'T', Digit(1 + month_from_zero() / 3)};
    case DatePart::kHalfMonth: return key += PairAt(date, kMonthLength) <= kLastDayOfFirstHalf ? "Q1" : "Q2";
    case DatePart::kDay: return std::string(date);
    case DatePart::kWeek: {
      const int week = WeekOf(date);
      return key += {'_', Digit(week / 10), Digit(week % 10)};
    }
    case DatePart::kProcedure:
      // The number is written in decimal and read back by PlainCaption. Without a grouping the key
      // is just the year.
      return grouping ? std::to_string(grouping->GroupOf(digit_text::UncheckedDate(date))) : key;
    default: return key;
  }
}

// A start beyond the end would make substr throw; here a key that is too short gives an empty
// text.
std::u16string_view From(std::u16string_view key, size_t start) { return key.substr(std::min(start, key.size())); }

// Of a semester, a quarter or a half-month, from 1.
int PartNumberOf(std::u16string_view key) { return key.empty() ? 0 : LeadingInteger(key.substr(key.size() - 1)); }

// Skips the year and the underscore: 2024_33 gives 33.
int WeekNumberOf(std::u16string_view key) { return LeadingInteger(From(key, kYearLength + 1)); }

// For 2024_33, 4 January 2024 is a Thursday, three days after its Monday. Adding 7 * 32 - 3 = 221
// days gives Monday 12 August.
std::u16string FirstDayOfWeek(std::u16string_view key) {
  const int year = LeadingInteger(key.substr(0, kYearLength));
  // The fourth of January is always in week 1.
  CXDateHeure monday(year, 1, 4);
  if (!monday.IsValid()) return {};
  const int days_since_monday = (monday.nJourSemaine() + kDaysInWeek - 1) % kDaysInWeek;
  monday.bAjouteJours(int64_t{kDaysInWeek} * (WeekNumberOf(key) - int64_t{1}) - days_since_monday);
  // A week 53 that the year does not have is that of the year before, and ends in January.
  if (monday.Year() != year || (monday.Month() == 12 && monday.Day() > 28)) monday = {year, 1, 1};
  return Format(u"%04d%02d%02d", monday.Year(), monday.Month(), monday.Day());
}

// Stays empty for the other parts, which sends vCalculeLibelle to PlainCaption.
CXTexte DefaultMask(DatePart part) {
  CXTexte mask;
  if (part == DatePart::kSemester) bTexteMessage(MessageId::kSemesterMask, mask);
  if (part == DatePart::kQuarter) bTexteMessage(MessageId::kQuarterMask, mask);
  if (part == DatePart::kHalfMonth) bTexteMessage(MessageId::kHalfMonthMask, mask);
  return mask;
}

}  // namespace

void CNiveauDateTCD::vCalculeCle(CXValeur& value) const {
  const DateDigits date = DateDigitsOf(value);
  value = CXValeur::AnsiText(KeyOf({date.data(), date.size()}, part_, grouping_), ValueType::kHeapAnsiText);
}

// The part number counts from 1, so 2024T3 has two quarters before it and gives month 1 + 3 * 2,
// that is 20240701. In the same way 202408Q2 gives day 1 + 15, that is 20240816.
std::u16string CNiveauDateTCD::FirstDayOf(std::u16string_view key) const {
  const std::u16string_view year = key.substr(0, kYearLength);
  const std::u16string_view month = key.substr(0, kMonthLength);
  // Only semesters, quarters and half-months use this. The lower bound keeps an empty key from
  // giving a month or day below 1.
  const int earlier_parts = std::max(PartNumberOf(key) - 1, 0);
  switch (part_) {
    case DatePart::kYear: return Format(u"%s0101", year);
    case DatePart::kSemester: return Format(u"%s%02d01", year, 1 + 6 * earlier_parts);
    case DatePart::kQuarter: return Format(u"%s%02d01", year, 1 + 3 * earlier_parts);
    case DatePart::kMonth: return Format(u"%s01", month);
    case DatePart::kHalfMonth: return Format(u"%s%02d", month, 1 + kLastDayOfFirstHalf * earlier_parts);
    case DatePart::kDay: return std::u16string(key);
    case DatePart::kWeek: return FirstDayOfWeek(key);
    default: return {};
  }
}

void CNiveauDateTCD::vCalculeLibelle(const CXValeur& key, IContexteLibelles* context, CXChaine& caption) const {
  // A row without a date is keyed by number signs: it lies in no period, and must not be shown as the first one.
  if (const std::u16string text = TextOf(key); text.starts_with(kNoDateSign)) {
    caption.Affecte(kNoDateCaption);
    return;
  }
  const CXTexte key_mask = mask.empty() ? DefaultMask(part_) : mask;
  if (key_mask.empty()) {
    PlainCaption(TextOf(key), context, caption);
  } else {
    MaskedCaption(TextOf(key), key_mask, context, caption);
  }
}

// The mask is taken by value because the digit in it is replaced below.
void CNiveauDateTCD::MaskedCaption(std::u16string_view key, CXTexte key_mask, IContexteLibelles* context,
                                   CXChaine& caption) const {
  switch (part_) {
    case DatePart::kWeek: {
      // One pass, so that the 9 of weeks 9, 19, 29... is not taken for a part of the mask.
      const int week = WeekNumberOf(key);
      caption.Vide();
      for (std::u16string_view rest = key_mask; !rest.empty();) {
        // Two nines ask for two digits and a single one for the bare number: in week 5, W99 gives
        // W05 and W9 gives W5.
        const bool padded = rest.starts_with(u"99");
        caption += rest[0] == u'9' ? Format(padded ? u"%02d" : u"%d", week) : std::u16string(1, rest[0]);
        rest.remove_prefix(padded ? 2 : 1);
      }
      return;
    }
    case DatePart::kSemester:
    case DatePart::kQuarter:
    case DatePart::kHalfMonth:
      // A mask with semicolons lists one caption per part: with First;Second, the key 2024S2 gives
      // Second. The chosen text is used as it stands and is not formatted as a date.
      if (key_mask.nCherche(u';') != kTextNotFound) {
        CXTexte listed;
        key_mask.bExtraitChampCaractere(PartNumberOf(key) - 1, u';', listed);
        caption.Affecte(listed);
        return;
      }
      // The number must go in before the date is formatted: for 2024T3, T9 becomes T3, and the
      // rest of the mask is then filled from 20240701.
      key_mask.Remplace(u"9", EntierVersTexte(PartNumberOf(key)));
      [[fallthrough]];
    default: return FormatDate(context, FirstDayOf(key), key_mask, caption);
  }
}

void CNiveauDateTCD::PlainCaption(std::u16string_view key, IContexteLibelles* context, CXChaine& caption) const {
  switch (part_) {
    case DatePart::kYear: caption.Affecte(key); break;
    case DatePart::kSemester: caption.Affecte(From(key, kYearLength)); break;
    case DatePart::kQuarter:
      caption.Affecte(From(key, kYearLength));
      // Keys have the T in every language, so only the caption is changed: T3 is shown as Q3.
      if (gnLangueHote != kFrenchLanguage) caption.RemplaceTout(u"T", u"Q");
      break;
    case DatePart::kMonth: FormatDate(context, FirstDayOf(key), u"MMM.", caption); break;
    case DatePart::kHalfMonth: caption.Affecte(From(key, kMonthLength)); break;
    case DatePart::kDay: FormatDate(context, key, kSystemDateMask, caption); break;
    case DatePart::kWeek:
      caption.Affecte(From(key, kYearLength + 1));
      // Undoes what WeekOf did for sorting: the days keyed 00 belong to week 52 of the year
      // before.
      if (caption == u"00") caption.SetEntier(kLastFullWeek);
      break;
    default:
      caption.Vide();
      if (grouping_) grouping_->CaptionOf(LeadingInteger(key), caption);
  }
}

// Neither the mask nor the grouping counts: the same part over equal item levels is the same
// level.
bool CNiveauDateTCD::vbEgal(const CNiveauTCD& other) const {
  const auto* that = dynamic_cast<const CNiveauDateTCD*>(&other);
  return that && part_ == that->part_ && parent_.vbEgal(that->parent_);
}

// The order of the fields must match vbLit. The part is saved as its number, so renumbering
// DatePart would change the meaning of saved blocks.
void CNiveauDateTCD::vEcrit(CXBufferBinaire& buffer) const {
  WriteObjectBlock(buffer, kVersion, [&] {
    buffer.EcritU32(static_cast<uint32_t>(part_)).EcritTexte(mask);
    WriteBounds(buffer);
    display_procedure_.Ecrit(buffer);
    buffer.EcritU32(ascending_);
  });
}

// The first number is either a version or, in the oldest form, the part itself; the gap between 5
// and 300 tells them apart.
bool CNiveauDateTCD::vbLit(CXBufferBinaire& buffer) {
  const uint32_t version = buffer.LitU32();
  // Blocks before version 303 have no direction and keep that of the item level, which must
  // therefore have been read already. CDimensionTCD::bLit sees to this by reading levels in order.
  ascending_ = parent_.vbGetCroissant();
  if (version <= kLastBareCode) {
    part_ = static_cast<DatePart>(version);
    return !buffer.ReadFailed();
  }
  if (version < kOldestVersion || version > kNewestVersion) return false;

  BlockExtent block(buffer);
  const uint32_t code = buffer.LitU32();
  // Checked before the cast, so that an unknown number never becomes a part.
  if (code > static_cast<uint32_t>(DatePart::kProcedure)) return false;
  part_ = static_cast<DatePart>(code);
  buffer.bLitTexte(mask);
  if (version >= kBoundsVersion) ReadBounds(buffer);
  if (version >= kDisplayProcedureVersion && !display_procedure_.bLit(buffer)) return false;
  if (version >= kDirectionVersion) ascending_ = buffer.LitU32() != 0;
  return block.StreamEndBlock();
}

}  // namespace kz
