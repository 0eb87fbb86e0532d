#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/time/date_time.h"

namespace kz::host {

// "2024-03-04T09:00:00". Milliseconds are dropped.
std::string FormatDateTime(const CXDateHeure& moment);

// Reads that form, or the same without its seconds or without its time. Nothing for any other text, and for a date or
// a time that does not exist.
std::optional<CXDateHeure> ParseDateTime(std::string_view text);

}  // namespace kz::host
