// Field instructions of any text, and the date and numeric pictures that they carry, applied in two languages.

#include "component/value/value.h"
#include "foundation/text/encoding.h"
#include "fuzz/support/fuzzer.h"
#include "wordproc/fields/date_picture.h"
#include "wordproc/fields/number_format.h"
#include "wordproc/fields/result_writer.h"

namespace kz::fuzz {

// These carry no selector, because the entry point reads its whole input as the instruction.
std::vector<std::string> Seeds() {
  return {
      "DATE \\@ \"dddd d MMMM yyyy HH:mm:ss\" \\* MERGEFORMAT",
      "PAGE \\* roman \\* Upper",
      "NUMPAGES \\# \"#,##0.00;-#,##0.00;'zero'\"",
      "PAGE \\* OrdText \\* FirstCap",
      "TIME \\@ 'h' \"h:mm\"",
      "PAGE \\# \"x##0+\" \\* CardText",
  };
}

}  // namespace kz::fuzz

// Every instruction that parses goes through both formatters, whatever its field name, so a PAGE
// field also formats dates. That makes 14 results: two languages, each with two date parts and
// five numbers. The formatted text is not checked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kz;
  const std::u16string text = Utf8ToUtf16(fuzz::AsText({data, size}));
  const std::optional<FieldInstruction> instruction = ParseFieldInstruction(text);
  if (!instruction) return 0;
  // Zero and the negative number suit pictures with separate sections for them; INT64_MIN has no
  // positive counterpart in 64 bits, and 1e300 exceeds every 64-bit integer.
  const CXValeur numbers[] = {CXValeur(0), CXValeur(-1234567), CXValeur(3.14159), CXValeur::Int64(INT64_MIN),
                              CXValeur(1e300)};
  for (const char16_t* language : {u"fr-FR", u"en-US"}) {
    LanguageServices services;
    for (const DatePart part : {DatePart::kDate, DatePart::kTime}) {
      ResultWriter writer(instruction->switches, services, CXChaine(language));
      bFormatDateChamp(writer, part, CXDateHeure(2024, 3, 5, 13, 5, 9));
    }
    for (const CXValeur& number : numbers) {
      // A new writer for each number keeps one result's text apart from the next.
      ResultWriter writer(instruction->switches, services, CXChaine(language));
      bFormatNombreChamp(writer, number);
    }
  }
  return 0;
}
