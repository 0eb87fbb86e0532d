#pragma once

#include <cstdint>

#include "component/object/object_base.h"
#include "component/value/value.h"
#include "foundation/text/string.h"
#include "foundation/text/text_record.h"

namespace kz {

// The VM's type "Marqueur": an identifier, two texts, a value of any type, an integer and a position of the host's type
// "géoPosition".
class CMarqueur final : public VmObject<CMarqueur, ghTypeMarqueur> {
 public:
  // The host number under which a new value is announced to the component "PageGate".
  static constexpr uint32_t kNotifiedHost = 30;

  CMarqueur() { Reinitialise(); }

  // Empties the marker, and gives it an identifier that no other marker of the process was given.
  void Reinitialise();
  // Copies the identifier too.
  void CopieDe(const CXBlocParametres* call, CXError* error, const CMarqueur& other);

  const CXChaine& Identifier() const { return identifier_; }
  void SetIdentifier(const char16_t* identifier) { identifier_ = identifier; }
  const CXChaine& SecondText() const { return second_text_; }
  void SetSecondText(const char16_t* text) { second_text_ = text; }
  int32_t Integer() const { return integer_; }
  void SetInteger(int32_t integer) { integer_ = integer; }

  // The record text travels as the first text of a record. Each read makes a new record.
  Ref<CXFicheTextes> pclGetFiche() const;
  void SetFiche(const CXFicheTextes* record) { record_text_ = record ? record->Text1() : nullptr; }

  const CXValeur& Value() const { return value_; }
  void SetValeur(const CXBlocParametres* call, CXError* error, const CXValeur& value);

  // Made at its first use; null when the VM cannot make one.
  Ref<IValeurObjetVM> pclGetPosition(const CXBlocParametres* call, CXError* error);

  CMarqueur* piMarqueur() override { return this; }
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override;

 private:
  bool _CreePosition(const CXBlocParametres* call, CXError* error);
  void CopyPosition(const CXBlocParametres* call, CXError* error, const CMarqueur& other);

  CXChaine record_text_;
  CXChaine second_text_;
  CXChaine identifier_;
  CXValeur value_;
  Ref<IValeurObjetVM> position_;
  int32_t integer_ = 0;
};

}  // namespace kz
