/*
 * Translates the formatting stated in one pPr to and from its XML children and attributes. The
 * constants at the top say where each value sits and how it is spelled, and the methods combine
 * them with the conversion between micrometres and twips. Inheritance is left to the callers,
 * which ask bAPropriete or StatesSpacing first, as a getter answers a default for what is absent.
 * Where several attributes express one quantity, a setter also removes or turns off those that
 * would compete.
 */
#include "docx/properties/paragraph_properties.h"

#include <cstdlib>

#include "component/types/frame.h"
#include "docx/codecs/one_value.h"
#include "docx/codecs/sides.h"
#include "docx/properties/paragraph_borders.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;
using Property = EProprieteParagrapheDocx;

// Follows the sequence of the WordprocessingML schema, so a new entry goes in its place there, not
// at the end.
constexpr ChildRule kChildren[] = {
    {"pStyle", kValue},
    {"keepNext", kValue},
    {"keepLines", kValue},
    {"pageBreakBefore", kValue},
    {"framePr", kParagraphProperty},
    {"widowControl", kValue},
    {"numPr", kNumPr},
    {"suppressLineNumbers", kValue},
    {"pBdr", kPBdr},
    {"shd", kShd},
    {"tabs", kTabs},
    {"suppressAutoHyphens", kValue},
    {"kinsoku", kValue},
    {"wordWrap", kValue},
    {"overflowPunct", kValue},
    {"topLinePunct", kValue},
    {"autoSpaceDE", kValue},
    {"autoSpaceDN", kValue},
    {"bidi", kValue},
    {"adjustRightInd", kValue},
    {"snapToGrid", kValue},
    {"spacing", kParagraphProperty},
    {"ind", kParagraphProperty},
    {"contextualSpacing", kValue},
    {"mirrorIndents", kValue},
    {"suppressOverlap", kValue},
    {"jc", kValue},
    {"textDirection", kValue},
    {"textAlignment", kValue},
    {"textboxTightWrap", kValue},
    {"outlineLvl", kValue},
    {"divId", kValue},
    {"cnfStyle", kCnfStyle},
    {"rPr", kRPr},
    {"sectPr", kSectPr},
    {"pPrChange"},
};

// The child that states each property, by code.
constexpr std::string_view kHolders[] = {
    "", "", "ind", "ind", "ind", "spacing", "jc", "tabs", "pBdr", "shd", "pageBreakBefore", "numPr"};

// A length in twips, and the same length in characters or lines. Only the first is read here. Other readers of the file
// prefer the second, so that goes when the length is set.
class Length {
 public:
  constexpr Length(std::string_view child, std::string_view in_twips, std::string_view relative)
      : twips_{child, {Wml(in_twips), {}}}, relative_{child, {Wml(relative), {}}} {}

  std::optional<int32_t> Find(const CElementDocxPPr& properties) const { return twips_.Find(&properties); }
  // A relative value alone counts too: with only beforeLines, the search for the space before ends
  // here, and the length reads as 0.
  bool IsStated(const CElementDocxPPr& properties) const {
    return twips_.Find(&properties) || relative_.Find(&properties);
  }
  void Set(CElementDocxPPr& properties, int32_t twips) const {
    twips_.Set(properties, twips);
    relative_.Unset(properties);
  }
  void Unset(CElementDocxPPr& properties) const {
    twips_.Unset(properties);
    relative_.Unset(properties);
  }

 private:
  ChildValue<TwipsCodec> twips_;
  ChildValue<Utf8Codec> relative_;
};

// An indent that has another name in Strict packages.
struct SideIndent {
  Length transitional;
  Length strict;

  // Tries both names whatever the package, and the transitional one wins.
  std::optional<int32_t> Find(const CElementDocxPPr& properties) const {
    const std::optional<int32_t> twips = transitional.Find(properties);
    return twips ? twips : strict.Find(properties);
  }
  // The other name must go: in a strict part, an old left would hide the new start from Find.
  void Set(CElementDocxPPr& properties, int32_t twips) const {
    const bool is_strict = IsInStrictPart(properties);
    (is_strict ? strict : transitional).Set(properties, twips);
    (is_strict ? transitional : strict).Unset(properties);
  }
};

