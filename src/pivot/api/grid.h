#pragma once

#include <cstdint>
#include <span>

#include "pivot/api/dimension.h"
#include "pivot/api/position.h"

namespace kz {

// The options of IMoteurTCD::piConstruitGrille.
inline constexpr uint32_t kGridTotalColumn = 1;
inline constexpr uint32_t kGridTotalRow = 2;
inline constexpr uint32_t kGridMeasuresAlongColumns = 4;
inline constexpr uint32_t kGridHeadersOnly = 8;

// The state of the next level under a header cell.
enum class Expansion { kNone = 0, kCollapsed = 1, kExpanded = 2 };

// The row or column header of a grid, which it is a part of. Its levels are the elements of its axis, then perhaps the
// measures; its total lines follow the others. Levels and lines are 0-based.
//
// Expanding, collapsing and marking show in the next grid, and a filter after the next calculation.
class IEnteteAxeTCD {
 public:
  virtual int nGetNombreNiveaux() const = 0;
  virtual int nGetNombreLignes() const = 0;
  virtual void GetLibelle(int level, int line, IContexteLibelles* context, CXChaine& caption) const = 0;
  // Whether the cell continues that of the line before.
  virtual bool bSuitLignePrecedente(int level, int line) const = 0;
  virtual bool bSansValeur(int level, int line) const = 0;
  virtual Expansion nGetEtatDeveloppement(int level, int line) const = 0;
  virtual Ref<IElementAxeTCD> piGetElementParent(int level) const = 0;
  virtual void Developpe(int level, int line) = 0;
  virtual void Reduit(int level, int line) = 0;
  virtual bool bChercheElement(IElementAxeTCD& element, Ref<IElementAxeTCD>& found) const = 0;
  // "*" for a total.
  virtual void GetValeur(int level, int line, CXValeur& value) const = 0;
  // These three answer -1 when there is none.
  virtual int nGetPremiereLigneTotal() const = 0;
  virtual int32_t nGetAttributLigne(int line) const = 0;
  virtual int nChercheLigne(const ITcdPosition& position, INomsDimensions& names) const = 0;
  virtual void SetAttributLigne(int line, int32_t attribute) = 0;
  virtual bool bEstLigneTotal(int line) const = 0;
  // Null for the measure level.
  virtual Ref<IElementAxeTCD> piGetElement(int level) const = 0;
  // A marked line is hidden, and still counts in the totals; the rows of a filtered line are not read.
  virtual void Marque(int level, int line) = 0;
  virtual void AjouteFiltre(int level, int line) = 0;
  virtual bool bEstNiveauMesures(int level) const = 0;

 protected:
  ~IEnteteAxeTCD() = default;
};

class IGrilleTCD : public virtual Counted {
 public:
  virtual int nGetNombreLignes() const = 0;
  virtual int nGetNombreColonnes() const = 0;
  // The first cells of a row. An empty cell is a null without a type.
  virtual void GetValeursLigne(int row, std::span<CXValeur> values) const = 0;
  virtual IEnteteAxeTCD* piGetEnteteColonnes() = 0;
  virtual IEnteteAxeTCD* piGetEnteteLignes() = 0;
};

}  // namespace kz
