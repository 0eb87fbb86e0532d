/*
 * Keeps the attributes of lines and cells in one vector sorted by kind, path and number, and saves
 * them together with the expanded and collapsed paths of each element. Lookups and setters share
 * one binary search; a setter creates the record that it does not find, while the getter answers
 * kNoAttribute. Line attributes are filed under number 0, and cell attributes under the cell kind
 * with their own number. Display states are saved by place in the element list, so loading needs a
 * list that matches the saved one.
 */
#include "pivot/definition/cell_store.h"

#include <algorithm>
#include <utility>

#include "pivot/api/engine.h"
#include "pivot/containers/object_block.h"
#include "pivot/containers/value_order.h"
#include "pivot/definition/position_paths.h"

namespace kz {
namespace {

// The records of the oldest version are keyed in another way, and are dropped.
constexpr uint32_t kOldestVersion = 20;
constexpr uint32_t kVersion = 21;
// Versions above the one written here are accepted, since the block's length lets the reader pass
// over fields added at the end.
constexpr uint32_t kNewestVersion = 120;
// Five fields of four bytes, for a record with an empty path: count, kind, number, line attribute
// and flags.
constexpr size_t kLeastRecordSize = 20;
// The kind and the count of a path without positions, four bytes each.
constexpr size_t kLeastPathSize = 8;

// Also tells whether the cell attribute is present in the saved record.
constexpr uint32_t kHasCellAttribute = 2;

constexpr uint32_t kExpandedPath = 0;
constexpr uint32_t kCollapsedPath = 1;

// The paths are counted in a first pass over the same walk.
void WriteDisplayState(CXBufferBinaire& buffer, const CElementAxeTCD& element) {
  uint32_t count = 0;
  element.ParcourtEtat([&](const CTupleValeursTCD&, bool) { ++count; });
  buffer.EcritU32(count);
  element.ParcourtEtat([&](const CTupleValeursTCD& path, bool collapsed) {
    path.Ecrit(buffer.EcritU32(collapsed ? kCollapsedPath : kExpandedPath).EcritU32(path.size()));
  });
}

bool ReadDisplayState(CXBufferBinaire& buffer, CElementAxeTCD& element, ElementSpan list) {
  element.SupprimeEtat();
  for (uint32_t left = ReadCount(buffer, kLeastPathSize); left > 0; --left) {
    const uint32_t kind = buffer.LitU32();
    CTupleValeursTCD path;
    // The count is read as the argument, before bLit takes the flags and values that follow it.
    if (!path.bLit(buffer, buffer.LitU32())) return false;
    // The state is rebuilt by replaying each path on the element. Any kind but 0 is taken as
    // collapsed.
    if (kind == kExpandedPath) {
      element.bDeveloppe(path, list);
    } else {
      bool state_empty = false;
      element.bReduit(path, list, state_empty);
    }
  }
  return !buffer.ReadFailed();
}

}  // namespace

int CStockCellulesTCD::nCompareCles(const CCleCelluleTCD& probe, const CCelluleStockTCD& record) {
  if (probe.kind != record.kind) return probe.kind < record.kind ? -1 : 1;
  // Runs to the end of the longer path, where the shorter one reads as empty: (A) equals (A,
  // empty) and comes before (A, B). Unlike in PathOrder, an empty position matches only another
  // empty one, so a total line and its details keep separate records.
  for (int position = 0; position < std::max(probe.path.size(), record.path.size()); ++position) {
    if (const int order = ComparePositions(probe.path[position], record.path[position], CompareValues)) return order;
  }
  return (probe.number > record.number) - (probe.number < record.number);
}

SearchResult CStockCellulesTCD::Search(const CCleCelluleTCD& probe) const {
  return SearchSorted(static_cast<int>(records_.size()), [&](int i) { return nCompareCles(probe, records_[i]); });
}

CStockCellulesTCD::CCelluleStockTCD& CStockCellulesTCD::pclTrouveOuCree(const CCleCelluleTCD& probe) {
  const auto [index, found] = Search(probe);
  // Inserting at the index that the search gives keeps the order. It may also move the records, so
  // the returned reference holds only until the next insertion.
  if (!found) records_.insert(records_.begin() + index, {probe.path, probe.kind, probe.number});
  return records_[index];
}

int32_t CStockCellulesTCD::nGetAttributLigne(const CTupleValeursTCD& line, AttributeKind kind) const {
  const auto [index, found] = Search({line, kind, 0});
  return found ? records_[index].line_attribute : kNoAttribute;
}

void CStockCellulesTCD::SetAttributLigne(const CTupleValeursTCD& line, AttributeKind kind, int32_t attribute) {
  pclTrouveOuCree({line, kind, 0}).line_attribute = attribute;
}

void CStockCellulesTCD::SetAttributCellule(const CTupleValeursTCD& path, int32_t number, int32_t attribute) {
  CCelluleStockTCD& record = pclTrouveOuCree({path, AttributeKind::kCell, number});
  record.flags |= kHasCellAttribute;
  record.cell_attribute = attribute;
}

void CStockCellulesTCD::ParcourtAttributsCellules(const IMoteurTCD& engine, ElementSpan list, INomsDimensions& names,
                                                  IRecepteurAttributs& receiver) const {
  // By index, since the receiver may set attributes.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (size_t index = 0; index < records_.size(); ++index) {
    const CCelluleStockTCD& record = records_[index];
    // Setting kNoAttribute on a cell keeps its record, which is passed over here.
    if (!(record.flags & kHasCellAttribute) || record.cell_attribute == kNoAttribute) continue;
    const Ref<ITcdPosition> position = engine.piNouvellePosition(&names);
    FillPosition(list, record.path, names, *position);
    // The record must not be used after this call, because an insertion by the receiver may move
    // the array.
    receiver.Receive(*position, record.number, record.cell_attribute);
  }
}

