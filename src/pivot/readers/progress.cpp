/*
 * Turns the reader's position into a percentage for the host's receiver. The constructor places
 * both bounds of the driving values on one numeric scale, and a due report places the current
 * position on that same scale; when positions mean nothing, the row count is used instead.
 * Whichever source it comes from, the figure is clamped so that it neither goes back nor passes
 * 99.
 */
#include "pivot/readers/progress.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "foundation/platform/clock.h"
#include "foundation/time/digit_text.h"
#include "pivot/readers/reader.h"

namespace kz {
namespace {

constexpr uint64_t kReportInterval = 100;  // Milliseconds.
constexpr double kHighestPercentage = 99;

double DayNumberOf(std::u16string_view text) {
  CXDateHeure date;
  return digit_text::ReadDate(text, date) ? nNumeroJour(date.Day(), date.Month(), date.Year()) : 0;
}

// Reads the first characters as the digits of a number in base 256.
double PlaceOfText(std::u16string_view text) {
  constexpr size_t kSignificantCharacters = 10;
  // Day numbers keep neighbouring dates one apart; read as plain characters, the same dates would
  // leap at the end of a month.
  if (text.size() == digit_text::kDateLength && (text.starts_with(u"19") || text.starts_with(u"20"))) {
    return DayNumberOf(text);
  }
  // "AB" gives 65 * 256 + 66 * 1 = 16706, and a third character would weigh 1/256.
  double place = 0;
  double weight = 256;
  for (const char16_t unit : text.substr(0, kSignificantCharacters)) {
    if ((unit & 0xFF) == 0) break;
    place += unit * weight;
    weight /= 256;
  }
  return place;
}

// Where a driving value lies, as a number that grows with it.
double PlaceOf(const CXValeur& value, int item_type) {
  using enum ValueType;
  const ValueType type = value.type();
  if (bEstTypeDate(item_type) || type == kDateText || type == kDateTime) return DayNumberOf(TextOf(value));
  if (type == kInt64) return static_cast<double>(value.payload().As<int64_t>());
  if (value.bEstNumerique()) return value.nEnEntier();
  if ((type >= kText && type < kDateText) || type == kChar || type == kHeapText) return PlaceOfText(TextOf(value));
  return 0;
}

// With no idea of how many rows there are, it only ever approaches the end.
double EstimateFromRows(double rows) {
  // 500 rows give 1, 5,000 give 5 and 20,000 give 10 + 89.9 * 0.5 = 54.95.
  if (rows < 10'000) return std::max(rows / 1000, 1.0);
  return 10 + 89.9 * (1 - 10'000 / rows);
}

}  // namespace

ProgressState::ProgressState(IRecepteurProgression* receiver, CLecteurTableFait& reader)
    : receiver_(receiver), reader_(reader) {
  if (!receiver_) return;
  CXValeur low;
  CXValeur high;
  reader_.vGetBornesPosition(low, high, item_type_);
  by_position_ = reader_.vbDonnePositions();
  low_ = PlaceOf(low, item_type_);
  high_ = PlaceOf(high, item_type_);
  if (low_ > high_) std::swap(low_, high_);
}

double ProgressState::PercentageOfRange() {
  // A single driving value leaves no range to divide by.
  if (high_ == low_) return 0;
  CXValeur position;
  reader_.vGetPosition(position);
  // A position below the low bound comes out negative here; the clamp in ReportIfDue lifts it.
  return (std::min(PlaceOf(position, item_type_), high_) - low_) * 100 / (high_ - low_);
}

bool ProgressState::ReportIfDue(uint64_t rows, CXError& error) {
  const uint64_t now = TickCount();
  // The first call has no earlier tick, so it reports at once.
  if (last_tick_ && now - *last_tick_ < kReportInterval) return true;
  last_tick_ = now;
  const double percentage = by_position_ ? PercentageOfRange() : EstimateFromRows(static_cast<double>(rows));
  // After a report of 40, an estimate of 35 is reported as 40 again.
  last_percentage_ = std::clamp(percentage, last_percentage_, kHighestPercentage);
  return receiver_->Report(last_percentage_) || RaiseError(&error, ErrorId::kCalculationCancelled);
}

}  // namespace kz
