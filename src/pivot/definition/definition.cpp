/*
 * Copies, compares, saves and loads a pivot definition made of three axes, a measure list and a
 * source text. Ecrit writes one versioned block holding the axes in column, row and page order,
 * then the measures, then the source, and bLit has to read them back in that order. Loading fills
 * local lists and touches the members only after the whole block has been read, so a failed load
 * leaves the definition as it was.
 */
#include "pivot/definition/definition.h"

#include <algorithm>
#include <utility>

#include "pivot/containers/object_block.h"
#include "pivot/measures/measure_layout.h"

namespace kz {
namespace {

// Blocks are written as 1900, and reading accepts 1900 to 1999: 1950 goes through the same code,
// 2000 is refused.
constexpr uint32_t kVersion = 1900;
constexpr uint32_t kNewestVersion = 1999;

// Indexed by axis number, so the order has to follow AxisRole.
constexpr std::array kCopyWithoutAxis{kCopyWithoutColumns, kCopyWithoutRows, kCopyWithoutPages};

// Each axis is saved with dimensions of its own. A page takes that of its first twin on the columns, else on the rows.
void ShareDimensions(ElementSpan pages, ElementSpan columns, ElementSpan rows) {
  for (const auto& page : pages) {
    const auto is_twin = [&](const auto& element) {
      return element->Dimension()->bEgalDescription(*page->Dimension());
    };
    for (const ElementSpan header : {columns, rows}) {
      if (const auto twin = std::ranges::find_if(header, is_twin); twin != header.end()) {
        // This does nothing when the twin's dimension has no such level or another date part
        // there, and the page then keeps its own.
        page->RemplaceDimension(*(*twin)->Dimension());
        break;
      }
    }
  }
}

}  // namespace

bool CDefinitionTCD::bAppliqueValeur(IElementAxeTCD& element, const CXValeur& value) {
  element.SupprimeEtat();
  element.pclGetElement()->FixeValeurEtat(value);
  return true;
}

bool CDefinitionTCD::bSupprimeEtatElement(IElementAxeTCD& element) {
  element.SupprimeEtat();
  return true;
}

// A flagged axis stays empty in the copy, while the measures and the source are always passed on.
// The cell attributes are not.
Ref<IDefinitionTCD> CDefinitionTCD::piCopie(uint32_t flags) const {
  const auto copy = MakeRef<CDefinitionTCD>();
  copy->source_ = source_;
  for (size_t axis = 0; axis < axes_.size(); ++axis) {
    if (!(flags & kCopyWithoutAxis[axis])) copy->axes_[axis]->SetElements(axes_[axis]->Elements());
  }
  copy->measures_->SetMeasures(measures_->Measures());
  return copy;
}

std::optional<AxisPlace> CDefinitionTCD::FindElement(const CElementAxeTCD& element) const {
  for (const AxisRole role : kAxisRoles) {
    const ElementList& elements = Axis(role).Elements();
    if (const int index = IndexOfElement(elements, element); index >= 0) {
      return AxisPlace{role, index, elements[index].get()};
    }
  }
  return std::nullopt;
}

bool CDefinitionTCD::HasSameShape(const CDefinitionTCD& other) const {
  const auto same_level = [](const auto& left, const auto& right) {
    return left->bEgalElements(*right, ElementMatch::kAnyDimension);
  };
  // Only the number of shown measures counts, not which they are. Axes of different lengths are
  // unequal, as are the same levels in another order.
  return nGetNbMesuresAffichees() == other.nGetNbMesuresAffichees() &&
         std::ranges::all_of(kAxisRoles, [&](AxisRole role) {
           return std::ranges::equal(Axis(role).Elements(), other.Axis(role).Elements(), same_level);
         });
}

void CDefinitionTCD::Sauve(CXTamponOctets& image) const {
  CXBufferBinaire buffer;
  Ecrit(buffer);
  buffer.CopyTo(image);
}

bool CDefinitionTCD::bCharge(const CXTamponOctets& image) {
  CXBufferBinaire buffer(image.Bytes());
  return bLit(buffer);
}

void CDefinitionTCD::Ecrit(CXBufferBinaire& buffer) const {
  WriteObjectBlock(buffer, kVersion, [&] {
    for (const auto& axis : axes_) WriteElementList(buffer, axis->Elements());
    MeasureLayout(measures_->Measures()).Ecrit(buffer);
    buffer.EcritTexte(source_);
  });
}

bool CDefinitionTCD::bLit(CXBufferBinaire& buffer) {
  const uint32_t version = buffer.LitU32();
  if (version < kVersion || version > kNewestVersion) return false;
  BlockExtent block(buffer);

  std::array<ElementList, kAxisRoles.size()> axes;
  MeasureList measures;
  CXTexte source;
  if (!std::ranges::all_of(axes, [&](ElementList& axis) { return ReadElementList(buffer, axis, WeekUpgrade::kOn); }) ||
      !ReadMeasureList(buffer, measures) || !buffer.bLitTexte(source) || !block.StreamEndBlock()) {
    return false;
  }

  const auto& [columns, rows, pages] = axes;
  // This has to come before the loop, which moves the lists away.
  ShareDimensions(pages, columns, rows);
  for (size_t axis = 0; axis < axes.size(); ++axis) axes_[axis]->SetElements(std::move(axes[axis]));
  measures_->SetMeasures(std::move(measures));
  source_ = source;
  return true;
}

}  // namespace kz
