#pragma once

#include <vector>

#include "pivot/containers/value_order.h"
#include "pivot/dimensions/axis_element.h"

namespace kz {

// The index of the first element equal to the given one, or -1.
int IndexOfElement(ElementSpan list, const CElementAxeTCD& element, ElementMatch match = ElementMatch::kSameLevel);

// The level that a refresh cuts at, in a calculation's list: the last of the leading elements of one dimension when
// the first is a date part, else 0.
int DateGroupEnd(ElementSpan list);

// Detached elements are not written.
void WriteElementList(CXBufferBinaire& buffer, ElementSpan list);
// Whether a date dimension of the first version gets its week level.
enum class WeekUpgrade { kOn, kOff };
// Appends to the list. After a failure it keeps the elements read so far.
bool ReadElementList(CXBufferBinaire& buffer, ElementList& list, WeekUpgrade upgrade);

// The order of paths over a list: the host's where an element is compared through the host, else the plain one.
class CContexteTriTuples final : public PathOrder {
 public:
  explicit CContexteTriTuples(ElementSpan list) : list_(list) {}
  int nCompare(int position, const CXValeur& left, const CXValeur& right) const override;

 private:
  ElementSpan list_;
};

// An element's nCompareValeursOrdre as it is now, settled once for the many comparisons of a calculation.
class KeyOrder {
 public:
  KeyOrder(CElementAxeTCD& element, SortMode mode);

  int operator()(const CXValeur& left, const CXValeur& right) const {
    return sign_ * (through_host_ ? CompareThroughHost(left, right) : CompareKeys(left, right));
  }
  // Whether the module compares the values itself, so that values of the same type and bytes are equal.
  bool IsInModule() const { return !through_host_; }
  bool IsDescending() const { return sign_ < 0; }

 private:
  int CompareThroughHost(const CXValeur& left, const CXValeur& right) const;

  Ref<CElementAxeTCD> through_host_;
  int sign_;
};

std::vector<KeyOrder> KeyOrdersOf(ElementSpan list, SortMode mode);

}  // namespace kz
