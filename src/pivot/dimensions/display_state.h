#pragma once

#include <span>

#include "pivot/containers/path_set.h"

namespace kz {

// What the user has done to the header lines of one axis element. A path is collapsed, explicitly expanded, or
// neither, which reads as expanded; collapsing and expanding each move it by one step.
class CEtatAffichageTCD {
 public:
  // Marks do not count.
  bool bEstVide() const { return collapsed_.empty() && expanded_.empty() && value_.IsEmpty(); }

  // The chosen value; empty when there is none.
  const CXValeur& Value() const { return value_; }
  void FixeValeur(const CXValeur& value) { value_ = value; }

  bool bEstDeveloppe(const CTupleValeursTCD& path, const PathOrder& order) const;
  // Both answer whether anything changed.
  bool bDeveloppe(const CTupleValeursTCD& path, const PathOrder& order);
  bool bReduit(const CTupleValeursTCD& path, const PathOrder& order);
  const CEnsembleTuplesTCD& Collapsed() const { return collapsed_; }
  const CEnsembleTuplesTCD& Expanded() const { return expanded_; }

  bool HasMarks() const { return !marked_.empty(); }
  void bMarque(const CTupleValeursTCD& path, const PathOrder& order) { marked_.Insere(path, order); }
  // Whether the path lies at or under a marked one.
  bool bEstMarque(const CTupleValeursTCD& path, const PathOrder& order) const { return marked_.Covers(path, order); }
  void OublieMarques() { marked_.Vide(); }

  // See CEnsembleTuplesTCD::Rearrange.
  void Rearrange(std::span<const int> origins, const PathOrder& order);

 private:
  CEnsembleTuplesTCD collapsed_;
  CEnsembleTuplesTCD expanded_;
  CEnsembleTuplesTCD marked_;
  CXValeur value_;
};

}  // namespace kz
