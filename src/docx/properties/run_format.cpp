/*
 * Reads and writes the format of an element through two different routes. A getter walks the chain
 * of styles to the first properties element that states the property and reads the value there,
 * while a setter touches only the element's own properties. A value set on the element therefore
 * hides the inherited one, and the next getter call sees it because nothing is cached. Copying and
 * comparing are built on these same getters and setters, through one shared list of properties;
 * Values gathers the sources in a single walk instead.
 */
#include "docx/properties/run_format.h"

#include "docx/properties/own_properties.h"
#include "docx/properties/resolution.h"

namespace kz {
namespace {

using enum EProprieteRunDocx;

// When no element of the chain states the property, the value is read from the shared empty
// element, so the defaults live in the getters of CElementDocxRPr and are not repeated here.
const CElementDocxRPr& OrEmpty(const CElementDocxRPr* properties) {
  return properties ? *properties : CElementDocxRPr::Empty();
}

// The properties that a getter reads.
const CElementDocxRPr& InForce(const IFormatRunDocx& format, EProprieteRunDocx property) {
  return OrEmpty(WmlResolveRunProperty({property, *format.vpclGetElement()}));
}

// Null while the element has no properties of its own, which callers have to check.
CElementDocxRPr* Own(const IFormatRunDocx& format) { return OwnRunProperties(*format.vpclGetElement()); }

// Value is deduced from the setter alone; std::type_identity_t keeps the last argument out of the
// deduction, so it converts to the parameter type of the setter.
template <class Value>
void SetOwn(const IFormatRunDocx& format, void (CElementDocxRPr::*set)(Value), std::type_identity_t<Value> value) {
  if (CElementDocxRPr* own = Own(format)) (own->*set)(value);
}

// Calls `action` with the getter and setter of each property that is copied and compared, until it answers false.
template <class Action>
bool ForEachCopiedProperty(Action action) {
  using F = IFormatRunDocx;
  // The underline has to come before its colour, since both live in one element. Suppose a style
  // gives a single red underline and the source has a double red one. Setting the style first
  // creates an own underline without the red, so the colour then differs and is written too. The
  // other way round, the colours would compare equal, be skipped, and the red would be lost. The
  // language and the shading are absent because the interface has no setter for them.
  return action(&F::vsGetPolice, &F::vSetPolice) && action(&F::vdGetTaille, &F::vSetTaille) &&
         action(&F::vbGetGras, &F::vSetGras) && action(&F::vbGetItalique, &F::vSetItalique) &&
         action(&F::vbGetMajuscules, &F::vSetMajuscules) &&
         action(&F::vbGetPetitesMajuscules, &F::vSetPetitesMajuscules) &&
         action(&F::vnGetSoulignement, &F::vSetSoulignement) &&
         action(&F::vnGetCouleurSoulignement, &F::vSetCouleurSoulignement) &&
         action(&F::vnGetCouleur, &F::vSetCouleur) && action(&F::vnGetSurlignage, &F::vSetSurlignage) &&
         action(&F::vnGetPositionVerticale, &F::vSetPositionVerticale) && action(&F::vbGetBarre, &F::vSetBarre);
}

}  // namespace

// Works for any format, at the cost of one virtual call for each value.
RunValues IFormatRunDocx::Values() const {
  return {
      .font = vsGetPolice(),
      .size = vdGetTaille(),
      .bold = vbGetGras(),
      .italic = vbGetItalique(),
      .capitals = vbGetMajuscules(),
      .small_capitals = vbGetPetitesMajuscules(),
      .underline = vnGetSoulignement(),
      .underline_color = vnGetCouleurSoulignement(),
      .color = vnGetCouleur(),
      .highlight = vnGetSurlignage(),
      .vertical_position = vnGetPositionVerticale(),
      .strike = vbGetBarre(),
      .language = vsGetLangue(),
      .shading = vpiGetOmbrage(),
  };
}

// Has to answer what the separate getters answer: a property added to RunValues needs its line
// both here and in the base version.
RunValues ResolvedRunFormat::Values() const {
  const auto sources = ResolveAllRunProperties(*vpclGetElement());
  // The return type auto& matters: plain auto would copy a whole properties element for each
  // value.
  const auto source = [&](EProprieteRunDocx property) -> auto& {
    return OrEmpty(sources[static_cast<size_t>(property)]);
  };
  return {
      .font = source(kFont).sGetPolice(),
      .size = source(kSize).dGetTaille(),
      .bold = source(kBold).bGetGras(),
      .italic = source(kItalic).bGetItalique(),
      .capitals = source(kCapitals).bGetMajuscules(),
      .small_capitals = source(kSmallCapitals).bGetPetitesMajuscules(),
      .underline = source(kUnderline).nGetSoulignement(),
      .underline_color = source(kUnderlineColor).nGetCouleurSoulignement(),
      .color = source(kColor).nGetCouleur(),
      .highlight = source(kHighlight).nGetSurlignage(),
      .vertical_position = source(kVerticalPosition).nGetPositionVerticale(),
      .strike = source(kStrike).bGetBarre(),
      .language = source(kLanguage).sGetLangue(),
      .shading = source(kShading).piGetOmbrage(),
  };
}

CXChaine ResolvedRunFormat::vsGetPolice() const { return InForce(*this, kFont).sGetPolice(); }
void ResolvedRunFormat::vSetPolice(const CXChaine& name) { SetOwn(*this, &CElementDocxRPr::SetPolice, name); }

double ResolvedRunFormat::vdGetTaille() const { return InForce(*this, kSize).dGetTaille(); }
void ResolvedRunFormat::vSetTaille(double points) { SetOwn(*this, &CElementDocxRPr::SetTaille, points); }

bool ResolvedRunFormat::vbGetGras() const { return InForce(*this, kBold).bGetGras(); }
void ResolvedRunFormat::vSetGras(bool on) { SetOwn(*this, &CElementDocxRPr::SetGras, on); }

bool ResolvedRunFormat::vbGetItalique() const { return InForce(*this, kItalic).bGetItalique(); }
void ResolvedRunFormat::vSetItalique(bool on) { SetOwn(*this, &CElementDocxRPr::SetItalique, on); }

bool ResolvedRunFormat::vbGetMajuscules() const { return InForce(*this, kCapitals).bGetMajuscules(); }
void ResolvedRunFormat::vSetMajuscules(bool on) { SetOwn(*this, &CElementDocxRPr::SetMajuscules, on); }

bool ResolvedRunFormat::vbGetPetitesMajuscules() const {
  return InForce(*this, kSmallCapitals).bGetPetitesMajuscules();
}
void ResolvedRunFormat::vSetPetitesMajuscules(bool on) { SetOwn(*this, &CElementDocxRPr::SetPetitesMajuscules, on); }

UnderlineStyle ResolvedRunFormat::vnGetSoulignement() const { return InForce(*this, kUnderline).nGetSoulignement(); }
void ResolvedRunFormat::vSetSoulignement(UnderlineStyle style) {
  SetOwn(*this, &CElementDocxRPr::SetSoulignement, style);
}

Color ResolvedRunFormat::vnGetCouleurSoulignement() const {
  return InForce(*this, kUnderlineColor).nGetCouleurSoulignement();
}

// One element holds both the underline and its colour, so writing the colour alone would hide an
// inherited underline. With a double underline from a style and none on the run, the run first
// gets its own double underline, then the colour.
void ResolvedRunFormat::vSetCouleurSoulignement(Color color) {
  CElementDocxRPr* own = Own(*this);
  if (!own) return;
  if (!own->bAPropriete(kUnderline)) own->SetSoulignement(vnGetSoulignement());
  own->SetCouleurSoulignement(color);
}

Color ResolvedRunFormat::vnGetCouleur() const { return InForce(*this, kColor).nGetCouleur(); }
void ResolvedRunFormat::vSetCouleur(Color color) { SetOwn(*this, &CElementDocxRPr::SetCouleur, color); }

Color ResolvedRunFormat::vnGetSurlignage() const { return InForce(*this, kHighlight).nGetSurlignage(); }
void ResolvedRunFormat::vSetSurlignage(Color color) { SetOwn(*this, &CElementDocxRPr::SetSurlignage, color); }

VerticalPosition ResolvedRunFormat::vnGetPositionVerticale() const {
  return InForce(*this, kVerticalPosition).nGetPositionVerticale();
}
void ResolvedRunFormat::vSetPositionVerticale(VerticalPosition position) {
  SetOwn(*this, &CElementDocxRPr::SetPositionVerticale, position);
}

bool ResolvedRunFormat::vbGetBarre() const { return InForce(*this, kStrike).bGetBarre(); }
void ResolvedRunFormat::vSetBarre(bool on) { SetOwn(*this, &CElementDocxRPr::SetBarre, on); }

CXChaine ResolvedRunFormat::vsGetLangue() const { return InForce(*this, kLanguage).sGetLangue(); }

const IOmbrageDocx* ResolvedRunFormat::vpiGetOmbrage() const { return InForce(*this, kShading).piGetOmbrage(); }

void ResolvedRunFormat::vCopieFormat(const IFormatRunDocx& source) {
  ForEachCopiedProperty([&](auto get, auto set) {
    // The comparison is with the value in force, so a value that a style already gives is not
    // written and keeps following that style. The lambda answers true each time so that the walk
    // goes through the whole list.
    if (const auto value = (source.*get)(); value != (this->*get)()) (this->*set)(value);
    return true;
  });
}

bool ResolvedRunFormat::vbFormatEgal(const IFormatRunDocx& other) const {
  const auto same = [&](auto get, auto) { return (this->*get)() == (other.*get)(); };
  // The walk stops at the first property that differs. The language takes no part in the
  // comparison.
  if (!Own(*this) || !ForEachCopiedProperty(same)) return false;

  const IOmbrageDocx* shading = vpiGetOmbrage();
  const IOmbrageDocx* other_shading = other.vpiGetOmbrage();
  // Two shadings are compared by content. Otherwise the pointers decide: both null is equal, one
  // null is not.
  return shading && other_shading ? shading->vbEgal(*other_shading) : shading == other_shading;
}

}  // namespace kz
