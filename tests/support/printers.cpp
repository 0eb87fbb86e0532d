/*
 * Defines how GoogleTest shows the program's texts, dates and durations. String classes go through
 * a view, so the escaping is written once for each kind of text, and time stamps print their base
 * class first.
 */
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <ostream>

#include "foundation/text/byte_string.h"
#include "foundation/text/encoding.h"
#include "foundation/text/plain_text.h"
#include "foundation/text/string.h"
#include "foundation/time/time_stamp_text.h"

namespace kz {

void PrintTo(const CXChaine& text, std::ostream* out) { PrintTo(TextView(text), out); }
void PrintTo(const CXChaineAnsi& text, std::ostream* out) { PrintTo(AnsiView(text), out); }
void PrintTo(const CXTexte& text, std::ostream* out) { PrintTo(TextView(text), out); }

void PrintTo(const TextView& text, std::ostream* out) {
  *out << "u\"";
  // Works on UTF-8 bytes, so accented letters reach the output unchanged.
  for (const char byte : Utf16ToUtf8(text)) {
    // The ASCII test comes first because char may be signed: a byte of an accented letter would
    // then be negative, hence below a space, and be escaped. A line feed shows as \x0A.
    const bool is_control = bEstAscii(byte) && byte < ' ';
    *out << (is_control ? Format("\\x%02X", byte) : std::string(1, byte));
  }
  *out << '"';
}

// GoogleTest adds the quotes and escapes itself.
void PrintTo(const AnsiView& text, std::ostream* out) { *out << testing::PrintToString(std::string(text)); }

void PrintTo(const CXDateHeure& date, std::ostream* out) {
  *out << date.Year() << '-' << date.Month() << '-' << date.Day() << ' ' << date.Hour() << ':' << date.Minute() << ':'
       << date.Second() << " +" << date.Millisecond() << "ms";
}

void PrintTo(const CXHorodatage& stamp, std::ostream* out) {
  // Without the cast this would call itself for ever.
  PrintTo(static_cast<const CXDateHeure&>(stamp), out);
  *out << " +" << stamp.Nanoseconds() << "ns";
}

void PrintTo(const CXHorodatageTexte& stamp, std::ostream* out) {
  PrintTo(static_cast<const CXHorodatage&>(stamp), out);
}

void PrintTo(const CXDuree& duration, std::ostream* out) {
  *out << duration.milliseconds << "ms " << duration.nanoseconds << "ns";
}

}  // namespace kz

// Gives standard UTF-16 views the same form as the program's own.
void testing::internal::PrintTo(std::u16string_view text, std::ostream* out) { kz::PrintTo(kz::TextView(text), out); }
