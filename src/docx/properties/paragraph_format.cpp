#include "docx/properties/paragraph_format.h"

#include "docx/properties/own_properties.h"
#include "docx/properties/resolution.h"

namespace kz {
namespace {

using enum EProprieteParagrapheDocx;

// The properties that a getter reads.
const CElementDocxPPr& InForce(const IFormatParagrapheDocx& format, EProprieteParagrapheDocx property) {
  const CElementDocxPPr* found = WmlResolveProperty({property, *format.vpclGetElement()});
  return found ? *found : CElementDocxPPr::Empty();
}

bool OwnStates(const IFormatParagrapheDocx& format, EProprieteParagrapheDocx group) {
  const CElementDocxPPr* own = OwnParagraphProperties(*format.vpclGetElement());
  return own && own->HolderOf(group);
}

template <class... Values>
void SetOwn(const IFormatParagrapheDocx& format, void (CElementDocxPPr::*set)(Values...), Values... values) {
  if (CElementDocxPPr* own = OwnParagraphProperties(*format.vpclGetElement())) (own->*set)(values...);
}

template <class Value>
void SetOwnSpacing(const IFormatParagrapheDocx& format, void (CElementDocxPPr::*set)(Value), Value value) {
  CopyInheritedGroup(*format.vpclGetElement(), kSpacing);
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

int32_t IFormatParagrapheDocx::vnGetEspaceAvant() const { return InForce(*this, kSpacing).nGetEspaceAvant(); }

void IFormatParagrapheDocx::vSetEspaceAvant(int32_t space) {
  SetOwnSpacing(*this, &CElementDocxPPr::SetEspaceAvant, space);
}

int32_t IFormatParagrapheDocx::vnGetEspaceApres() const { return InForce(*this, kSpacing).nGetEspaceApres(); }

void IFormatParagrapheDocx::vSetEspaceApres(int32_t space) {
  SetOwnSpacing(*this, &CElementDocxPPr::SetEspaceApres, space);
}

bool IFormatParagrapheDocx::vbGetEspaceAvantAuto() const { return InForce(*this, kSpacing).bGetEspaceAvantAuto(); }

bool IFormatParagrapheDocx::vbGetEspaceApresAuto() const { return InForce(*this, kSpacing).bGetEspaceApresAuto(); }

LineRule IFormatParagrapheDocx::vnGetRegleInterligne() const { return InForce(*this, kSpacing).nGetRegleInterligne(); }

void IFormatParagrapheDocx::vSetRegleInterligne(LineRule rule) {
  SetOwnSpacing(*this, &CElementDocxPPr::SetRegleInterligne, rule);
}

int32_t IFormatParagrapheDocx::vnGetInterligne() const { return InForce(*this, kSpacing).nGetInterligne(); }

void IFormatParagrapheDocx::vSetInterligne(int32_t height) {
  SetOwnSpacing(*this, &CElementDocxPPr::SetInterligne, height);
}

float IFormatParagrapheDocx::vfGetInterligneMultiple() const {
  return InForce(*this, kSpacing).fGetInterligneMultiple();
}

void IFormatParagrapheDocx::vSetInterligneMultiple(float lines) {
  SetOwnSpacing(*this, &CElementDocxPPr::SetInterligneMultiple, lines);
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

IBordureDocx* IFormatParagrapheDocx::vpiGetBordure(BorderSide side) const {
  return InForce(*this, kBorders).piGetBordure(side);
}

IOmbrageDocx* IFormatParagrapheDocx::vpiGetOmbrage() const { return InForce(*this, kShading).piGetOmbrage(); }

bool IFormatParagrapheDocx::vbAUnRetrait() const { return OwnStates(*this, kLeftIndent); }

void IFormatParagrapheDocx::vSetAUnRetrait(bool stated) {
  SetOwn(*this, &CElementDocxPPr::SetStated, kLeftIndent, stated);
}

bool IFormatParagrapheDocx::vbAUnEspacement() const { return OwnStates(*this, kSpacing); }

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
  EnsureParagraphProperties(*vpclGetElement()).SetNumerotation(numbered, num_id, level);
}

}  // namespace kz
