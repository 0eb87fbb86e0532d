/*
 * Keeps the all-values choice apart from the chosen value; setting a value ends that choice.
 */
#include "pivot/position/header_position.h"

namespace kz {

CXValeur CTcdEntetePosition::pGetValeur() const {
  return all_values_ ? CXValeur::Text(u"*", ValueType::kHeapText) : value_;
}

void CTcdEntetePosition::SetValeur(const CXValeur& value) {
  value_ = value;
  all_values_ = 0;
}

}  // namespace kz
