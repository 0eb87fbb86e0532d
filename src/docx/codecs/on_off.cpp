/*
 * Matches the whole text, so padded text such as " on" is off.
 */
#include "docx/codecs/on_off.h"

#include "foundation/text/ascii.h"

namespace kz {

bool LitOnOff(std::string_view text) {
  return text == "1" || ascii::EqualIgnoringCase(text, "true") || ascii::EqualIgnoringCase(text, "on");
}

}  // namespace kz
