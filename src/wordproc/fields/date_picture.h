#pragma once

#include <string>

#include "foundation/time/date_time.h"
#include "wordproc/fields/result_writer.h"

namespace kz {

// What a field without picture shows.
enum class DatePart { kDate, kTime };

// Writes a moment through the field's date picture, or else through its language's. Fails on an open quote, on a token
// that is known but not supported, such as AM/PM, and when the host lacks a service that is needed.
bool bFormatDateChamp(ResultWriter& result, DatePart part, const CXDateHeure& moment);

// The short pattern of a language, as a date picture.
std::u16string ConvertitImageDateWord(ILanguageFormatter& formatter, DatePart part);

}  // namespace kz