constexpr SideIndent kLeftIndent{{"ind", "left", "leftChars"}, {"ind", "start", "startChars"}};
constexpr SideIndent kRightIndent{{"ind", "right", "rightChars"}, {"ind", "end", "endChars"}};
constexpr Length kHanging{"ind", "hanging", "hangingChars"};
constexpr Length kFirstLine{"ind", "firstLine", "firstLineChars"};
constexpr Length kSpaceBefore{"spacing", "before", "beforeLines"};
constexpr Length kSpaceAfter{"spacing", "after", "afterLines"};
constexpr ChildValue kAutomaticBefore{"spacing", AttributeRule{Wml("beforeAutospacing"), OnOffCodec{}}};
constexpr ChildValue kAutomaticAfter{"spacing", AttributeRule{Wml("afterAutospacing"), OnOffCodec{}}};
// In twips, or in parts of a line under the automatic rule.
constexpr ChildValue kLine{"spacing", AttributeRule{Wml("line"), TwipsCodec{}}};
constexpr int32_t kPartsPerLine = 240;
constexpr ChildValue kLineRule{"spacing", AttributeRule{Wml("lineRule"), kLineRuleCodec}};
constexpr ChildValue kJustification{"jc", kJustificationVal};
constexpr ChildValue kPageBreakBefore{"pageBreakBefore", kOnOffVal};
constexpr AttributeRule kIndexOfLevel{Wml("ilvl"), IntegerCodec<int32_t>{}};

// Left has no row because it is the fallback both ways: it is written for a value without a row,
// and read from a justification without one.
constexpr std::pair<ParagraphAlignment, Justification> kAlignments[] = {
    {ParagraphAlignment::kRight, Justification::kRight},
    {ParagraphAlignment::kCenter, Justification::kCenter},
    {ParagraphAlignment::kJustified, Justification::kBoth},
};

Justification JustificationOf(ParagraphAlignment wanted) {
  for (const auto& [alignment, justification] : kAlignments) {
    if (alignment == wanted) return justification;
  }
  return Justification::kLeft;
}

// Some old files mark a fixed height with a minus sign.
std::optional<int64_t> FindLine(const CElementDocxPPr& properties) {
  const std::optional<int32_t> line = kLine.Find(&properties);
  return line ? std::optional(std::abs(int64_t{*line})) : std::nullopt;
}

// A spacing marked with a minus sign keeps its mark when it is written again at the size it has.
void SetLine(CElementDocxPPr& properties, int32_t line) {
  // With -240 stored, writing 240 changes nothing, as that is what FindLine read; writing 300
  // stores a plain 300.
  const std::optional<int32_t> stored = kLine.Find(&properties);
  if (!stored || *stored >= 0 || -int64_t{*stored} != line) kLine.Set(properties, line);
}

int32_t InMicrometres(std::optional<int32_t> twips) { return TwipsToMicrometres(twips.value_or(0)); }

}  // namespace

const CElementDocxPPr& CElementDocxPPr::Empty() {
  static const CElementDocxPPr empty;
  return empty;
}

// An indent is looked up by its attribute, because ind holds all three and one that gives only the
// right must not end the search for the left. The other children count by their presence.
// Optionals are tested for having a value, not for its size, so a hanging of 0 is stated.
bool CElementDocxPPr::bAPropriete(Property property) const {
  switch (property) {
    case Property::kAny:
    case Property::kOwnProperties: return true;
    case Property::kLeftIndent: return kLeftIndent.Find(*this).has_value();
    case Property::kRightIndent: return kRightIndent.Find(*this).has_value();
    case Property::kFirstLineIndent: return kHanging.Find(*this) || kFirstLine.Find(*this);
    default: return property > Property::kNumbering || HolderOf(property);
  }
}

// A flag that is present but off counts as stated, which lets it hide an automatic space of the
// style.
bool CElementDocxPPr::StatesSpacing(SpacingPart part) const {
  switch (part) {
    case SpacingPart::kBefore: return kSpaceBefore.IsStated(*this) || kAutomaticBefore.Find(this);
    case SpacingPart::kAfter: return kSpaceAfter.IsStated(*this) || kAutomaticAfter.Find(this);
    case SpacingPart::kLine: return kLine.Find(this) || kLineRule.Find(this);
  }
  return false;
}

