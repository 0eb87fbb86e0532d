#include "wordproc/setters/character_setter.h"

#include <cmath>
#include <optional>
#include <utility>

#include "docx/codecs/units.h"
#include "docx/editing/paragraph_builder.h"
#include "docx/properties/own_properties.h"

namespace kz {
namespace {

using RunFormat = IFormatRunDocx;

template <class Type, class Argument>
struct CharacterProperty {
  using Value = Type;

  Value (RunFormat::*get)() const;
  void (RunFormat::*set)(Argument);
};
// Not every compiler deduces the arguments of an aggregate by itself.
template <class Type, class Argument>
CharacterProperty(Type (RunFormat::*)() const, void (RunFormat::*)(Argument)) -> CharacterProperty<Type, Argument>;

constexpr CharacterProperty kBold{&RunFormat::vbGetGras, &RunFormat::vSetGras};
constexpr CharacterProperty kFont{&RunFormat::vsGetPolice, &RunFormat::vSetPolice};
constexpr CharacterProperty kSize{&RunFormat::vdGetTaille, &RunFormat::vSetTaille};
constexpr CharacterProperty kItalic{&RunFormat::vbGetItalique, &RunFormat::vSetItalique};
constexpr CharacterProperty kColor{&RunFormat::vnGetCouleur, &RunFormat::vSetCouleur};
constexpr CharacterProperty kUnderline{&RunFormat::vnGetSoulignement, &RunFormat::vSetSoulignement};
constexpr CharacterProperty kUnderlineColor{&RunFormat::vnGetCouleurSoulignement, &RunFormat::vSetCouleurSoulignement};
constexpr CharacterProperty kHighlight{&RunFormat::vnGetSurlignage, &RunFormat::vSetSurlignage};
constexpr CharacterProperty kPosition{&RunFormat::vnGetPositionVerticale, &RunFormat::vSetPositionVerticale};
constexpr CharacterProperty kStrike{&RunFormat::vbGetBarre, &RunFormat::vSetBarre};

template <class Current, class Wanted>
bool IsInForce(const Current& current, const Wanted& wanted) {
  return current == wanted;
}

bool IsInForce(const CXChaine& current_font, const CXChaine& wanted) { return current_font.bEgaleSansEspaces(wanted); }

// A size is stored to the nearest half point. A size that is no number is never in force.
bool IsInForce(double current_size, double wanted) {
  return current_size == wanted || (!std::isnan(wanted) && current_size == RoundFontSize(wanted));
}

// A run stores no colour, no highlight and the automatic one each as one of the two.
bool IsInForce(Color current, Color wanted) {
  const auto is_none = [](Color color) { return color == kAutomaticColor || bCouleurAucune(color); };
  return current == wanted || (is_none(current) && is_none(wanted));
}

// The record of a change of run properties: the one that removes them when they are new, else a copy as they are
// stored. Writing the old value back would pin what was inherited, and lose a theme's font or colour.
Ref<IAnnulation> RecordOf(Ref<IAnnulation> creation, const CElementDocx& element) {
  return creation ? std::move(creation) : SaveRunProperties(element);
}

}  // namespace

template <class Property>
auto CModificateurFormatCaractere::ValeurCommune(const Property& property) const {
  const CVerrouDocument lock(document());
  std::optional<typename Property::Value> common;
  VisitFormats([&](const RunFormat& format) {
    const auto value = (format.*property.get)();
    common = !common || *common == value ? std::optional(value) : std::nullopt;
    return common.has_value();
  });
  return common;
}

template <class Property>
int32_t CModificateurFormatCaractere::ReadSwitch(const Property& property) const {
  if (const std::optional<bool> on = ValeurCommune(property)) return *on;
  return CanBeMixed() ? kMixed : 0;
}

template <class Property, class Value>
Ref<IAnnulation> CModificateurFormatCaractere::Write(const Property& property, const Value& value) {
  return ChangeFormats([&](RunFormat& format) { (format.*property.set)(value); },
                       [&](const RunFormat& format) { return IsInForce((format.*property.get)(), value); });
}

int32_t CModificateurFormatCaractere::vnGetGras() const { return ReadSwitch(kBold); }
Ref<IAnnulation> CModificateurFormatCaractere::vpiSetGras(int32_t on) { return Write(kBold, on); }

CXChaine CModificateurFormatCaractere::vGetPolice() const { return ValeurCommune(kFont).value_or(CXChaine()); }
Ref<IAnnulation> CModificateurFormatCaractere::vpiSetPolice(const CXChaine& name) { return Write(kFont, name); }

double CModificateurFormatCaractere::vdGetTaille() const { return ValeurCommune(kSize).value_or(0); }
Ref<IAnnulation> CModificateurFormatCaractere::vpiSetTaille(double points) { return Write(kSize, points); }

int32_t CModificateurFormatCaractere::vnGetItalique() const { return ReadSwitch(kItalic); }
Ref<IAnnulation> CModificateurFormatCaractere::vpiSetItalique(int32_t on) { return Write(kItalic, on); }

Color CModificateurFormatCaractere::vGetCouleur() const {
  return ValeurCommune(kColor).value_or(CanBeMixed() ? kAutomaticColor : kBlack);
}
Ref<IAnnulation> CModificateurFormatCaractere::vpiSetCouleur(Color color) { return Write(kColor, color); }

UnderlineStyle CModificateurFormatCaractere::vnGetSoulignement() const {
  return ValeurCommune(kUnderline).value_or(UnderlineStyle::kNone);
}
Ref<IAnnulation> CModificateurFormatCaractere::vpiSetSoulignement(UnderlineStyle style) {
  return Write(kUnderline, style);
}

Color CModificateurFormatCaractere::vGetCouleurSoulignement() const {
  return ValeurCommune(kUnderlineColor).value_or(kAutomaticColor);
}
Ref<IAnnulation> CModificateurFormatCaractere::vpiSetCouleurSoulignement(Color color) {
  return Write(kUnderlineColor, color);
}

Color CModificateurFormatCaractere::vGetSurlignage() const {
  return ValeurCommune(kHighlight).value_or(kAutomaticColor);
}
Ref<IAnnulation> CModificateurFormatCaractere::vpiSetSurlignage(Color color) { return Write(kHighlight, color); }

VerticalPosition CModificateurFormatCaractere::vnGetPositionVerticale() const {
  return ValeurCommune(kPosition).value_or(VerticalPosition::kBaseline);
}
Ref<IAnnulation> CModificateurFormatCaractere::vpiSetPositionVerticale(VerticalPosition position) {
  return Write(kPosition, position);
}

int32_t CModificateurFormatCaractere::vnGetBarre() const { return ReadSwitch(kStrike); }
Ref<IAnnulation> CModificateurFormatCaractere::vpiSetBarre(int32_t on) { return Write(kStrike, on); }

Ref<IAnnulation> CModificateurFormatCaractere::vpiAppliqueFormat(const IFormatRunDocx& source) {
  return ChangeFormats([&](RunFormat& format) { format.vCopieFormat(source); },
                       [&](const RunFormat& format) { return format.vbFormatEgal(source); });
}

void CModificateurFormatCaractere::ChangeRun(IContenuRunDocx& content, const CFoncteurFormat& write,
                                             CGroupeAnnulation& undo) {
  undo.Ajoute(RecordOf(EnsureRunProperties(content.Element()), content.Element()));
  write(*content.vpiGetFormatRun());
}

void CModificateurFormatCaractere::ChangeMark(IParagrapheDocx& paragraph, const CFoncteurFormat& write,
                                              CGroupeAnnulation& undo) {
  undo.Ajoute(RecordOf(paragraph.vpclGetConstructeur().pclAssureProprietesMarque(), paragraph.Element()));
  write(*paragraph.vpiGetFormatRun());
}

SetterLocator<CModificateurFormatCaractere> CModificateurFormatCaractereParagraphe::Locator() const {
  return LocatorOf<CModificateurFormatCaractereParagraphe, CModificateurFormatCaractere>();
}

void CModificateurFormatCaractereParagraphe::VisitFormats(const FormatTest& visit) const {
  if (CElementDocxP* paragraph = Target()) visit(*paragraph->vpiGetFormatRun());
}

Ref<IAnnulation> CModificateurFormatCaractereParagraphe::ChangeFormats(const CFoncteurFormat& write,
                                                                       const FormatTest& is_set) {
  CElementDocxP* paragraph = Target();
  if (!paragraph || is_set(*paragraph->vpiGetFormatRun())) return nullptr;
  auto undo = MakeRef<CGroupeAnnulation>();
  ChangeMark(*paragraph, write, *undo);
  return undo;
}

SetterLocator<CModificateurFormatCaractere> CModificateurFormatCaractereTexte::Locator() const {
  return LocatorOf<CModificateurFormatCaractereTexte, CModificateurFormatCaractere>();
}

void CModificateurFormatCaractereTexte::VisitFormats(const FormatTest& visit) const {
  if (CElementDocxContenuRun* content = Target()) visit(*content->vpiGetFormatRun());
}

Ref<IAnnulation> CModificateurFormatCaractereTexte::ChangeFormats(const CFoncteurFormat& write, const FormatTest&) {
  CElementDocxContenuRun* content = Target();
  if (!content) return nullptr;
  auto undo = MakeRef<CGroupeAnnulation>();
  ChangeRun(*content, write, *undo);
  return undo;
}

}  // namespace kz
