/*
 * Cuts the date or the hour and minute out of the 17 digits into one shared text, so each request
 * overwrites what the last one lent.
 */
#include "foundation/time/time_stamp_text.h"

namespace kz {

const char16_t* CXHorodatageTexte::pszDate() const {
  // Eight zeros would read as every day.
  if (bEstVide()) {
    text_ = CXChaine();
    return text_.c_str();
  }
  text_.nAffecte(Formate17().data(), kDateTextLength);
  return text_.c_str();
}

const CXChaine& CXHorodatageTexte::pclHeureHHMM() const {
  constexpr int kHourAndMinuteLength = 4;
  text_.nAffecte(Formate17().data() + kDateTextLength, kHourAndMinuteLength);
  return text_;
}

}  // namespace kz
