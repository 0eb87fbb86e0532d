/*
 * Reads and writes where a floating picture lies along one axis: an origin in an attribute, and
 * one child that is either a named alignment or an offset in EMU. The free functions do the
 * reading for typed positions and for those kept as unknown elements, and the class methods call
 * them. Writing is for typed positions only; SetOffset turns whatever value is there into an
 * offset.
 */
#include "docx/pictures/position.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <string>

#include "docx/codecs/name_list.h"
#include "docx/codecs/units.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr std::string_view kAlignName = "align";
constexpr std::string_view kOffsetName = "posOffset";
// Both names share one node type per axis, which lets SetOffset rename an align to a posOffset in
// place.
constexpr ChildRule kHorizontalChildren[] = {{kAlignName, kPositionValueH}, {kOffsetName, kPositionValueH}};
constexpr ChildRule kVerticalChildren[] = {{kAlignName, kPositionValueV}, {kOffsetName, kPositionValueV}};

// The order follows the enum, as the place of a name is its code: "column" stands at 2, like
// HorizontalOrigin::kColumn.
constexpr std::string_view kHorizontalOriginNames[] = {"margin",     "page",        "column",       "character",
                                                       "leftMargin", "rightMargin", "insideMargin", "outsideMargin"};
constexpr std::string_view kVerticalOriginNames[] = {"margin",    "page",         "paragraph",    "line",
                                                     "topMargin", "bottomMargin", "insideMargin", "outsideMargin"};
constexpr AttributeRule kHorizontalOrigin{Unprefixed("relativeFrom"),
                                          NameListCodec(HorizontalOrigin::kMargin, kHorizontalOriginNames)};
constexpr AttributeRule kVerticalOrigin{Unprefixed("relativeFrom"),
                                        NameListCodec(VerticalOrigin::kMargin, kVerticalOriginNames)};

// An alignment is a token: the white space of an indented file around it is not part of the name.
std::string_view TokenOf(std::string_view text) {
  constexpr std::string_view kXmlSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kXmlSpace);
  if (first == text.npos) return {};
  // For a line break, two spaces, "center" and a line break, first is 3 and the last character is
  // at 8, which gives length 6.
  return text.substr(first, text.find_last_not_of(kXmlSpace) - first + 1);
}

// Asks for the name because a position kept as read has the type kUnknown, whichever axis it is
// for.
bool IsHorizontal(const CElementDocx& position) { return position.LocalName() == "positionH"; }

// The last align or posOffset. A position of the model holds its own kind of value; one kept as it was read holds
// unknown elements of those names.
const TextElement* ValueOf(const CElementDocx& position) {
  const bool known = position.vnGetType() != kUnknown;
  for (const OwnedElement& child : std::views::reverse(position.Children())) {
    // Skips children of the other kind: unknown ones in a typed position, typed ones in an unknown
    // position.
    if (known != (child->vnGetType() != kUnknown)) continue;
    if (child->LocalName() == kAlignName || child->LocalName() == kOffsetName)
      return static_cast<TextElement*>(child.get());
  }
  return nullptr;
}

}  // namespace

PictureAlignment CElementDocxPosition::Alignment() const { return AlignmentOf(*this); }
int32_t CElementDocxPosition::Offset() const { return OffsetOf(*this); }

void CElementDocxPosition::SetOffset(int32_t offset) {
  using Limits = std::numeric_limits<int32_t>;
  // Both axes store their origin in relativeFrom, so this test serves a positionV as well. The
  // alignment that the defaults write is replaced below.
  if (!Has(kHorizontalOrigin)) vInitialiseDefaut();
  // A position has one value, so an extension that gave another goes.
  Enfants().SupprimeInconnus();
  TextElement& value = EnsureValue();
  value.Rename(kOffsetName);
  // A micrometre is 36 EMU, so 25400 becomes 914400. An offset of 60000000 would give 2160000000,
  // beyond 32 bits, and is stored as 2147483647, which OffsetOf can still parse.
  value.SetText(std::to_string(std::clamp<int64_t>(MicrometresToEmu(offset), Limits::min(), Limits::max())));
}

ChildRules CElementDocxPosition::ChildSchema() const {
  return IsHorizontal() ? kHorizontalChildren : kVerticalChildren;
}

void CElementDocxPosition::vInitialiseDefaut() {
  if (IsHorizontal()) {
    Set(kHorizontalOrigin, HorizontalOrigin::kMargin);
  } else {
    Set(kVerticalOrigin, VerticalOrigin::kMargin);
  }
  EnsureValue().SetText(AlignmentCodec().NameOf(PictureAlignment::kStart));
}

TextElement* CElementDocxPosition::Value() const {
  return static_cast<TextElement*>(LastChild(IsHorizontal() ? kPositionValueH : kPositionValueV));
}

TextElement& CElementDocxPosition::EnsureValue() {
  TextElement* value = Value();
  // A new value starts as an align; SetOffset renames it afterwards.
  return value ? *value : AppendChild<TextElement>(kAlignName);
}

const NameListCodec<PictureAlignment>& CElementDocxPosition::AlignmentCodec() const {
  return IsHorizontal() ? kHorizontalAlignmentCodec : kVerticalAlignmentCodec;
}

HorizontalOrigin CElementDocxPositionH::Origin() const { return HorizontalOriginOf(*this); }
VerticalOrigin CElementDocxPositionV::Origin() const { return VerticalOriginOf(*this); }

HorizontalOrigin HorizontalOriginOf(const CElementDocx& position) { return position.Get(kHorizontalOrigin); }
VerticalOrigin VerticalOriginOf(const CElementDocx& position) { return position.Get(kVerticalOrigin); }

PictureAlignment AlignmentOf(const CElementDocx& position) {
  const TextElement* value = ValueOf(position);
  // A missing value reads as left or top, and so does an alignment name that the codec does not
  // know.
  if (!value) return PictureAlignment::kStart;
  if (value->LocalName() == kOffsetName) return PictureAlignment::kOffset;
  const auto& codec = IsHorizontal(position) ? kHorizontalAlignmentCodec : kVerticalAlignmentCodec;
  return codec.Parse(TokenOf(value->Text())).value_or(PictureAlignment::kStart);
}

int32_t OffsetOf(const CElementDocx& position) {
  // Also guarantees that ValueOf is not null below, since kOffset is answered only when a
  // posOffset was found. Text that is not a number counts as 0.
  if (AlignmentOf(position) != PictureAlignment::kOffset) return 0;
  return EmuToMicrometres(IntegerCodec<int32_t>().Parse(ValueOf(position)->Text()).value_or(0));
}

}  // namespace kz
