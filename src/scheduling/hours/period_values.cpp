/*
 * Keeps a sorted list of period values and builds lookup tables from it. The list finds every
 * place by binary search, so each insertion must keep the order by resource and start. A table
 * splits its copy into dated and every-day periods; PositionneRessource picks the resource, and
 * nValeur is then asked for moments in ascending order.
 */
#include "scheduling/hours/period_values.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "foundation/text/text_service.h"

namespace kz {
namespace {

constexpr std::u16string_view kEveryDay = u"00000000";
// An every-day bound has more than its hour and minute.
constexpr size_t kLongestDatedBound = 12;

// Twelve digits are a date with hour and minute, so 000000000800 is still a dated bound, while
// 00000000080000 is an every-day one.
bool IsEveryDayBound(std::u16string_view bound) {
  return bound.size() > kLongestDatedBound && bound.starts_with(kEveryDay);
}

// The text must have at least eight units, or substr throws; EveryDayAt checks the moment, and
// IsEveryDayBound has vouched for the bounds.
std::u16string_view TimePart(std::u16string_view moment) { return moment.substr(kEveryDay.size()); }

bool ResourceBefore(TextView a, TextView b) { return nCompareTexteSansCasse(a, b) < 0; }

class CTablePeriodes final : public ITablePeriodes {
 public:
  CTablePeriodes(std::span<const CValeurPeriode> periods, ResourceColours* rows) : rows_(rows) {
    // Splitting keeps the order of the list, which the binary search in PeriodsOf relies on.
    for (const CValeurPeriode& period : periods) (period.IsEveryDay() ? every_day_ : dated_).push_back(period);
  }

  void PositionneRessource(TextView key) override {
    positioned_ = true;
    // The cursors are views into dated_, which must not change once the table is built. Setting
    // them anew also lets the moments start over from an early one.
    own_ = PeriodsOf(key);
    shared_ = PeriodsOf({});
    colour_ = rows_ && !key.empty() ? rows_->ColourOfResource(key) : std::nullopt;
  }

  int32_t nValeur(TextView moment) override {
    if (!positioned_) return kNoPeriodValue;
    // The order sets the precedence: the resource's own period, one for every resource, an
    // every-day one, and last the colour of the row. Both cursors advance even when the first
    // already has a match.
    for (const CValeurPeriode* period : {Advance(own_, moment), Advance(shared_, moment), EveryDayAt(moment)}) {
      if (period) return period->value;
    }
    return colour_ ? static_cast<int32_t>(*colour_) : kNoPeriodValue;
  }

 private:
  // The periods of one resource that have not yet been passed.
  using Cursor = std::span<const CValeurPeriode>;

  Cursor PeriodsOf(TextView key) const {
    const auto resource = [](const CValeurPeriode& period) { return TextView(period.resource); };
    const auto found = std::ranges::equal_range(dated_, key, ResourceBefore, resource);
    return {found.begin(), found.end()};
  }

  // Periods that ended before the moment are dropped for good, so an earlier moment asked later
  // would miss them. With periods 08:00 to 10:00 and 12:00 to 14:00 on one day, 11:00 drops the
  // first and finds nothing, but keeps the second for 12:00.
  static const CValeurPeriode* Advance(Cursor& cursor, std::u16string_view moment) {
    while (!cursor.empty() && cursor.front().to < moment) cursor = cursor.subspan(1);
    return !cursor.empty() && cursor.front().from <= moment ? &cursor.front() : nullptr;
  }

  const CValeurPeriode* EveryDayAt(std::u16string_view moment) const {
    if (moment.size() <= kEveryDay.size()) return nullptr;
    const auto found = std::ranges::find_if(every_day_, [time = TimePart(moment)](const CValeurPeriode& period) {
      return TimePart(period.from) <= time && time <= TimePart(period.to);
    });
    return found == every_day_.end() ? nullptr : &*found;
  }

  std::vector<CValeurPeriode> dated_;
  std::vector<CValeurPeriode> every_day_;
  Ref<ResourceColours> rows_;
  bool positioned_ = false;
  Cursor own_;
  Cursor shared_;
  std::optional<uint32_t> colour_;
};

}  // namespace

bool CValeurPeriode::IsEveryDay() const { return IsEveryDayBound(from) && IsEveryDayBound(to); }

void CListePeriodes::AjoutePeriode(TextView from, TextView to, TextView resource, int32_t value) {
  // A period with the same resource and start as an existing one goes in front of it, so
  // nTrouvePeriode then finds the newer.
  periods_.insert(PlaceOf(from, resource), {value, std::u16string(from), std::u16string(to), std::u16string(resource)});
}

int CListePeriodes::nTrouvePeriode(TextView from, TextView resource) const {
  const auto place = PlaceOf(from, resource);
  // PlaceOf gives an insertion point even when nothing matches, hence the comparison of both keys.
  const bool found = place != periods_.end() && place->from == std::u16string_view(from) &&
                     nCompareTexteSansCasse(place->resource, resource) == 0;
  return found ? static_cast<int>(place - periods_.begin()) : -1;
}

// The index is not checked and must come from a successful nTrouvePeriode. Start and resource stay
// as they are, so the order holds.
void CListePeriodes::DefinitValeur(int index, TextView to, int32_t value) {
  periods_[index].to = to;
  periods_[index].value = value;
}

bool CListePeriodes::bSupprimePeriode(TextView from, TextView resource) {
  const int index = nTrouvePeriode(from, resource);
  if (index < 0) return false;
  periods_.erase(periods_.begin() + index);
  return true;
}

Ref<ITablePeriodes> CListePeriodes::pclTablePeriodes(ResourceColours* rows) const {
  if (periods_.empty() && !(rows && rows->HasResourcePeriods())) return nullptr;
  return MakeRef<CTablePeriodes>(periods_, rows);
}

std::vector<CValeurPeriode>::const_iterator CListePeriodes::PlaceOf(TextView from, TextView resource) const {
  // Must sort as ResourceBefore does, since the tables search their copy with that.
  return std::ranges::partition_point(periods_, [&](const CValeurPeriode& period) {
    const int order = nCompareTexteSansCasse(period.resource, resource);
    return order != 0 ? order < 0 : period.from < std::u16string_view(from);
  });
}

}  // namespace kz
