#pragma once

#include <cstdint>

#include "component/object/object_interfaces.h"
#include "foundation/text/string.h"

namespace kz {

class CRegleRepetition;

enum class RecurrenceKind : int32_t { kDaily = 0, kWeekly = 1, kMonthly = 2, kYearly = 3, kPattern = 4 };

enum class RecurrenceEnd : int32_t {
  kFromData = 0,  // By date when one is set, else by count when that is positive, else never.
  kByCount = 1,
  kByDate = 2,
};

// A Répétition value: a recurrence rule as the language sees it. One taken from an item works on that item's own rule,
// and tells the model's listeners of each change.
class IRepetition : public virtual IValeurObjetVM {
 public:
  // Takes the content of the other's rule.
  virtual void CopieDe(const IRepetition& source) = 0;
  // Whether both show one rule object.
  virtual bool bMemeRegle(const IRepetition& other) const = 0;
  // The model's index of the entry that owns the rule, or -1.
  virtual int32_t nGetIndiceProprietaire() const = 0;

  // A RecurrenceKind. kPattern cannot be set: setting a pattern field makes it.
  virtual int32_t nGetType() const = 0;
  virtual bool SetType(CXError* error, int32_t kind) = 0;
  // A number kept for the program. It is not an interval.
  virtual int32_t nGetNombre() const = 0;
  virtual void SetNombre(int32_t number) = 0;
  // The last day, as YYYYMMDD. An empty text removes it, and one that is no date is ignored.
  virtual const char16_t* pszGetFin() const = 0;
  virtual void SetFin(const CXChaine& date) = 0;
  // A RecurrenceEnd.
  virtual int32_t nGetModeFin() const = 0;
  virtual void SetModeFin(int32_t mode) = 0;
  // The first occurrence counts.
  virtual int32_t nGetNombreOccurrences() const = 0;
  virtual void SetNombreOccurrences(int32_t count) = 0;

  // The fields of the pattern. A text that does not parse raises an error and changes nothing.
  virtual const char16_t* pszGetHeures() const = 0;
  virtual bool SetHeures(CXError* error, const CXChaine& text) = 0;
  virtual const char16_t* pszGetJoursSemaine() const = 0;
  virtual bool SetJoursSemaine(CXError* error, const CXChaine& text) = 0;
  // Whether a day matches by its day of the month or by its weekday, rather than by both.
  virtual bool bGetJourOuJour() const = 0;
  virtual void SetJourOuJour(bool either_day) = 0;
  virtual const char16_t* pszGetJoursMois() const = 0;
  virtual bool SetJoursMois(CXError* error, const CXChaine& text) = 0;
  virtual const char16_t* pszGetMinutes() const = 0;
  virtual bool SetMinutes(CXError* error, const CXChaine& text) = 0;
  virtual const char16_t* pszGetMois() const = 0;
  virtual bool SetMois(CXError* error, const CXChaine& text) = 0;

  // Makes the rule a default one.
  virtual void Efface() = 0;
  virtual CRegleRepetition& Rule() const = 0;
};

}  // namespace kz
