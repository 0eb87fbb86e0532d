#pragma once

#include <cstdint>

#include "component/value/value.h"

// Arithmetic and comparison by the language's rules, which only the VM knows. Each answers the VM's code, and changes
// nothing when that is a failure.

namespace kz {

// The result is null when either operand is, and may be one of the operands.
int nAdditionValeurs(const CXValeur& left, const CXValeur& right, CXValeur& result);
int nDivisionValeurs(const CXValeur& left, const CXValeur& right, CXValeur& result);

// Adds in place. The sum is null when the operand is, whatever the accumulator was.
int nAjouteValeur(CXValeur& accumulator, const CXValeur& operand);

// These answer kValueIsNull when either operand is null. `order` is negative, zero or positive; the others are zero
// for false.
int nCompareValeurs(const CXValeur& left, const CXValeur& right, int32_t& order);
int nEgaliteValeurs(const CXValeur& left, const CXValeur& right, int32_t& equal);
int nSuperieurValeurs(const CXValeur& left, const CXValeur& right, int32_t& greater);

}  // namespace kz
