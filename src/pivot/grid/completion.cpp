/*
 * Works out which lines a header lacks at one level and offers each to the caller. The header's
 * paths are listed once and cut into runs that share the levels above; each run is searched for
 * the wanted values, and a value not found becomes a new path. Dates take their wanted values from
 * the calendar, anew for each run, while other levels share one list collected over the whole
 * header.
 */
#include "pivot/grid/completion.h"

#include <algorithm>
#include <set>
#include <vector>

#include "foundation/text/encoding.h"
#include "foundation/text/format.h"
#include "foundation/time/date_time.h"
#include "pivot/containers/sorted_search.h"
#include "pivot/dimensions/level.h"

namespace kz {
namespace {

using PathList = std::vector<const CTableauValeursTCD*>;

// Values that the level compares as equal are kept once and come out in its order: B, A, none, B
// gives A, B.
std::vector<CXValeur> ListeValeursNiveau(const HeaderLines& lines, const PathList& paths, int level) {
  const auto less = [&](const CXValeur& a, const CXValeur& b) { return lines.nCompareValeurs(level, a, b) < 0; };
  std::set<CXValeur, decltype(less)> values(less);
  for (const CTableauValeursTCD* path : paths) {
    if (const CXValeur* value = (*path)[level]) values.insert(*value);
  }
  return {values.begin(), values.end()};
}

// The keys of the periods of `level` inside the period that the path has at the level above.
std::vector<CXValeur> ListePeriodes(ElementSpan axis, const CTableauValeursTCD& path, int level) {
  const CElementAxeTCD& outer = *axis[level - 1];
  const CElementAxeTCD& inner = *axis[level];
  CXDateHeure date;
  if (!outer.bEstDate() || !date.bLitDate(Utf16ToUtf8(outer.TexteDebutPeriode(TextOf(*path[level - 1]))))) return {};
  // The end is the start of the next outer period and is itself left out: for a year above months
  // it is the next 1 January, which gives twelve keys.
  CXDateHeure end = date;
  const bool has_end = outer.bAvancePeriode(end);

  std::vector<CXValeur> keys;
  do {
    CXValeur key = CXValeur::Text(Format(u"%04d%02d%02d", date.Year(), date.Month(), date.Day()));
    inner.Level()->vCalculeCle(key);
    // The key of a day has the type of its item.
    key.nConvertit(path[level]->type());
    keys.push_back(std::move(key));
  } while (inner.bAvancePeriode(date) && (!has_end || date < end));
  return keys;
}

}  // namespace

bool ForEachMissingLine(const CEnteteAxeTCD& header, int level, const std::function<bool(CTableauValeursTCD)>& add) {
  const HeaderLines& lines = header.Lines();
  const PathList paths = lines.Paths();
  const bool is_date = header.Elements()[level]->bEstDate();
  std::vector<CXValeur> wanted;
  if (!is_date) wanted = ListeValeursNiveau(lines, paths, level);

  for (auto group = paths.begin(), next = group; group != paths.end(); group = next) {
    const CTableauValeursTCD& first = **group;
    // The search starts one past the group's first path, so each turn moves on by at least one.
    // The lines of a group must be adjacent in the list.
    next = std::find_if(group + 1, paths.end(), [&](auto* path) { return lines.CommonLevels(first, *path) < level; });
    if (!first[level - 1] || !first[level]) continue;
    if (is_date) wanted = ListePeriodes(header.Elements(), first, level);

    for (const CXValeur& value : wanted) {
      const auto order = [&](int i) { return lines.nCompareValeurs(level, value, *(*group[i])[level]); };
      // This is a binary search, so the group's lines must already be in the level's order.
      if (SearchSorted(static_cast<int>(next - group), order).found) continue;
      CTableauValeursTCD line(first.size());
      for (int above = 0; above < level; ++above) line.Borrow(above, first[above]);
      // `wanted` may be refilled or gone while the line is still in use, so this value is not
      // borrowed like those above it.
      line.FixeValeur(level, value);
      if (!header.IsMarked(line) && !add(std::move(line))) return false;
    }
  }
  return true;
}

}  // namespace kz
