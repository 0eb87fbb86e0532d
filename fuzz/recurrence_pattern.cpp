// The pattern parser over five fields of any text, and the search for a match of what it accepts.

#include "foundation/text/encoding.h"
#include "fuzz/support/fuzzer.h"
#include "scheduling/recurrence/pattern.h"

namespace kz::fuzz {

// The fields are separated by '|'; the selector's low bit says whether either day may match.
std::vector<std::string> Seeds() {
  return {Tagged(1, "*|1,15|monday-friday|8-18/2|0,30"), Tagged(0, "1-12/3|*/10|sunday|*|*/5"), Tagged(1, "2|29|*||"),
          Tagged(0, "january,march|31|saturday,sunday|23|59")};
}

}  // namespace kz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kz;
  const auto [choice, rest] = fuzz::Select(data, size);
  std::u16string fields[5];
  std::string_view text = fuzz::AsText(rest);
  for (std::u16string& field : fields) {
    const size_t bar = std::min(text.find('|'), text.size());
    field = Utf8ToUtf16(text.substr(0, bar));
    text.remove_prefix(std::min(bar + 1, text.size()));
  }
  CMotifHoraire pattern;
  PatternError error;
  if (!pattern.AnalyseMotifHoraire({fields[0], fields[1], fields[2], fields[3], fields[4]}, choice & 1, error)) {
    // The error points into the field that failed.
    bool inside = false;
    for (const std::u16string& field : fields) inside = inside || std::u16string_view(field).ends_with(error.rest);
    if (!inside) __builtin_trap();
    return 0;
  }
  CXDateCalendrier from;
  from.nAffecteDateHeure(CXDateHeure(2024, 2, 28, 23, 59, 30));
  CXDateCalendrier match;
  if (pattern.ProchaineEcheance(from, match) && !pattern.bCorrespondA(match)) __builtin_trap();
  return 0;
}
