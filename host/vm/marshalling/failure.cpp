#include "host/vm/marshalling/failure.h"

#include "foundation/text/encoding.h"

namespace kz::host {
namespace {

std::string OnOneLine(std::u16string_view text) {
  std::string line;
  for (const char byte : Utf16ToUtf8(text)) {
    if (byte != '\r') line += byte == '\n' ? ' ' : byte;
  }
  return line.erase(line.find_last_not_of(' ') + 1);
}

std::string Describe(const CXError& error) {
  std::string text = "error";
  if (error.Id() != ErrorId::kNone) text += ' ' + std::to_string(static_cast<uint32_t>(error.Id()));
  if (!error.Message().empty()) text += ": " + OnOneLine(error.Message());
  // The detail says why, as "Not a zip archive" does of a file that does not open.
  if (!error.Detail().empty()) text += " (" + OnOneLine(error.Detail()) + ')';
  if (!error.SystemText().empty()) text += " (" + OnOneLine(error.SystemText()) + ')';
  return text;
}

}  // namespace

Failure::Failure(const CXError& error) : runtime_error(Describe(error)), id_(error.Id()) {}

}  // namespace kz::host
