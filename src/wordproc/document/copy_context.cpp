/*
 * Turns a selection into a filter for copying a model. The constructor visits the positions to
 * note the touched paragraphs and the selected parts of each item, then walks the story for fields
 * that lie whole inside one stretch. The copy then asks for each element whether it may come
 * along, trims copied texts to their selected characters, and finally drops relationships that
 * nothing names any more. The sets are keyed by elements of the source, so that tree must not
 * change between construction and the end of the copy.
 */
#include "wordproc/document/copy_context.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "docx/document/document.h"
#include "docx/editing/part_operations.h"
#include "wordproc/text/pieces.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// The characters that lie in any of the parts.
CXChaine SelectedText(std::u16string_view text, std::vector<TextSpan> parts) {
  // Sorted by start, overlapping parts can be merged in one pass, with `taken` as the end of what
  // is already copied. For starts 0 and 2 with lengths 4 and 5, the first part gives characters 0
  // to 3, and the second gives only 4 to 6. A part inside an earlier one adds nothing.
  std::ranges::sort(parts, {}, &TextSpan::start);
  CXChaine selected;
  int taken = 0;
  for (const TextSpan& part : parts) {
    const int start = std::max(part.start, taken);
    taken = std::max(part.end(), taken);
    selected += text.substr(start, taken - start);
  }
  return selected;
}

// Elements that the model does not know may name relationships too.
void CollectRelationshipIds(const CNoeudDocx& node, std::unordered_set<std::string_view>& ids) {
  // The set holds views of the attribute values, so it is good only while those attributes stay as
  // they are.
  for (const auto& [name, value] : node.Attributes()) {
    if (NamesRelationship(name)) ids.insert(value);
  }
  for (const OwnedElement& child : node.Children()) CollectRelationshipIds(*child, ids);
}

}  // namespace

CContexteCopieDocx::CContexteCopieDocx(ISelection& selection, ParagraphIndex& source) : source_(source) {
  // This calls VisitPosition, which must have filled the stretches and paragraphs before the
  // fields are walked, since a field is judged against both.
  selection.ParcoursPourHote(this);
  const CNoeudDocx* content = source_.Story() ? source_.Story()->Content() : nullptr;
  std::vector<OpenField> open;
  if (content && !selected_.empty()) CollectWholeFields(*content, open);
}

bool CContexteCopieDocx::VisitPosition(IPositionCurseur& position) {
  const TextSpan span{position.nGetPosition(), position.nGetLongueur()};
  // A bare caret selects no stretch and no item, yet its paragraph is still noted below and so
  // enters the copy.
  if (span.length != 0) selected_.push_back(span.Normalized());
  for (const CMorceauPlage& piece : CollectPieces(source_, span)) {
    if (piece.paragraph) paragraphs_.insert(&piece.paragraph->Element());
    if (piece.item && span.length != 0) items_[&piece.item->Element()].push_back({piece.offset, piece.count});
  }
  return false;
}

// A field's marks and instructions without the rest of the field would leave it unbalanced in the copy, or bring in a
// value that nobody selected once the fields are refreshed: the code of any other field stays behind, and what was
// selected of its result is copied as plain text.
void CContexteCopieDocx::CollectWholeFields(const CNoeudDocx& node, std::vector<OpenField>& open) {
  for (const OwnedElement& child : node.Children()) {
    if (auto* mark = child->As<CElementDocxFldChar>()) {
      NoteFieldMark(*mark, open);
    } else if (child->vnGetType() == kInstrText && !open.empty()) {
      // Fields nest, so an instruction belongs to the innermost one that is open.
      open.back().code.push_back(child.get());
    }
    CollectWholeFields(*child, open);
  }
}

