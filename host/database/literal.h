#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace kz::host {

// A value that a statement compares with, as SQLite is given it.
using Literal = std::variant<int64_t, double, std::string>;

}  // namespace kz::host
