#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "foundation/text/string.h"

namespace kz {
class CProxyComposanteModeles;
}

// The bodies of functions 72 to 84. Each builds a command for the host's painter: the escape character, a letter and
// arguments. A program strings commands together and nests them, so a text goes in as it stands. A command is cut at
// kMaxCommandLength.
namespace kz::painter {

inline constexpr size_t kMaxCommandLength = 600;

CXChaine Function72Colour(int32_t colour);
CXChaine Function72Text(TextView text);

// The colour -3 is an error.
CXChaine Function73Colour(CProxyComposanteModeles& proxy, int32_t colour);
CXChaine Function73Text(TextView text);

// Functions 74, 77 and 78, which differ by their letter: up to four numbers, then up to two colours.
CXChaine ShapeCommand(char16_t letter, std::initializer_list<int32_t> arguments);
template <char16_t kLetter, std::same_as<int32_t>... Arguments>
CXChaine Shape(Arguments... arguments) {
  return ShapeCommand(kLetter, {arguments...});
}

CXChaine Function75(TextView text);
// A number outside 0 to 255 is written as 1.
CXChaine Function75Number(TextView text, int32_t number);

// Leaves alone a text that already is a command of that name.
CXChaine Function76(TextView name, TextView text);
CXChaine Function76Number(TextView name, TextView text, int32_t number);
CXChaine Function76Numbers(TextView name, TextView text, int32_t first, int32_t second);

// A text stands for a coordinate that is left out. It is an error when it is not empty.
CXChaine Function79(int32_t x, int32_t y);
CXChaine Function79Y(CProxyComposanteModeles& proxy, TextView no_x, int32_t y);
CXChaine Function79X(CProxyComposanteModeles& proxy, int32_t x, TextView no_y);
CXChaine Function79Neither(CProxyComposanteModeles& proxy, TextView no_x, TextView no_y);

CXChaine Function80Text(TextView text);
CXChaine Function80Two(int32_t a, int32_t b);
CXChaine Function80Four(int32_t a, int32_t b, int32_t c, int32_t d);

CXChaine Function81(bool on);
CXChaine Function82(bool on);
CXChaine Function83(bool on);

// Keeps single precision only.
CXChaine Function84(double real);

}  // namespace kz::painter
