/*
 * Holds a pivot definition: three axes, the measures, the source text and the attributes kept for
 * cells and header lines. The axes and the measure list are reference-counted objects handed out
 * as they are, so a change made through a getter's result changes the definition itself. Sauve and
 * bCharge wrap Ecrit and bLit, which leave the cell store out of the block.
 */
#pragma once

#include <array>
#include <optional>

#include "pivot/definition/axis.h"
#include "pivot/definition/cell_store.h"
#include "pivot/measures/measure_list.h"

namespace kz {

// The values index axes_ and give the order of the axes in a saved block, so renumbering them
// would make existing blocks load onto the wrong axes.
enum class AxisRole { kColumns = 0, kRows = 1, kPages = 2 };
inline constexpr std::array kAxisRoles{AxisRole::kColumns, AxisRole::kRows, AxisRole::kPages};

// Where a definition holds an element.
struct AxisPlace {
  AxisRole axis;
  // Counted within that axis, not across the three.
  int index;
  // Borrowed from the axis, so it is good only while the axis or another holder keeps the element.
  CElementAxeTCD* element;
};

// The three operations that make or take an engine have their bodies beside the engine.
class CDefinitionTCD final : public IDefinitionTCD {
 public:
  Ref<IAxeTCD> piGetAxe1() const override { return &Axis(AxisRole::kColumns); }
  Ref<IAxeTCD> piGetAxe2() const override { return &Axis(AxisRole::kRows); }
  Ref<IAxeTCD> piGetAxe3() const override { return &Axis(AxisRole::kPages); }
  Ref<IListeMesuresTCD> piGetListeMesures() const override { return measures_; }
  Ref<IMoteurTCD> piCreeMoteur(IContexteNXDB* database, IContexteSourceVM* source_context, Counted* value_context,
                               BindMode mode, CXError* error) override;
  CDefinitionTCD* pclObjet() override { return this; }
  void Sauve(CXTamponOctets& image) const override;
  bool bCharge(const CXTamponOctets& image) override;
  bool bAppliqueValeur(IElementAxeTCD& element, const CXValeur& value) override;
  bool bSupprimeEtatElement(IElementAxeTCD& element) override;
  Ref<IDefinitionTCD> piCopie(uint32_t flags) const override;
  void SetSource(TextView source) override { source_.Affecte(source); }
  const char16_t* pszGetSource() const override { return source_.c_str(); }
  void VideCellules() override { cells_.Vide(); }
  void EcritCellule(IMoteurTCD& engine, const ITcdPosition& position, INomsDimensions& names, int32_t number,
                    int32_t attribute) override;
  void ParcourtAttributsCellules(IMoteurTCD& engine, INomsDimensions& names,
                                 IRecepteurAttributs& receiver) const override;
  int nGetNbMesuresAffichees() const override { return static_cast<int>(measures_->ShownMeasures().size()); }
  bool bSourceVM() const override { return IsVmSource(source_); }

  // Const protects only the references: the axis returned can be modified even through a const
  // definition.
  CAxeTCD& Axis(AxisRole role) const { return *axes_[static_cast<int>(role)]; }
  CListeMesuresTCD& MeasureSet() const { return *measures_; }
  CStockCellulesTCD& CellStore() { return cells_; }

  // The first equal of an element, on the columns, the rows, then the pages.
  std::optional<AxisPlace> FindElement(const CElementAxeTCD& element) const;
  // Whether both have equal levels on each axis, and show as many measures.
  bool HasSameShape(const CDefinitionTCD& other) const;

  void Ecrit(CXBufferBinaire& buffer) const;
  // On false, the axes, measures and source are unchanged.
  bool bLit(CXBufferBinaire& buffer);

 private:
  // Each slot gets an axis of its own at construction, which is why Axis can dereference without a
  // test.
  std::array<Ref<CAxeTCD>, kAxisRoles.size()> axes_{MakeRef<CAxeTCD>(), MakeRef<CAxeTCD>(), MakeRef<CAxeTCD>()};
  Ref<CListeMesuresTCD> measures_ = MakeRef<CListeMesuresTCD>();
  CStockCellulesTCD cells_;
  CXTexte source_;
};

}  // namespace kz
