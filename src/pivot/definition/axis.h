#pragma once

#include <utility>

#include "pivot/api/definition.h"
#include "pivot/dimensions/element_list.h"

namespace kz {

class CAxeTCD final : public IAxeTCD {
 public:
  int nGetNbElements() const override { return static_cast<int>(elements_.size()); }
  Ref<IElementAxeTCD> piGetElement(int index) const override;
  bool bAjouteDimension(IContexteNXDB* database, TextView description, CXError* error) override;
  void Vide() override { elements_.clear(); }
  void SupprimeElement(int index) override;
  void InsereElementApres(IElementAxeTCD& element, int index) override;
  void InsereElement(IElementAxeTCD& element, int index) override;
  void Sauve(CXTamponOctets& image) const override;
  bool bCharge(const CXTamponOctets& image) override;
  void InsereElementTrie(IElementAxeTCD& element) override;

  const ElementList& Elements() const { return elements_; }
  void SetElements(ElementList elements) { elements_ = std::move(elements); }

 private:
  ElementList elements_;
};

// Fills the empty date parts of a path from a finer part of the same date: a day gives its month and its year. Does
// nothing to a path of another size than the axis.
void FillMissingDates(ElementSpan axis, CTupleValeursTCD& path);

}  // namespace kz
