#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "docx/codecs/enumerations.h"
#include "docx/codecs/hexadecimal.h"
#include "docx/codecs/measure.h"
#include "docx/codecs/number_formats.h"
#include "docx/codecs/on_off.h"
#include "docx/tree/element.h"

namespace kz {

// An element that stands for one value, such as <w:sz w:val="24"/>. Its owner reaches it through a ChildValue.
class CElementDocxValeur final : public TypedElement<ETypeNoeudDocx::kValue> {
 public:
  void vFinLecture(CLecteurXmlDocx& reader) override;
};

// One attribute of one child of an element. To the three that read, the owner may be null.
//
//   constexpr ChildValue kSpan{"gridSpan", kIntegerVal, 1};
//   kSpan.Set(cell, kSpan.Get(&cell) + 1);
template <class Codec>
struct ChildValue {
  using Value = typename Codec::Value;

  std::string_view child;
  // Its fallback is what a child reads as that lacks the attribute, or has one that is not understood.
  AttributeRule<Codec> attribute;
  // What the absence of the child reads as.
  typename Codec::Fallback absent{};

  CElementDocx* In(const CNoeudDocx* owner) const { return owner ? owner->Child(child) : nullptr; }
  Value Get(const CNoeudDocx* owner) const {
    const CElementDocx* element = In(owner);
    return element ? element->Get(attribute) : Value(absent);
  }
  // Nothing unless the attribute is there and understood. Where the child is repeated, the last that has it answers.
  std::optional<Value> Find(const CNoeudDocx* owner) const {
    std::optional<Value> value;
    ForEachIn(owner, [&](const CElementDocx& element) {
      if (auto stated = element.Find(attribute)) value = std::move(stated);
    });
    return value;
  }
  // Creates the child, at its place in the owner's schema, when there is none.
  void Set(CNoeudDocx& owner, const Value& value) const { owner.EnsureChild(child).Set(attribute, value); }
  // Removes the attribute, and leaves the child.
  void Unset(CNoeudDocx& owner) const {
    ForEachIn(&owner, [&](CElementDocx& element) { element.Unset(attribute); });
  }

 private:
  template <class Action>
  void ForEachIn(const CNoeudDocx* owner, Action action) const {
    if (!owner) return;
    for (const OwnedElement& element : owner->Children()) {
      if (element->vnGetType() != ETypeNoeudDocx::kUnknown && element->LocalName() == child) action(*element);
    }
  }
};

template <class Codec, class... Absent>
ChildValue(std::string_view, AttributeRule<Codec>, Absent...) -> ChildValue<Codec>;

// The kinds of value. An on/off element without one is on, and a merge without one continues.
inline constexpr AttributeRule kTextVal{Wml("val"), Utf8Codec{}};
inline constexpr AttributeRule kWideTextVal{Wml("val"), Utf16Codec{}};
inline constexpr AttributeRule kOnOffVal{Wml("val"), OnOffCodec{}, true};
inline constexpr AttributeRule kIntegerVal{Wml("val"), IntegerCodec<int32_t>{}};
inline constexpr AttributeRule kTwipsVal{Wml("val"), TwipsCodec{}};
inline constexpr AttributeRule kUnsignedTwipsVal{Wml("val"), UnsignedTwipsCodec{}};
inline constexpr AttributeRule kHalfPointsVal{Wml("val"), HalfPointsCodec{}};
inline constexpr AttributeRule kUnsignedHalfPointsVal{Wml("val"), UnsignedHalfPointsCodec{}};
inline constexpr AttributeRule kHexadecimalVal{Wml("val"), HexadecimalCodec<uint16_t>{}};
inline constexpr AttributeRule kLongHexadecimalVal{Wml("val"), LongHexadecimalCodec{}};
inline constexpr AttributeRule kJustificationVal{Wml("val"), kJustificationCodec};
inline constexpr AttributeRule kTextDirectionVal{Wml("val"), kTextDirectionCodec};
inline constexpr AttributeRule kTextAlignmentVal{Wml("val"), kTextAlignmentCodec, TextAlignment::kAuto};
inline constexpr AttributeRule kTextboxTightWrapVal{Wml("val"), kTextboxTightWrapCodec};
inline constexpr AttributeRule kTableOverlapVal{Wml("val"), kTableOverlapCodec, TableOverlap::kOverlap};
inline constexpr AttributeRule kTableLayoutType{Wml("type"), kTableLayoutCodec, TableLayout::kAutofit};
inline constexpr AttributeRule kCellMergeVal{Wml("val"), kCellMergeCodec, CellMerge::kContinue};
inline constexpr AttributeRule kCellAlignmentVal{Wml("val"), kCellAlignmentCodec};
inline constexpr AttributeRule kNumberFormatVal{Wml("val"), kNumberFormatCodec};
inline constexpr AttributeRule kLevelSuffixVal{Wml("val"), kLevelSuffixCodec};

}  // namespace kz