// The code is the row in kHolders, so the table must follow the enumeration: kTabStops is 7, and
// row 7 is tabs. Codes past kNumbering answer null instead of reading beyond it.
CElementDocx* CElementDocxPPr::HolderOf(Property property) const {
  return property <= Property::kNumbering ? Child(kHolders[static_cast<size_t>(property)]) : nullptr;
}

// The group indexes the table unchecked, so it must not exceed kNumbering. Clearing one indent
// code removes ind, and with it all three indents.
void CElementDocxPPr::SetStated(Property group, bool stated) {
  const std::string_view name = kHolders[static_cast<size_t>(group)];
  if (!stated) {
    RemoveChildren(name);
  } else if (group != Property::kAlignment) {
    EnsureChild(name);
  } else if (!Child(name)) {
    SetAlignement(ParagraphAlignment::kLeft);
  }
}

int32_t CElementDocxPPr::nGetRetraitGauche() const { return InMicrometres(kLeftIndent.Find(*this)); }
void CElementDocxPPr::SetRetraitGauche(int32_t indent) { kLeftIndent.Set(*this, MicrometresToTwips(indent)); }

int32_t CElementDocxPPr::nGetRetraitDroit() const { return InMicrometres(kRightIndent.Find(*this)); }
void CElementDocxPPr::SetRetraitDroit(int32_t indent) { kRightIndent.Set(*this, MicrometresToTwips(indent)); }

// A hanging indent other than 0 wins over a first line and comes out negative: hanging 360 gives
// -6350. It is widened before the minus sign, which the smallest int32_t would overflow.
int32_t CElementDocxPPr::nGetRetraitPremiereLigne() const {
  const int64_t hanging = kHanging.Find(*this).value_or(0);
  return hanging != 0 ? TwipsToMicrometres(-hanging) : InMicrometres(kFirstLine.Find(*this));
}

void CElementDocxPPr::SetRetraitPremiereLigne(int32_t indent) {
  const int32_t twips = MicrometresToTwips(indent);
  if (indent < 0) {
    kHanging.Set(*this, -twips);
    // Needed when a tiny indent comes to 0 twips: the getter then falls through to the first line,
    // where an old value would show.
    kFirstLine.Set(*this, 0);
  } else {
    // Other readers ignore the first line beside any hanging indent, even one of 0.
    kHanging.Unset(*this);
    kFirstLine.Set(*this, twips);
  }
}

int32_t CElementDocxPPr::nGetEspaceAvant() const { return InMicrometres(kSpaceBefore.Find(*this)); }

void CElementDocxPPr::SetEspaceAvant(int32_t space) {
  kSpaceBefore.Set(*this, MicrometresToTwips(space));
  // Turns off a flag of this element only; SetOwnSpacing sees to one that a style gives.
  if (kAutomaticBefore.Find(this).value_or(false)) kAutomaticBefore.Set(*this, false);
}

int32_t CElementDocxPPr::nGetEspaceApres() const { return InMicrometres(kSpaceAfter.Find(*this)); }

void CElementDocxPPr::SetEspaceApres(int32_t space) {
  kSpaceAfter.Set(*this, MicrometresToTwips(space));
  if (kAutomaticAfter.Find(this).value_or(false)) kAutomaticAfter.Set(*this, false);
}

bool CElementDocxPPr::bGetEspaceAvantAuto() const { return kAutomaticBefore.Find(this).value_or(false); }
bool CElementDocxPPr::bGetEspaceApresAuto() const { return kAutomaticAfter.Find(this).value_or(false); }

LineRule CElementDocxPPr::nGetRegleInterligne() const { return kLineRule.Find(this).value_or(LineRule::kAuto); }
void CElementDocxPPr::SetRegleInterligne(LineRule rule) { kLineRule.Set(*this, rule); }

// Converts the stored number as twips without a look at the rule: 240 under kAuto, one line, comes
// out as about 4233.
int32_t CElementDocxPPr::nGetInterligne() const { return TwipsToMicrometres(FindLine(*this).value_or(0)); }
void CElementDocxPPr::SetInterligne(int32_t height) { SetLine(*this, MicrometresToTwips(height)); }

// No stated line counts as 240 parts, which is 1.0. From 259 the answer is about 1.079, and
// SetInterligneMultiple rounds it back to 259.
float CElementDocxPPr::fGetInterligneMultiple() const {
  return static_cast<float>(FindLine(*this).value_or(kPartsPerLine)) / kPartsPerLine;
}

