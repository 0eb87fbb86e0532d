#pragma once

#include <cstdint>

#include "foundation/archive/byte_block.h"
#include "foundation/text/string.h"
#include "foundation/time/date_time.h"
#include "pivot/api/database.h"
#include "pivot/api/procedures.h"

// What the host's pivot control lends to the engine. None of these is counted.

namespace kz {

class IRecepteurProgression {
 public:
  // The percentage is from 0 to 99 and never goes down. False cancels the calculation.
  virtual bool Report(double percentage) = 0;

 protected:
  ~IRecepteurProgression() = default;
};

// Decides on each fact row from the values of the engine's filter items.
class IFiltreLignes {
 public:
  // What those values are pushed to. Null accepts every row.
  virtual IAppelProcedure* CallObject() = 0;
  // Refusing with an error raised fails the calculation.
  virtual bool Accepts(int argument_count, CXError* error) = 0;

 protected:
  ~IFiltreLignes() = default;
};

// Decides on each fact row from its date at every day level.
class IFiltreElements {
 public:
  virtual bool Accepts(const CXDateHeure& date) = 0;
  // The bytes that a saved cube keeps for this filter.
  virtual void WriteState(CXTamponOctets& bytes) = 0;

 protected:
  ~IFiltreElements() = default;
};

class IContexteLibelles {
 public:
  // The date starts with "YYYYMMDD". The engine's own masks are "MMM.", the short name of the month, and
  // "UseSystemMask", the user's usual form of a date.
  virtual void FormatDate(TextView date, TextView mask, CXChaine& caption) = 0;
  // Where display items are looked up; may be null.
  virtual IContexteNXDB* Database() = 0;
  virtual void FormatNumber(TextView number, TextView mask, CXChaine& caption) = 0;

 protected:
  ~IContexteLibelles() = default;
};

// The user's own way to cut dates into periods.
class IRegroupementDates {
 public:
  virtual int32_t GroupOf(const CXDateHeure& date) = 0;
  virtual void CaptionOf(int32_t group, CXChaine& caption) = 0;

 protected:
  ~IRegroupementDates() = default;
};

class IRecepteurTextes {
 public:
  // False asks for no more.
  virtual bool Receive(TextView text) = 0;

 protected:
  ~IRecepteurTextes() = default;
};

}  // namespace kz
