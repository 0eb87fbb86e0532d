/*
 * Folds values into the slots of a cell and turns those slots into the figure to show.
 * Reinitialise readies a cell, PrepareRowValue lays a row out in the same slots, and bCumule then
 * takes in either such a row or another cell. An average keeps its sum and count apart until
 * FinalValueOf divides them, so totals can be made from cells without averaging averages.
 */
#include "pivot/measures/aggregation.h"

#include <array>

#include "component/value/operators.h"

namespace kz {
namespace {

bool IsIntegerZero(const CXValeur& value) {
  return value.code() == CodeOf(ValueType::kInt32) && value.payload().As<int32_t>() == 0;
}

bool IsTextLike(ValueType type) {
  using enum ValueType;
  // The range test relies on the text types from kText to kTimeText being contiguous in the enum.
  return (type >= kText && type <= kTimeText) || type == kChar || type == kHeapText || type == kAnsiDateText ||
         type == kAnsiTimeText;
}

// A text is summed as a number, or it would be joined to the next one; a text that is no number counts for 0.
CXValeur NumberOfText(const CXValeur& text) {
  CXValeur number = text;
  if (IsValueFailure(number.nConvertit(ValueType::kDecimal))) {
    // The 0 is made decimal as well, so a sum that starts with such a text has the same type as
    // one that starts with a number.
    number = CXValeur(0);
    number.nConvertit(ValueType::kDecimal);
  }
  return number;
}

// The first value gives the sum its type.
void AddToSum(CXValeur& sum, const CXValeur& value) {
  if (value.IsNull()) return;
  const bool is_text = IsTextLike(value.type());
  // An integer 0 is replaced like a null, so it does not impose its type on the values that
  // follow.
  if (!sum.IsNull() && !IsIntegerZero(sum)) {
    nAjouteValeur(sum, is_text ? NumberOfText(value) : value);
  } else {
    sum = is_text ? NumberOfText(value) : value;
  }
}

void Add(CXValeur& sum, const CXValeur& value) {
  if (!value.IsNull()) nAjouteValeur(sum, value);
}

// A row brings no value and counts for one; a cell brings its own count.
void AddToCount(CXValeur& count, const CXValeur& value) {
  // PrepareRowValue leaves the count slot of kAverage empty, so a row with a null value still
  // counts: 10, null and 20 give 30 / 3 = 10. kAverageOfValues stores a presence instead, and
  // gives 30 / 2 = 15.
  if (value.IsEmpty()) {
    nAjouteValeur(count, CXValeur(1));
  } else {
    Add(count, value);
  }
}

// `direction` is -1 for the minimum and 1 for the maximum.
void KeepExtreme(CXValeur& extreme, const CXValeur& value, int direction) {
  if (value.IsNull()) return;
  int32_t order = 0;
  nCompareValeurs(value, extreme, order);
  // While the extreme is null the order is ignored and the value is taken. On a tie the earlier
  // value stays.
  if (extreme.IsNull() || (direction < 0 ? order < 0 : order > 0)) extreme = value;
}

}  // namespace

CXValeur FinalValueOf(Aggregation code, std::span<const CXValeur> slots) {
  if (SlotCountOf(code) == 1) return slots[0];
  CXValeur average;
  // The count is tested before dividing; a division that fails gives the same null.
  if (IsIntegerZero(slots[1]) || IsValueFailure(nDivisionValeurs(slots[0], slots[1], average))) {
    return CXValeur::Null(ValueType::kReal);
  }
  return average;
}

MessageId TotalCaptionOf(Aggregation code) {
  switch (code) {
    case Aggregation::kAverage:
    case Aggregation::kAverageOfValues: return MessageId::kAverageCaption;
    case Aggregation::kMinimum: return MessageId::kMinimumCaption;
    case Aggregation::kMaximum: return MessageId::kMaximumCaption;
    default: return MessageId::kTotalCaption;
  }
}

bool CAgregationTCD::bLieProcedure(IChercheurProcedures* finder, CXError* error) {
  return code_ != Aggregation::kProcedure || procedure_.bLieProcedure(finder, nullptr, error);
}

void CAgregationTCD::PrepareRowValue(const CXValeur& value, std::span<CXValeur> slots) const {
  const int32_t presence = value.flags() == 0;
  if (code_ == Aggregation::kCountValues) return slots[0].SetEntier(presence);
  slots[0] = value;
  if (code_ == Aggregation::kAverageOfValues) slots[1].SetEntier(presence);
}

void CAgregationTCD::Reinitialise(std::span<CXValeur> slots) const {
  using enum Aggregation;
  // The span may run on into the slots of the next measures, so only this measure's own are
  // touched.
  for (CXValeur& slot : slots.first(nNbCumuls())) slot.SetEntier(0);
  if (code_ == kSum || code_ == kAverage || code_ == kAverageOfValues || code_ == kMinimum || code_ == kMaximum) {
    slots[0].SetNull();
  }
}

bool CAgregationTCD::bCumule(std::span<CXValeur> slots, std::span<const CXValeur> values, CXError* error) const {
  switch (code_) {
    case Aggregation::kSum: AddToSum(slots[0], values[0]); break;
    case Aggregation::kAverage:
      AddToSum(slots[0], values[0]);
      AddToCount(slots[1], values[1]);
      break;
    case Aggregation::kCount: AddToCount(slots[0], values[0]); break;
    case Aggregation::kMinimum: KeepExtreme(slots[0], values[0], -1); break;
    case Aggregation::kMaximum: KeepExtreme(slots[0], values[0], 1); break;
    case Aggregation::kProcedure:
      // The array copies the running value, so the procedure's arguments stay apart from the slot
      // that receives its result.
      return procedure_.bAppelleProcedure(nullptr, slots[0], error, std::array{slots[0], values[0]});
    case Aggregation::kCountValues: Add(slots[0], values[0]); break;
    case Aggregation::kAverageOfValues:
      AddToSum(slots[0], values[0]);
      Add(slots[1], values[1]);
      break;
  }
  return true;
}

}  // namespace kz