// Rounded, so that a spacing read and written again keeps its number of parts.
void CElementDocxPPr::SetInterligneMultiple(float lines) { SetLine(*this, RoundToInt32(lines * kPartsPerLine)); }

// Writes the flag even where there was none, since its absence would leave the inherited one in
// force for other readers.
void CElementDocxPPr::StateNotAutomatic(SpacingPart part) {
  if (part == SpacingPart::kBefore) kAutomaticBefore.Set(*this, false);
  if (part == SpacingPart::kAfter) kAutomaticAfter.Set(*this, false);
}

// A value that the source does not state is left as it is here, not removed, and a minus sign is
// copied along.
void CElementDocxPPr::CopyLineSpacing(const CElementDocxPPr& source) {
  if (const auto line = kLine.Find(&source)) kLine.Set(*this, *line);
  if (const auto rule = kLineRule.Find(&source)) kLineRule.Set(*this, *rule);
}

ParagraphAlignment CElementDocxPPr::nGetAlignement() const {
  const Justification stated = kJustification.Get(this);
  for (const auto& [alignment, justification] : kAlignments) {
    if (justification == stated) return alignment;
  }
  return ParagraphAlignment::kLeft;
}

void CElementDocxPPr::SetAlignement(ParagraphAlignment alignment) {
  kJustification.Set(*this, JustificationOf(alignment));
  RespellSide(*kJustification.In(this));
}

int32_t CElementDocxPPr::nGetNbTabulations() const {
  const auto* tabs = LastChild<CElementDocxTabs>();
  return tabs ? tabs->StopCount() : 0;
}

ITabulationDocx* CElementDocxPPr::piGetTabulation(int32_t index) const {
  const auto* tabs = LastChild<CElementDocxTabs>();
  return tabs ? tabs->Stop(index) : nullptr;
}

IBordureDocx* CElementDocxPPr::piGetBordure(BorderSide side) const {
  const auto* borders = LastChild<CElementDocxPBdr>();
  return borders ? borders->Border(side) : nullptr;
}

void CElementDocxPPr::SetBorduresDepuisCadre(const CCadre* frame) {
  if (!frame) return;
  // Created before any line is known, and it then hides the borders of the style as a whole. Sides
  // without a line keep what they had, as do between and bar.
  auto& borders = EnsureChild<CElementDocxPBdr>();
  borders.SetBorder(BorderSide::kLeft, frame->Border(CCadre::Side::kLeft));
  borders.SetBorder(BorderSide::kTop, frame->Border(CCadre::Side::kTop));
  borders.SetBorder(BorderSide::kRight, frame->Border(CCadre::Side::kRight));
  borders.SetBorder(BorderSide::kBottom, frame->Border(CCadre::Side::kBottom));
}

IOmbrageDocx* CElementDocxPPr::piGetOmbrage() const { return LastChild<CElementDocxShd>(); }

void CElementDocxPPr::SetOmbrage(bool present) {
  if (!present) {
    RemoveChildren("shd");
  } else if (!piGetOmbrage()) {
    EnsureChild("shd").vInitialiseDefaut();
  }
}

bool CElementDocxPPr::bGetSautPageAvant() const { return kPageBreakBefore.Get(this); }

void CElementDocxPPr::SetNumerotation(bool numbered, int32_t num_id, int32_t level) {
  if (numbered) {
    auto& reference = EnsureChild<CElementDocxNumPr>();
    // The list id goes in first because pclGetNiveau looks the level up through the reference. The
    // index written is the one that the level found carries. With no such level, control falls
    // through to the removal below, as if numbered were false.
    reference.SetNumId(num_id);
    if (const CElementDocx* found = reference.pclGetNiveau(level)) return reference.SetIlvl(found->Get(kIndexOfLevel));
  }
  RemoveChildren("numPr");
}

void CElementDocxPPr::DefautNouveauDocument() {
  // 160 twips are 8 points, and 259 parts are about 1.08 lines.
  kSpaceAfter.Set(*this, 160);
  kLine.Set(*this, 259);
  kLineRule.Set(*this, LineRule::kAuto);
}

ChildRules CElementDocxPPr::ChildSchema() const { return kChildren; }

}  // namespace kz
