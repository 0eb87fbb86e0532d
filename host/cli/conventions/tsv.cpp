#include "host/cli/conventions/tsv.h"

namespace kz::host {
namespace {

void AppendField(std::string& line, std::string_view field) {
  char previous = '\0';
  for (const char byte : field) {
    switch (byte) {
      case '\t': line += "\\t"; break;
      case '\\': line += "\\\\"; break;
      case '\r': line += "\\n"; break;
      case '\n': line += previous == '\r' ? "" : "\\n"; break;
      default: line += byte;
    }
    previous = byte;
  }
}

}  // namespace

std::string TsvLine(std::span<const std::string> fields) {
  std::string line;
  for (const std::string& field : fields) {
    if (&field != fields.data()) line += '\t';
    AppendField(line, field);
  }
  return line += '\n';
}

}  // namespace kz::host
