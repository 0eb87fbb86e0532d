#pragma once

#include <string>

#include "pivot/dimensions/item_level.h"

namespace kz {

// A level that groups the dates of an item level by period. Its keys are 8-bit texts.
class CNiveauDateTCD final : public CNiveauTCD {
 public:
  CNiveauDateTCD(CNiveauRubriqueTCD& parent, DatePart part) : parent_(parent), part_(part) {}

  CNiveauDateTCD* vpclGetNiveauDate() override { return this; }
  // What is no date gets a key made of number signs.
  void vCalculeCle(CXValeur& value) const override;
  void vCalculeLibelle(const CXValeur& key, IContexteLibelles* context, CXChaine& caption) const override;
  CNiveauRubriqueTCD* vpclGetParent() const override { return &parent_; }
  LevelKind vnGetGenre() const override { return LevelKind::kDatePart; }
  void vEcrit(CXBufferBinaire& buffer) const override;
  bool vbLit(CXBufferBinaire& buffer) override;
  bool vbEgal(const CNiveauTCD& other) const override;
  bool vbEstJour() const override { return part_ == DatePart::kDay; }
  bool vbGetCroissantTri1() const override { return true; }
  CNiveauRubriqueTCD& ItemLevel() override { return parent_; }

  DatePart Part() const { return part_; }
  // The user's periods of a DatePart::kProcedure level. They are not saved.
  void SetProcedure(IRegroupementDates* grouping) { grouping_ = grouping; }

  // "YYYYMMDD". A week starts on its Monday, or on 1 January when that is in the year before. Empty for the user's
  // periods.
  std::u16string FirstDayOf(std::u16string_view key) const;

 private:
  void MaskedCaption(std::u16string_view key, CXTexte key_mask, IContexteLibelles* context, CXChaine& caption) const;
  void PlainCaption(std::u16string_view key, IContexteLibelles* context, CXChaine& caption) const;

  CNiveauRubriqueTCD& parent_;
  DatePart part_;
  IRegroupementDates* grouping_ = nullptr;
};

}  // namespace kz
