/*
 * Reads field marks and simple fields from their attributes, and walks the result of a simple
 * field for a visitor.
 */
#include "docx/text/fields.h"

#include "docx/codecs/name_list.h"
#include "docx/codecs/on_off.h"
#include "docx/text/paragraph.h"
#include "docx/text/run.h"

namespace kz {
namespace {

// These follow FieldMarkType from kBegin on: "separate", at index 1, stands for 1 + 1 = 2, which
// is kSeparate. Reordering one without the other changes how files are read and written.
constexpr std::string_view kMarkNames[] = {"begin", "separate", "end"};
// kNone has no name in the list; it is the default for a mark that does not state its type.
constexpr AttributeRule kMarkType{Wml("fldCharType"), NameListCodec(FieldMarkType::kBegin, kMarkNames),
                                  FieldMarkType::kNone};
constexpr AttributeRule kLocked{Wml("fldLock"), OnOffCodec{}, false};
constexpr AttributeRule kInstruction{Wml("instr"), Utf16Codec{}};

constexpr ChildRule kResultChildren[] = {{"r", ETypeNoeudDocx::kR}};

}  // namespace

bool CElementDocxFldChar::IsLocked() const { return Get(kLocked); }
IParagrapheDocx* CElementDocxFldChar::Paragraph() const { return ParagraphOf(*this); }
FieldMarkType CElementDocxFldChar::Type() const { return Get(kMarkType); }
void CElementDocxFldChar::SetType(FieldMarkType type) { Set(kMarkType, type); }

bool CElementDocxFldSimple::IsLocked() const { return Get(kLocked); }
IParagrapheDocx* CElementDocxFldSimple::Paragraph() const { return ParagraphOf(*this); }
CXChaine CElementDocxFldSimple::Instruction() const { return Get(kInstruction); }

WalkStep CElementDocxFldSimple::VisitContent(IVisiteurNoeudsDocx& visitor) {
  return VisitInlineContent(*this, visitor);
}

WalkStep CElementDocxFldSimple::vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) {
  // Only kEnter leads to the runs. With kNext they are passed over, and kStop goes back to the
  // caller.
  return EnterIfAsked(visitor.OnSimpleField(*this), *this, visitor);
}

ChildRules CElementDocxFldSimple::ChildSchema() const { return kResultChildren; }

}  // namespace kz
