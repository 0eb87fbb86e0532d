#pragma once

#include "foundation/text/string.h"
#include "foundation/time/time_stamp.h"

namespace kz {

// A time stamp that lends its date or its time as text. The text lasts until the next request, and is not copied with
// the stamp.
class CXHorodatageTexte : public CXHorodatage {
 public:
  using CXHorodatage::CXHorodatage;
  CXHorodatageTexte() = default;
  CXHorodatageTexte(const CXHorodatage& stamp) : CXHorodatage(stamp) {}
  CXHorodatageTexte(const CXHorodatageTexte& other) : CXHorodatage(other) {}
  CXHorodatageTexte& operator=(const CXHorodatageTexte& other) {
    CXHorodatage::operator=(other);
    return *this;
  }

  // "YYYYMMDD", or the empty text for the empty stamp.
  const char16_t* pszDate() const;
  // "hhmm".
  const CXChaine& pclHeureHHMM() const;

 private:
  mutable CXChaine text_;
};

}  // namespace kz
