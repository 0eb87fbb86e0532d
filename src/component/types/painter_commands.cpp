#include "component/types/painter_commands.h"

#include <algorithm>
#include <string>

#include "component/module/function_proxy.h"
#include "component/types/colour_code.h"
#include "foundation/text/encoding.h"
#include "foundation/text/format.h"
#include "foundation/text/numbers.h"

namespace kz::painter {
namespace {

constexpr char16_t kEscape = 27;
// Stands on both sides of the text of function 76.
constexpr char16_t kQuote = 30;

constexpr int32_t kRefusedColour = -3;
constexpr size_t kShapeNumberCount = 4;

// A cut never splits a surrogate pair: the command then ends one unit earlier.
template <class... Arguments>
CXChaine Command(TextView format, const Arguments&... arguments) {
  const std::u16string command = kEscape + Format(format, arguments...);
  if (command.size() <= kMaxCommandLength) return command;
  return command.substr(0, kMaxCommandLength - IsHighSurrogate(command[kMaxCommandLength - 1]));
}

std::u16string ColourCode(int32_t colour) { return CouleurVersTexte(static_cast<uint32_t>(colour)); }

// How a quoting command of that name starts, after the escape character.
std::u16string QuotingHead(TextView name) { return Format(u"C%s%s(%c", name, name.size() == 2 ? u"" : u"V", kQuote); }

CXChaine QuotingCommand(TextView name, TextView text, TextView numbers) {
  return Command(u"%s%s%c%s)", QuotingHead(name), text, kQuote, numbers);
}

bool IsLeftOut(CProxyComposanteModeles& proxy, TextView coordinate) {
  if (!coordinate.empty()) SignaleErreurVM(proxy, ErrorId::kTextNotAllowed);
  return coordinate.empty();
}

const char16_t* SignOf(bool on) { return on ? u"+" : u"-"; }

}  // namespace

CXChaine Function72Colour(int32_t colour) { return Function72Text(ColourCode(colour)); }
CXChaine Function72Text(TextView text) { return Command(u"F%s", text); }

CXChaine Function73Colour(CProxyComposanteModeles& proxy, int32_t colour) {
  if (colour != kRefusedColour) return Function73Text(ColourCode(colour));
  SignaleErreurVM(proxy, ErrorId::kInvalidValue, colour);
  return {};
}

CXChaine Function73Text(TextView text) { return Command(u"T%s", text); }

CXChaine ShapeCommand(char16_t letter, std::initializer_list<int32_t> arguments) {
  std::u16string list;
  for (size_t place = 0; place < std::max(arguments.size(), kShapeNumberCount); ++place) {
    if (place > 0) list += u',';
    if (place >= arguments.size()) continue;
    const int32_t argument = arguments.begin()[place];
    list += place < kShapeNumberCount ? EntierVersTexte(argument) : ColourCode(argument);
  }
  return Command(u"%c(%s)", letter, list);
}

CXChaine Function75(TextView text) { return Command(u"P(%s)", text); }

CXChaine Function75Number(TextView text, int32_t number) {
  return Command(u"PC(%s,%i)", text, number < 0 || number > UINT8_MAX ? 1 : number);
}

// The text is left as it is only when it already is a command of this very name: a text that merely starts with the
// name, as a command of "ABC" does for "AB", is quoted like any other.
CXChaine Function76(TextView name, TextView text) {
  const bool is_command = text.starts_with(kEscape + QuotingHead(name)) && text.ends_with(Format(u"%c)", kQuote));
  return is_command ? CXChaine(text) : QuotingCommand(name, text, u"");
}

CXChaine Function76Number(TextView name, TextView text, int32_t number) {
  return QuotingCommand(name, text, Format(u",%i", number));
}

CXChaine Function76Numbers(TextView name, TextView text, int32_t first, int32_t second) {
  return QuotingCommand(name, text, Format(u",%i,,%i", first, second));
}

// Only an x that stands alone is padded.
CXChaine Function79(int32_t x, int32_t y) { return Command(u"X%d%cY%04d", x, kEscape, y); }

CXChaine Function79Y(CProxyComposanteModeles& proxy, TextView no_x, int32_t y) {
  return IsLeftOut(proxy, no_x) ? Command(u"Y%04d", y) : CXChaine();
}

CXChaine Function79X(CProxyComposanteModeles& proxy, int32_t x, TextView no_y) {
  return IsLeftOut(proxy, no_y) ? Command(u"X%04d", x) : CXChaine();
}

CXChaine Function79Neither(CProxyComposanteModeles& proxy, TextView no_x, TextView no_y) {
  if (IsLeftOut(proxy, no_x)) IsLeftOut(proxy, no_y);
  return {};
}

CXChaine Function80Text(TextView text) { return Command(u"BN%s[]", text); }
CXChaine Function80Two(int32_t a, int32_t b) { return Command(u"B%d[%d]", a, b); }
CXChaine Function80Four(int32_t a, int32_t b, int32_t c, int32_t d) { return Command(u"BM%d,T%d,%d[%d]", c, d, a, b); }

CXChaine Function81(bool on) { return Command(u"PG%s", SignOf(on)); }
CXChaine Function82(bool on) { return Command(u"PI%s", SignOf(on)); }
CXChaine Function83(bool on) { return Command(u"PS%s", SignOf(on)); }

CXChaine Function84(double real) { return Command(u"PT%fT", double{static_cast<float>(real)}); }

}  // namespace kz::painter
