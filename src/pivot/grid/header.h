#pragma once

#include <cstdint>
#include <vector>

#include "pivot/api/grid.h"
#include "pivot/definition/definition.h"
#include "pivot/grid/header_lines.h"
#include "pivot/result/calculation.h"

namespace kz {

// What a grid and its headers are built from. They hold on to it, so they stay readable after a new calculation or a
// change to the definition.
struct GridSource {
  Ref<const CContexteCalculTCD> result;
  Ref<CDefinitionTCD> definition;
  ElementList engine_elements;
  MeasureList shown_measures;
  AxisRole measure_axis;
};

class CEnteteAxeTCD final : public IEnteteAxeTCD {
 public:
  CEnteteAxeTCD(const GridSource& source, AxisRole role);

  int nGetNombreNiveaux() const override { return ElementCount() + (has_measure_level_ ? 1 : 0); }
  int nGetNombreLignes() const override { return lines_.LineCount(); }
  void GetLibelle(int level, int line, IContexteLibelles* context, CXChaine& caption) const override;
  bool bSuitLignePrecedente(int level, int line) const override { return FlagsAt(level, line) & kContinues; }
  bool bSansValeur(int level, int line) const override { return FlagsAt(level, line) & kNoValue; }
  Expansion nGetEtatDeveloppement(int level, int line) const override;
  Ref<IElementAxeTCD> piGetElementParent(int level) const override;
  void Developpe(int level, int line) override;
  void Reduit(int level, int line) override;
  bool bChercheElement(IElementAxeTCD& element, Ref<IElementAxeTCD>& found) const override;
  void GetValeur(int level, int line, CXValeur& value) const override;
  int nGetPremiereLigneTotal() const override { return lines_.FirstTotalLine(); }
  int32_t nGetAttributLigne(int line) const override;
  int nChercheLigne(const ITcdPosition& position, INomsDimensions& names) const override;
  void SetAttributLigne(int line, int32_t attribute) override;
  bool bEstLigneTotal(int line) const override;
  Ref<IElementAxeTCD> piGetElement(int level) const override { return ElementAt(level); }
  void Marque(int level, int line) override;
  void AjouteFiltre(int level, int line) override;
  bool bEstNiveauMesures(int level) const override { return has_measure_level_ && level == ElementCount(); }

  // Binds the display procedure of each element.
  bool bInitialise(IChercheurProcedures* finder, CXError* error);
  // Ends the filling: numbers the lines and works out how each cell is shown.
  void CalculeIndicateurs();

  const ElementList& Elements() const { return elements_; }
  AxisRole Role() const { return role_; }
  HeaderLines& Lines() { return lines_; }
  const HeaderLines& Lines() const { return lines_; }

  // From a path over the result's elements to one over the axis, and back for the levels down to `level`. Both borrow.
  CTableauValeursTCD AxisPathOf(const CTupleValeursTCD& result_path) const;
  CTupleValeursTCD CheminJusquA(int level, const CTableauValeursTCD& axis_path) const;
  // Whether the host has hidden this path, at any of its levels.
  bool IsMarked(const CTableauValeursTCD& axis_path) const;

 private:
  static constexpr uint8_t kCollapsed = 1;
  static constexpr uint8_t kExpanded = 2;
  static constexpr uint8_t kContinues = 4;
  static constexpr uint8_t kNoValue = 8;

  int ElementCount() const { return static_cast<int>(elements_.size()); }
  CElementAxeTCD* ElementAt(int level) const;
  bool HasLine(int line) const { return line >= 0 && line < nGetNombreLignes(); }
  const CXValeur* pclGetValeurLigne(int level, int line) const;
  // Null when no measure is shown.
  const CMesureTCD* MeasureOf(int line) const;
  CXChaine TotalCaption(int line) const;
  AttributeKind LineKind() const;
  uint8_t nCalculeIndicateurs(int level, int line) const;
  uint8_t FlagsAt(int level, int line) const;
  // Calls an operation of the element of `element_level` with the line's path down to `level`.
  template <class Operation>
  void Apply(Operation operation, int element_level, int level, int line);

  const GridSource& source_;
  AxisRole role_;
  ElementList elements_;
  std::vector<int> result_levels_;  // Of each element; -1 for one that the result lacks.
  bool has_measure_level_;
  HeaderLines lines_;
  std::vector<uint8_t> flags_;  // Level by level.
};

}  // namespace kz
