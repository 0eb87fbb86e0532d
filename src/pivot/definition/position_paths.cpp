/*
 * Converts between positions and paths by pairing each list index with the name that `names` gives
 * its element; an element with an empty name is skipped both ways.
 */
#include "pivot/definition/position_paths.h"

namespace kz {

CTupleValeursTCD PathOfPosition(ElementSpan list, const ITcdPosition& position, INomsDimensions& names) {
  CTupleValeursTCD path(static_cast<int>(list.size()));
  for (int index = 0; index < path.size(); ++index) {
    const std::u16string name = names.NameOf(*list[index]);
    if (const CXValeur* value = name.empty() ? nullptr : position.pValeurDimension(name))
      path.FixeValeur(index, *value);
  }
  return path;
}

void FillPosition(ElementSpan list, const CTupleValeursTCD& path, INomsDimensions& names, ITcdPosition& position) {
  // The path needs a position for each element of the list; those without a value add no entry.
  for (int index = 0; index < std::ssize(list); ++index) {
    if (!path[index]) continue;
    const std::u16string name = names.NameOf(*list[index]);
    if (!name.empty()) position.FixeEntree(name, path[index], false);
  }
}

}  // namespace kz
