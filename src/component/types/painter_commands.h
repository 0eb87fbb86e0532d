#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "foundation/text/string.h"

namespace kz {
class CProxyComposanteModeles;
}

// The bodies of functions 72 to 84. Each builds a command for the host's painter: the escape character (written \033
// below), a letter and arguments. A program strings commands together and nests them, so a text goes in as it stands.
// A command is cut at kMaxCommandLength.
namespace kz::painter {

inline constexpr size_t kMaxCommandLength = 600;

// \033F and the colour's code.
CXChaine Function72Colour(int32_t colour);
// \033F and the text.
CXChaine Function72Text(TextView text);

// \033T and the colour's code. The colour -3 is an error.
CXChaine Function73Colour(CProxyComposanteModeles& proxy, int32_t colour);
// \033T and the text.
CXChaine Function73Text(TextView text);

// Functions 74, 77 and 78: \033R, \033E or \033D, then in brackets up to four numbers and up to two colours' codes, the
// four places of numbers always written.
CXChaine ShapeCommand(char16_t letter, std::initializer_list<int32_t> arguments);
template <char16_t kLetter, std::same_as<int32_t>... Arguments>
CXChaine Shape(Arguments... arguments) {
  return ShapeCommand(kLetter, {arguments...});
}

// \033P(text).
CXChaine Function75(TextView text);
// \033PC(text,number). A number outside 0 to 255 is written as 1.
CXChaine Function75Number(TextView text, int32_t number);

// \033C, the name, V unless the name has two letters, then the text in brackets between two characters 30. A text that
// already is a command of that name is answered as it stands.
CXChaine Function76(TextView name, TextView text);
// As function 76's command, with the number after the text.
CXChaine Function76Number(TextView name, TextView text, int32_t number);
// As function 76's command, with the two numbers after the text, an empty place between them.
CXChaine Function76Numbers(TextView name, TextView text, int32_t first, int32_t second);

// \033X and x, then \033Y and y in at least four digits. Another overload takes a text for a coordinate that is left
// out: it is an error when it is not empty.
CXChaine Function79(int32_t x, int32_t y);
// \033Y and y in at least four digits, when x is left out.
CXChaine Function79Y(CProxyComposanteModeles& proxy, TextView no_x, int32_t y);
// \033X and x in at least four digits, when y is left out.
CXChaine Function79X(CProxyComposanteModeles& proxy, int32_t x, TextView no_y);
// Nothing, when both are left out.
CXChaine Function79Neither(CProxyComposanteModeles& proxy, TextView no_x, TextView no_y);

// \033BN, the text, then [].
CXChaine Function80Text(TextView text);
// \033B, a, then b in square brackets.
CXChaine Function80Two(int32_t a, int32_t b);
// \033BM, c, then ,T and d, then a, then b in square brackets.
CXChaine Function80Four(int32_t a, int32_t b, int32_t c, int32_t d);

// \033PG, then + for true or - for false.
CXChaine Function81(bool on);
// \033PI, then + or -.
CXChaine Function82(bool on);
// \033PS, then + or -.
CXChaine Function83(bool on);

// \033PT, the number in single precision with six decimals, then T.
CXChaine Function84(double real);

}  // namespace kz::painter
