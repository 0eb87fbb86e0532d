/*
 * Gives a paragraph's format in two directions: getters resolve the nearest properties that state
 * a value, among the paragraph, its list level and its styles, while setters write the paragraph's
 * own. Both end in the accessors of CElementDocxPPr, which know one element only. Nothing is
 * cached, so a getter called after a setter resolves again. The spacing setters look at what is in
 * force before they write, because an inherited flag or rule changes what the new number means.
 */
#include "docx/properties/paragraph_format.h"

#include "docx/properties/own_properties.h"
#include "docx/properties/resolution.h"

namespace kz {
namespace {

using enum EProprieteParagrapheDocx;

// The properties that a getter reads.
const CElementDocxPPr& InForce(const IFormatParagrapheDocx& format, EProprieteParagrapheDocx property) {
  // Null comes back when nothing states the property, or when a paragraph has left its list and so
  // lost its indents. The shared empty properties then stand in, and the accessor answers its
  // default, such as 0 for an indent.
  const CElementDocxPPr* found = WmlResolveProperty({property, *format.vpclGetElement()});
  return found ? *found : CElementDocxPPr::Empty();
}

// Asks for one part, since spacing is a single child with all three: a paragraph that states only
// the space before must not hide the space after that its style states.
const CElementDocxPPr& InForce(const IFormatParagrapheDocx& format, SpacingPart part) {
  const CElementDocxPPr* found = ResolveSpacing(part, *format.vpclGetElement());
  return found ? *found : CElementDocxPPr::Empty();
}

// Tests that the child is present, whatever it contains: an ind with only a right indent makes
// vbAUnRetrait true.
bool OwnStates(const IFormatParagrapheDocx& format, EProprieteParagrapheDocx group) {
  const CElementDocxPPr* own = OwnParagraphProperties(*format.vpclGetElement());
  return own && own->HolderOf(group);
}

// Values is deduced from the member pointer and from the arguments alike, so an argument must have
// the exact type of the parameter.
template <class... Values>
void SetOwn(const IFormatParagrapheDocx& format, void (CElementDocxPPr::*set)(Values...), Values... values) {
  if (CElementDocxPPr* own = OwnParagraphProperties(*format.vpclGetElement())) (own->*set)(values...);
}

// The space before, the space after and the line spacing are each read where they are stated, so a setter writes its
// own value only: the others stay inherited, and follow later changes of the style.
// An automatic space in force would override the length in other readers, which inherit the flag apart from it.
void SetOwnSpacing(const IFormatParagrapheDocx& format, SpacingPart part, void (CElementDocxPPr::*set)(int32_t),
                   int32_t space) {
  CElementDocxPPr* own = OwnParagraphProperties(*format.vpclGetElement());
  if (!own) return;
  // Read before the length is written: once the paragraph states this part, the search stops there
  // and no longer reaches the flag of the style.
  const CElementDocxPPr& in_force = InForce(format, part);
  const bool automatic = part == SpacingPart::kBefore ? in_force.bGetEspaceAvantAuto() : in_force.bGetEspaceApresAuto();
  (own->*set)(space);
  if (automatic) own->StateNotAutomatic(part);
}

// A line spacing is read with its rule, which gives its unit, so the one that is not written keeps the value in force.
template <class Value>
void SetOwnLineSpacing(const IFormatParagrapheDocx& format, void (CElementDocxPPr::*set)(Value), Value value) {
  // Example: a style states 360 parts, 1.5 lines, and the paragraph gets the rule kExact. The copy
  // first brings 360 and its rule here, then the rule is replaced, which leaves 360 twips. Without
  // the copy the paragraph would state a rule alone, and vnGetInterligne would answer 0.
  CElementDocxPPr* own = OwnParagraphProperties(*format.vpclGetElement());
  if (own && !own->StatesSpacing(SpacingPart::kLine)) own->CopyLineSpacing(InForce(format, SpacingPart::kLine));
  SetOwn(format, set, value);
}

}  // namespace

int32_t IFormatParagrapheDocx::vnGetRetraitGauche() const { return InForce(*this, kLeftIndent).nGetRetraitGauche(); }

void IFormatParagrapheDocx::vSetRetraitGauche(int32_t indent) {
  SetOwn(*this, &CElementDocxPPr::SetRetraitGauche, indent);
}

int32_t IFormatParagrapheDocx::vnGetRetraitPremiereLigne() const {
  return InForce(*this, kFirstLineIndent).nGetRetraitPremiereLigne();
}

void IFormatParagrapheDocx::vSetRetraitPremiereLigne(int32_t indent) {
  SetOwn(*this, &CElementDocxPPr::SetRetraitPremiereLigne, indent);
}

int32_t IFormatParagrapheDocx::vnGetRetraitDroit() const { return InForce(*this, kRightIndent).nGetRetraitDroit(); }

void IFormatParagrapheDocx::vSetRetraitDroit(int32_t indent) {
  SetOwn(*this, &CElementDocxPPr::SetRetraitDroit, indent);
}

int32_t IFormatParagrapheDocx::vnGetEspaceAvant() const {
  return InForce(*this, SpacingPart::kBefore).nGetEspaceAvant();
}

void IFormatParagrapheDocx::vSetEspaceAvant(int32_t space) {
  SetOwnSpacing(*this, SpacingPart::kBefore, &CElementDocxPPr::SetEspaceAvant, space);
}

int32_t IFormatParagrapheDocx::vnGetEspaceApres() const {
  return InForce(*this, SpacingPart::kAfter).nGetEspaceApres();
}

void IFormatParagrapheDocx::vSetEspaceApres(int32_t space) {
  SetOwnSpacing(*this, SpacingPart::kAfter, &CElementDocxPPr::SetEspaceApres, space);
}

bool IFormatParagrapheDocx::vbGetEspaceAvantAuto() const {
  return InForce(*this, SpacingPart::kBefore).bGetEspaceAvantAuto();
}

bool IFormatParagrapheDocx::vbGetEspaceApresAuto() const {
  return InForce(*this, SpacingPart::kAfter).bGetEspaceApresAuto();
}

LineRule IFormatParagrapheDocx::vnGetRegleInterligne() const {
  return InForce(*this, SpacingPart::kLine).nGetRegleInterligne();
}

void IFormatParagrapheDocx::vSetRegleInterligne(LineRule rule) {
  SetOwnLineSpacing(*this, &CElementDocxPPr::SetRegleInterligne, rule);
}

int32_t IFormatParagrapheDocx::vnGetInterligne() const { return InForce(*this, SpacingPart::kLine).nGetInterligne(); }

void IFormatParagrapheDocx::vSetInterligne(int32_t height) {
  SetOwnLineSpacing(*this, &CElementDocxPPr::SetInterligne, height);
}

float IFormatParagrapheDocx::vfGetInterligneMultiple() const {
  return InForce(*this, SpacingPart::kLine).fGetInterligneMultiple();
}

void IFormatParagrapheDocx::vSetInterligneMultiple(float lines) {
  SetOwnLineSpacing(*this, &CElementDocxPPr::SetInterligneMultiple, lines);
}

ParagraphAlignment IFormatParagrapheDocx::vnGetAlignement() const {
  return InForce(*this, kAlignment).nGetAlignement();
}

void IFormatParagrapheDocx::vSetAlignement(ParagraphAlignment alignment) {
  SetOwn(*this, &CElementDocxPPr::SetAlignement, alignment);
}

int32_t IFormatParagrapheDocx::vnGetNbTabulations() const { return InForce(*this, kTabStops).nGetNbTabulations(); }

ITabulationDocx* IFormatParagrapheDocx::vpiGetTabulation(int32_t index) const {
  return InForce(*this, kTabStops).piGetTabulation(index);
}

std::vector<const ITabulationDocx*> IFormatParagrapheDocx::TabStopsInForce() const {
  return ResolveTabStops(*vpclGetElement());
}

// Sides are not merged between elements: a paragraph whose own pBdr has only a top border answers
// null for the bottom, even if its style has one.
IBordureDocx* IFormatParagrapheDocx::vpiGetBordure(BorderSide side) const {
  return InForce(*this, kBorders).piGetBordure(side);
}

IOmbrageDocx* IFormatParagrapheDocx::vpiGetOmbrage() const { return InForce(*this, kShading).piGetOmbrage(); }

bool IFormatParagrapheDocx::vbAUnRetrait() const { return OwnStates(*this, kLeftIndent); }

void IFormatParagrapheDocx::vSetAUnRetrait(bool stated) {
  SetOwn(*this, &CElementDocxPPr::SetStated, kLeftIndent, stated);
}

bool IFormatParagrapheDocx::vbAUnEspacement() const { return OwnStates(*this, kSpacing); }

// Stating it adds an empty child, which states none of the three parts, so the getters still
// inherit them.
void IFormatParagrapheDocx::vSetAUnEspacement(bool stated) {
  SetOwn(*this, &CElementDocxPPr::SetStated, kSpacing, stated);
}

bool IFormatParagrapheDocx::vbAUnAlignement() const { return OwnStates(*this, kAlignment); }

void IFormatParagrapheDocx::vSetAUnAlignement(bool stated) {
  SetOwn(*this, &CElementDocxPPr::SetStated, kAlignment, stated);
}

bool IFormatParagrapheDocx::vbGetSautPageAvant() const { return InForce(*this, kPageBreakBefore).bGetSautPageAvant(); }

void IFormatParagrapheDocx::vSetBorduresDepuisCadre(const CCadre* frame) {
  SetOwn(*this, &CElementDocxPPr::SetBorduresDepuisCadre, frame);
}

bool IFormatParagrapheDocx::vbAUnOmbrage() const { return OwnStates(*this, kShading); }

void IFormatParagrapheDocx::vSetOmbrage(bool present) { SetOwn(*this, &CElementDocxPPr::SetOmbrage, present); }

INumerotationDocx* IFormatParagrapheDocx::vpiGetNumerotation() const {
  return InForce(*this, kNumbering).piGetNumerotation();
}

void IFormatParagrapheDocx::vSetNumerotation(bool numbered, int32_t num_id, int32_t level) {
  CElementDocxPPr& own = EnsureParagraphProperties(*vpclGetElement());
  own.SetNumerotation(numbered, num_id, level);
  // The list of the paragraph's style would still be in force: only a list id of 0 leaves it.
  const INumerotationDocx* inherited = numbered ? nullptr : vpiGetNumerotation();
  // The paragraph's own reference is gone by now, so what was found is inherited. With list 5 in
  // the style, an own reference to list 0 is written and found first from then on; with no list
  // there, nothing is written.
  if (inherited && inherited->vnGetNumId() > 0) own.EnsureChild<CElementDocxNumPr>().SetNumId(0);
}

}  // namespace kz