void CContexteCopieDocx::NoteFieldMark(CElementDocxFldChar& mark, std::vector<OpenField>& open) {
  switch (mark.Type()) {
    case FieldMarkType::kBegin: open.push_back({{&mark}, CopiedPosition(mark)}); return;
    case FieldMarkType::kSeparate:
      if (!open.empty()) open.back().code.push_back(&mark);
      return;
    case FieldMarkType::kEnd: {
      if (open.empty()) return;
      // An end mark closes the latest begin. One without a begin has been ignored above, and a
      // field that never ends stays in `open`, so its code is not kept.
      const OpenField field = std::move(open.back());
      open.pop_back();
      const std::optional<int> start = field.start, end = CopiedPosition(mark);
      // One stretch must hold both marks: for marks at 10 and 20, a stretch from 5 to 25 will do,
      // but stretches from 5 to 15 and from 15 to 25 will not.
      const auto holds = [&](TextSpan span) { return start && end && span.start <= *start && *end <= span.end(); };
      if (!std::ranges::any_of(selected_, holds)) return;
      field_code_.insert(field.code.begin(), field.code.end());
      field_code_.insert(&mark);
      return;
    }
    default: return;
  }
}

std::optional<int> CContexteCopieDocx::CopiedPosition(CElementDocx& mark) {
  const CElementDocx* paragraph = mark.Ancestor<CElementDocxP>();
  return paragraph && paragraphs_.contains(paragraph) ? source_.PositionOf(mark) : std::nullopt;
}

bool CContexteCopieDocx::bPeutCopierElement(CNoeudDocx*, CElementDocx& element) {
  const ETypeNoeudDocx type = element.vnGetType();
  // Outside a paragraph, a picture is the bullet of a list.
  return type == kTbl ? false : !element.Ancestor(kP) || IsKept(element);
}

bool CContexteCopieDocx::IsKept(CElementDocx& element) const {
  const auto any_child = [&](auto test) { return std::ranges::any_of(element.Children(), test); };
  switch (element.vnGetType()) {
    case kP: return paragraphs_.contains(&element);
    case kR:
      // Without any run, a paragraph that ends a section would be no more than its section break.
      return element.Ancestor<CElementDocxP>()->SectionBreak() ||
             any_child([&](const OwnedElement& child) { return child->vnGetType() != kRPr && IsKept(*child); });
    case kDrawing:
    case kPict:
    case kObject:
      // A picture or object without a selected item stays only if none of its direct children has
      // an interface.
      return HoldsSelectedItem(element) ||
             !any_child([](const OwnedElement& child) { return child->vpiGetInterface(); });
    case kFldChar:
    case kInstrText: return field_code_.contains(&element);
    default: return !element.vpiGetInterface() || HoldsSelectedItem(element);
  }
}

bool CContexteCopieDocx::HoldsSelectedItem(const CElementDocx& element) const {
  return items_.contains(&element) || std::ranges::any_of(element.Children(), [this](const OwnedElement& child) {
           return HoldsSelectedItem(*child);
         });
}

void CContexteCopieDocx::ElementCopie(CNoeudDocx*, CElementDocx& source, CElementDocx& copy) {
  auto* text = copy.As<CElementDocxT>();
  // Items are looked up by the source element, while the characters are cut in its copy, which
  // leaves the source untouched.
  if (const auto parts = items_.find(&source); text && parts != items_.end()) {
    text->SetCharacters(SelectedText(text->Text(), parts->second));
  }
}

void CContexteCopieDocx::FinCopie(CDocumentDocx&, CDocumentDocx& copy) {
  CPartieDocxRelationships* relationships = copy.MainPart() ? copy.MainPart()->Relations() : nullptr;
  if (!relationships) return;

  std::unordered_set<std::string_view> used;
  CollectRelationshipIds(*copy.MainPart(), used);
  for (CElementDocxRelationship* relationship : relationships->All()) {
    const std::string_view type = relationship->Type();
    const bool belongs_to_item = type.ends_with("relationships/image") || type.ends_with("relationships/hyperlink");
    // Other types stay even if no attribute names them, since parts such as the styles are found
    // by the type of their relationship. A link without a target part stays too.
    if (belongs_to_item && relationship->TargetPart() && !used.contains(relationship->Id())) relationship->Detach();
  }
}

}  // namespace kz
