/*
 * Gives typed access to what a style states about itself. Its id, type and default flag are
 * attributes of the element, while its name and base style are children that carry their text in
 * "val".
 */
#include "docx/styles/style.h"

#include "docx/codecs/one_value.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// The children typed kValue share one general type, so code tells them apart by name, as kName and
// kBasedOn do.
constexpr ChildRule kChildren[] = {
    {"name", kValue},
    {"aliases", kValue},
    {"basedOn", kValue},
    {"next", kValue},
    {"link", kValue},
    {"autoRedefine", kValue},
    {"hidden", kValue},
    {"uiPriority", kValue},
    {"semiHidden", kValue},
    {"unhideWhenUsed", kValue},
    {"qFormat", kValue},
    {"locked", kValue},
    {"personal", kValue},
    {"personalCompose", kValue},
    {"personalReply", kValue},
    {"rsid", kValue},
    {"pPr", kPPr},
    {"rPr", kRPr},
    {"tblPr", kTblPr},
    {"trPr", kTrPr},
    {"tcPr", kTcPr},
    {"tblStylePr"},
};

// Listed in the order of StyleType from kParagraph on, so "table", at index 2, is the value two
// after kParagraph.
constexpr std::string_view kTypeNames[] = {"paragraph", "character", "table", "numbering"};
constexpr AttributeRule kStyleType{Wml("type"), NameListCodec(StyleType::kParagraph, kTypeNames)};
constexpr AttributeRule kIsDefault{Wml("default"), OnOffCodec{}};
constexpr AttributeRule kId{Wml("styleId"), Utf8Codec{}};
constexpr ChildValue kName{"name", kTextVal};
constexpr ChildValue kBasedOn{"basedOn", kTextVal};

constexpr std::string_view kNormal = "Normal";

}  // namespace

std::string_view CElementDocxStyle::Id() const { return Get(kId); }
std::string_view CElementDocxStyle::BasedOn() const { return kBasedOn.Get(this); }
StyleType CElementDocxStyle::Type() const { return Get(kStyleType); }
bool CElementDocxStyle::IsDefault() const { return Get(kIsDefault); }

ChildRules CElementDocxStyle::ChildSchema() const { return kChildren; }

void CElementDocxStyle::vInitialiseDefaut() {
  Set(kStyleType, StyleType::kParagraph);
  // With this flag and the paragraph type, FindDefaultStyle(kParagraph) can find the style for
  // paragraphs that name none.
  Set(kIsDefault, true);
  Set(kId, kNormal);
  kName.Set(*this, kNormal);
  EnsureChild("qFormat").Set(kOnOffVal, true);
}

}  // namespace kz
