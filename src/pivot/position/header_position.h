#pragma once

#include <cstdint>

#include "component/object/object_base.h"
#include "component/value/value.h"

namespace kz {

// The type `tcdEntêtePosition`: one entry of a position. It stands on all the values of its dimension, as it starts, or
// on a chosen one. It may outlive its position.
class CTcdEntetePosition final : public VmObject<CTcdEntetePosition, ghTypeTcdEntetePosition> {
 public:
  explicit CTcdEntetePosition(uint32_t validator_answer) : validator_answer_(validator_answer) {}

  // "*" for all values.
  CXValeur pGetValeur() const;
  void SetValeur(const CXValeur& value);
  // Not 0 for all values. The chosen value is kept meanwhile.
  int32_t Choice() const { return all_values_; }
  void SetChoix(int32_t all_values) { all_values_ = all_values; }
  // Null for all values.
  const CXValeur* pGetValeurChoisie() const { return all_values_ ? nullptr : &value_; }
  const CXValeur& KeptValue() const { return value_; }
  // What the position's validator answered for the name; 0 without one.
  uint32_t ValidatorAnswer() const { return validator_answer_; }

 private:
  uint32_t validator_answer_;
  CXValeur value_;
  int32_t all_values_ = 1;
};

}  // namespace kz
