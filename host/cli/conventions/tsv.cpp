/*
 * Builds lines of tab-separated text, escaping the bytes that would otherwise split a field or a
 * line.
 */
#include "host/cli/conventions/tsv.h"

namespace kz::host {
namespace {

bool IsEscaped(char byte) { return byte == '\t' || byte == '\\' || byte == '\r' || byte == '\n'; }

}  // namespace

// Runs of plain bytes go in whole.
void AppendTsvField(std::string& line, std::string_view field) {
  for (size_t start = 0; start < field.size();) {
    size_t stop = start;
    while (stop < field.size() && !IsEscaped(field[stop])) ++stop;
    line.append(field.substr(start, stop - start));
    if (stop == field.size()) break;
    switch (field[stop]) {
      case '\t': line += "\\t"; break;
      case '\\': line += "\\\\"; break;
      case '\r': line += "\\n"; break;
      default:
        // The CR of a CRLF has already written the escape, so its LF adds nothing: CRLF gives one
        // \n, but LF CR gives two.
        if (stop == 0 || field[stop - 1] != '\r') line += "\\n";
    }
    start = stop + 1;
  }
}

std::string TsvLine(std::span<const std::string> fields) {
  std::string line;
  // One byte a field covers the tabs between them and the final LF; escapes may still make the
  // line grow.
  size_t size = fields.size();
  for (const std::string& field : fields) size += field.size();
  line.reserve(size);
  for (const std::string& field : fields) {
    // Compares addresses, not text, so an empty or repeated first field is still recognised as the
    // first.
    if (&field != fields.data()) line += '\t';
    AppendTsvField(line, field);
  }
  return line += '\n';
}

}  // namespace kz::host
