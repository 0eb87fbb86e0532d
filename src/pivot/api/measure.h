#pragma once

#include <cstdint>

#include "pivot/api/procedures.h"

namespace kz {

class CMesureTCD;

// Any other code aggregates nothing.
enum class Aggregation : uint32_t {
  kSum = 0,
  kAverage = 1,  // over all rows
  kCount = 2,    // of the rows
  kMinimum = 3,
  kMaximum = 4,
  kProcedure = 5,        // procedure(result so far, value), starting from 0; it merges the totals too
  kCountValues = 6,      // of the values that are not null
  kAverageOfValues = 7,  // over the values that are not null
};

// A part of its measure.
class IAgregationTCD {
 public:
  virtual Aggregation nGetCode() const = 0;
  virtual void SetCode(Aggregation code) = 0;
  virtual IParamProcTCD* pclProcedure() = 0;

 protected:
  ~IAgregationTCD() = default;
};

class IMesureTCD : public virtual Counted {
 public:
  // The item of the source that is aggregated; empty for a row count or a computed measure.
  virtual const char16_t* pszGetNom() const = 0;
  virtual void SetNom(TextView name) = 0;
  virtual const char16_t* pszGetLibelle() const = 0;
  virtual void SetLibelle(TextView label) = 0;
  virtual IAgregationTCD* pclAgregation() = 0;
  virtual CMesureTCD* pclObjet() = 0;
  // The procedure that computes a row's value.
  virtual IParamProcTCD* pclBlocSource() = 0;
  // The captions of the measure's total lines: 3 in the row header, 4 in the column header.
  virtual const char16_t* pszGetTexte3() const = 0;
  virtual void SetTexte3(TextView text) = 0;
  virtual const char16_t* pszGetTexte4() const = 0;
  virtual void SetTexte4(TextView text) = 0;
  virtual bool bGetAffichee() const = 0;
  virtual void SetAffichee(uint32_t shown) = 0;
};

// An index outside the list gives null, or changes nothing; an insertion past an end goes to that end.
class IListeMesuresTCD : public virtual Counted {
 public:
  virtual int nGetNbMesures() const = 0;
  virtual Ref<IMesureTCD> piGetMesure(int index) const = 0;
  // Appends a new measure.
  virtual Ref<IMesureTCD> piNouvelleMesure() = 0;
  virtual void Vide() = 0;
  virtual void SupprimeMesure(int index) = 0;
  virtual void AjouteMesure(IMesureTCD& measure) = 0;
  virtual void InsereMesure(int index, IMesureTCD& measure) = 0;
};

}  // namespace kz
