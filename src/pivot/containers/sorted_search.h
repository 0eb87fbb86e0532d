#pragma once

namespace kz {

struct SearchResult {
  // Where the entry is, or where it belongs.
  int index = 0;
  bool found = false;
};

// The binary search of every sorted array of the engine. `compare(i)` orders what is sought against entry i.
template <class Compare>
SearchResult SearchSorted(int count, Compare compare) {
  int low = 0;
  while (count > 0) {
    const int middle = low + count / 2;
    const int order = compare(middle);
    if (order == 0) return {middle, true};
    if (order > 0) {
      low = middle + 1;
      --count;
    }
    count /= 2;
  }
  return {low, false};
}

}  // namespace kz
