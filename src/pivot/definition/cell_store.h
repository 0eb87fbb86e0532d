#pragma once

#include <cstdint>
#include <vector>

#include "pivot/api/position.h"
#include "pivot/dimensions/axis_element.h"

namespace kz {

class IMoteurTCD;

// What an attribute is attached to. A line's path is over its axis, and a cell's over the engine's elements.
enum class AttributeKind : int32_t { kCell = -1, kColumnLine = 0, kRowLine = 1 };

inline constexpr int32_t kNoAttribute = -1;

// The integers that the host attaches to header lines and to cells. They are kept by path, so that they find their
// place again in any later grid.
class CStockCellulesTCD {
 public:
  void Vide() { records_.clear(); }
  void Libere() { records_ = std::vector<CCelluleStockTCD>(); }

  int32_t nGetAttributLigne(const CTupleValeursTCD& line, AttributeKind kind) const;
  void SetAttributLigne(const CTupleValeursTCD& line, AttributeKind kind, int32_t attribute);
  void SetAttributCellule(const CTupleValeursTCD& path, int32_t number, int32_t attribute);
  // Hands each cell attribute over, in key order, with a new position of the engine, whose elements are `list`.
  void ParcourtAttributsCellules(const IMoteurTCD& engine, ElementSpan list, INomsDimensions& names,
                                 IRecepteurAttributs& receiver) const;

  // The block also holds what is collapsed and expanded in each element of `list`, the calculation's. Reading replaces
  // their display states, and after a failure keeps what it has read.
  void Ecrit(CXBufferBinaire& buffer, ElementSpan list) const;
  bool bLit(CXBufferBinaire& buffer, ElementSpan list);

 private:
  // A key that only lends its path.
  struct CCleCelluleTCD {
    const CTupleValeursTCD& path;
    AttributeKind kind;
    int32_t number;
  };

  struct CCelluleStockTCD {
    void Ecrit(CXBufferBinaire& buffer) const;
    bool bLit(CXBufferBinaire& buffer);

    CTupleValeursTCD path;
    AttributeKind kind = AttributeKind::kCell;
    int32_t number = 0;
    int32_t line_attribute = kNoAttribute;
    uint32_t flags = 0;
    int32_t cell_attribute = kNoAttribute;
  };

  static int nCompareCles(const CCleCelluleTCD& probe, const CCelluleStockTCD& record);
  SearchResult Search(const CCleCelluleTCD& probe) const;
  CCelluleStockTCD& pclTrouveOuCree(const CCleCelluleTCD& probe);

  std::vector<CCelluleStockTCD> records_;  // In key order.
};

}  // namespace kz
