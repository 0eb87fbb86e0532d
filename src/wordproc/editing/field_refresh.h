#pragma once

#include <cstdint>
#include <optional>

#include "wordproc/context/document_context.h"

namespace kz {

// What the value of a field depends on, as bits.
inline constexpr uint32_t kPlainFields = 1;
inline constexpr uint32_t kPageNumberFields = 2;
inline constexpr uint32_t kPageCountFields = 4;
inline constexpr uint32_t kPageFields = kPageNumberFields | kPageCountFields;
inline constexpr uint32_t kAllFields = ~uint32_t{0};

// Gives the fields of those kinds their current values, through the story's editor, and answers the kinds that it met.
// A window, whose length is not negative, leaves the fields outside it alone. The caller holds the document's lock. It
// is defined with the fields.
uint32_t RefreshFields(IContexteDocument& context, uint32_t kinds, std::optional<TextSpan> window = std::nullopt);

}  // namespace kz
