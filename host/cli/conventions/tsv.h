#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace kz::host {

// The fields, separated by tabs and ended by LF. In a field, a tab becomes \t, a line end of any kind \n, and a
// backslash \\.
std::string TsvLine(std::span<const std::string> fields);
// Appends one field, escaped as above, for a caller that builds its lines itself.
void AppendTsvField(std::string& line, std::string_view field);
inline std::string TsvLine(std::initializer_list<std::string> fields) { return TsvLine(std::span(fields)); }

}  // namespace kz::host
