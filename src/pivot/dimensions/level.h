#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text/plain_text.h"
#include "pivot/api/dimension.h"
#include "pivot/procedures/procedure.h"

namespace kz {

class CNiveauDateTCD;
class CNiveauRubriqueTCD;

enum class LevelKind : uint32_t { kItem = 1, kDatePart = 2 };

// One step of a dimension. It turns a raw value into a key, and a key into a caption. Its settings are open to the
// dimension and the axis elements, which keep them consistent.
class CNiveauTCD {
 public:
  virtual ~CNiveauTCD() = default;

  virtual CNiveauRubriqueTCD* vpclGetNiveauRubrique() { return nullptr; }
  virtual CNiveauDateTCD* vpclGetNiveauDate() { return nullptr; }
  virtual void vCalculeCle(CXValeur& /*value*/) const {}
  // Without a context, what would be formatted is copied.
  virtual void vCalculeLibelle(const CXValeur& key, IContexteLibelles* context, CXChaine& caption) const = 0;
  // The date item of a date part.
  virtual CNiveauRubriqueTCD* vpclGetParent() const { return nullptr; }
  virtual LevelKind vnGetGenre() const = 0;
  virtual void vEcrit(CXBufferBinaire& buffer) const = 0;
  virtual bool vbLit(CXBufferBinaire& buffer) = 0;
  // False for a level of the other kind.
  virtual bool vbEgal(const CNiveauTCD& other) const = 0;
  virtual bool vbEstJour() const = 0;
  // The procedures that give a row's value, select rows, and give a caption. The first two are the item's.
  CParamProcTCD* vpclGetParamProcA();
  CParamProcTCD* vpclGetParamProcB();
  CParamProcTCD* vpclGetParamProc() { return &display_procedure_; }
  bool vbGetCroissant() const { return ascending_; }
  void vSetCroissant(bool ascending) { ascending_ = ascending; }
  // The directions of SortMode::kTree and of SortMode::kDisplay.
  virtual bool vbGetCroissantTri1() const = 0;
  bool vbGetCroissantTri() const { return ascending_; }

  // The level itself, or its date item.
  virtual CNiveauRubriqueTCD& ItemLevel() = 0;

  CXTexte mask;
  CXValeur lower_bound;
  CXValeur upper_bound;
  int32_t completion_option = 0;

 protected:
  static void FormatDate(IContexteLibelles* context, TextView date, TextView date_mask, CXChaine& caption);
  void WriteBounds(CXBufferBinaire& buffer) const;
  void ReadBounds(CXBufferBinaire& buffer);

  CParamProcTCD display_procedure_;
  bool ascending_ = true;
};

// The mask that asks the host for the user's usual form of a date.
inline constexpr const char16_t* kSystemDateMask = u"UseSystemMask";

// The text of a value, converted by the VM when it has to be.
std::u16string TextOf(const CXValeur& value);
// The decimal integer that a text starts with, or 0.
int32_t LeadingInteger(std::u16string_view text);

}  // namespace kz
