#pragma once

#include "component/value/vm_callbacks.h"

// The VM's operators. Operands that do not go together answer kValueUnsupported. None allocates for numbers.
namespace kz::host {

// Two texts are joined. Otherwise both operands are read as numbers, the empty value as 0 and a text as a decimal. The
// sum is a real when an operand is, else a decimal when an operand is, else an integer; one that outgrows its type
// takes a wider one, in the end a real.
ArithmeticCallback Add;
// The quotient is a real.
ArithmeticCallback Divide;

// Numbers compare by value, dates by time and texts by code unit. The empty value comes before any other.
ComparisonCallback Compare;
ComparisonCallback Equal;
ComparisonCallback Greater;

}  // namespace kz::host