void CStockCellulesTCD::CCelluleStockTCD::Ecrit(CXBufferBinaire& buffer) const {
  path.Ecrit(buffer.EcritU32(path.size()).EcritU32(static_cast<uint32_t>(kind)));
  buffer.EcritU32(number).EcritU32(line_attribute).EcritU32(flags);
  if (flags & kHasCellAttribute) buffer.EcritU32(cell_attribute);
}

bool CStockCellulesTCD::CCelluleStockTCD::bLit(CXBufferBinaire& buffer) {
  // The kind lies between the count and the positions, so the count is held until the path is
  // read. The order of the fields must stay that of Ecrit.
  const uint32_t count = buffer.LitU32();
  kind = static_cast<AttributeKind>(ReadInt32(buffer));
  if (!path.bLit(buffer, count)) return false;
  number = ReadInt32(buffer);
  line_attribute = ReadInt32(buffer);
  flags = buffer.LitU32();
  if (flags & kHasCellAttribute) cell_attribute = ReadInt32(buffer);
  return !buffer.ReadFailed();
}

void CStockCellulesTCD::Ecrit(CXBufferBinaire& buffer, ElementSpan list) const {
  WriteObjectBlock(buffer, kVersion, [&] {
    buffer.EcritU32(static_cast<uint32_t>(records_.size()));
    for (const CCelluleStockTCD& record : records_) record.Ecrit(buffer);
    buffer.EcritU32(static_cast<uint32_t>(list.size()));
    for (const auto& element : list) WriteDisplayState(buffer, *element);
  });
}

bool CStockCellulesTCD::bLit(CXBufferBinaire& buffer, ElementSpan list) {
  Libere();
  const uint32_t version = buffer.LitU32();
  // Made right after the version is read, since the block is measured from the current position.
  BlockExtent block(buffer);
  if (version < kOldestVersion || version > kNewestVersion) return false;

  for (uint32_t left = ReadCount(buffer, kLeastRecordSize); left > 0; --left) {
    CCelluleStockTCD record;
    if (!record.bLit(buffer)) return false;
    // Records of the oldest version are still read, to reach the display states behind them. The
    // others are appended without sorting: they were saved in order, and Search relies on that.
    if (version > kOldestVersion) records_.push_back(std::move(record));
  }
  // The states carry no name of their element, so a different number of elements would shift them
  // onto the wrong ones.
  if (buffer.LitU32() != list.size() || buffer.ReadFailed()) return false;
  return std::ranges::all_of(list, [&](const auto& element) { return ReadDisplayState(buffer, *element, list); }) &&
         block.StreamEndBlock();
}

}  // namespace kz
