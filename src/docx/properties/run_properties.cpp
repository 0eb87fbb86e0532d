/*
 * Holds the properties element of a run: which children it may have, how each property maps to a
 * child and attribute, and which properties it states. Each constant of type ChildValue ties a
 * child's name to an attribute and its codec, and the getters and setters go through these. The
 * resolution of inherited formatting relies on bAPropriete and StatedProperties to decide whether
 * to stop at this element, so these two have to agree with each other. A getter called on an
 * element that does not state its property answers a default, as Empty does for every property.
 */
#include "docx/properties/run_properties.h"

#include <algorithm>
#include <iterator>

#include "docx/codecs/one_value.h"
#include "docx/package/package.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// The first four are the revision marks of a paragraph mark.
constexpr ChildRule kChildren[] = {
    {"ins"},
    {"del"},
    {"moveFrom"},
    {"moveTo"},
    {"rStyle", kValue},
    {"rFonts", kRunProperty},
    {"b", kValue},
    {"bCs", kValue},
    {"i", kValue},
    {"iCs", kValue},
    {"caps", kValue},
    {"smallCaps", kValue},
    {"strike", kValue},
    {"dstrike", kValue},
    {"outline", kValue},
    {"shadow", kValue},
    {"emboss", kValue},
    {"imprint", kValue},
    {"noProof", kValue},
    {"snapToGrid", kValue},
    {"vanish", kValue},
    {"webHidden", kValue},
    {"color", kRunProperty},
    {"spacing", kValue},
    {"w", kValue},
    {"kern", kValue},
    {"position", kValue},
    {"sz", kValue},
    {"szCs", kValue},
    {"highlight", kRunProperty},
    {"u", kRunProperty},
    {"effect", kRunProperty},
    {"bdr", kBorder},
    {"shd", kShd},
    {"fitText", kRunProperty},
    {"vertAlign", kRunProperty},
    {"rtl", kValue},
    {"cs", kValue},
    {"em", kRunProperty},
    {"lang", kRunProperty},
    {"eastAsianLayout", kRunProperty},
    {"specVanish", kValue},
    {"oMath", kValue},
    {"rPrChange"},
};

// The child that states each property, by code.
constexpr std::string_view kHolders[kRunPropertyCount] = {"",          "rFonts",    "sz",     "b",    "i",
                                                          "caps",      "smallCaps", "u",      "u",    "color",
                                                          "highlight", "vertAlign", "strike", "lang", "shd"};

// Used by sGetPolice only. LatinFontName answers an empty name instead, so that the search can go
// on to the styles before this default applies.
constexpr std::u16string_view kDefaultFont = u"Times New Roman";

constexpr ChildValue<NameListCodec<ThemeFont>> ThemeFontOf(std::string_view attribute) {
  return {"rFonts", {Wml(attribute), kThemeFontCodec}};
}
constexpr ChildValue kLatinFont{"rFonts", AttributeRule{Wml("ascii"), Utf8Codec{}}};
constexpr ChildValue kLatinThemeFont = ThemeFontOf("asciiTheme");
// Other readers take the font of Latin letters beyond ASCII, such as accented ones, from these.
constexpr ChildValue kOtherLatinFont{"rFonts", AttributeRule{Wml("hAnsi"), Utf8Codec{}}};
constexpr ChildValue kOtherLatinThemeFont = ThemeFontOf("hAnsiTheme");
constexpr ChildValue kComplexThemeFont = ThemeFontOf("cstheme");
// As some existing files spell it.
constexpr ChildValue kMisspeltComplexThemeFont = ThemeFontOf("csTheme");

// The attribute counts half-points, hence the doubling of a default given in points.
constexpr ChildValue kSize{"sz", kUnsignedHalfPointsVal, static_cast<uint32_t>(2 * kDefaultFontSize)};
constexpr ChildValue kComplexSize{"szCs", kUnsignedHalfPointsVal};
constexpr ChildValue kBold{"b", kOnOffVal};
constexpr ChildValue kItalic{"i", kOnOffVal};
constexpr ChildValue kCapitals{"caps", kOnOffVal};
constexpr ChildValue kSmallCapitals{"smallCaps", kOnOffVal};
constexpr ChildValue kStrike{"strike", kOnOffVal};
constexpr ChildValue kUnderline{"u", AttributeRule{Wml("val"), kUnderlineStyleCodec}};
// Shares its child with kUnderline, so an element that states one of the two counts as stating
// both.
constexpr ChildValue kUnderlineColor{"u", kLineColor.rgb, kAutomaticColor};
constexpr ChildValue kTextColor{"color", kValColor.rgb, kBlack};
constexpr ChildValue kHighlight{"highlight", AttributeRule{Wml("val"), kHighlightColorCodec}};
constexpr ChildValue kPosition{"vertAlign", AttributeRule{Wml("val"), kVerticalPositionCodec}};
constexpr ChildValue kLanguage{"lang", kTextVal};
constexpr ChildValue kEastAsianLanguage{"lang", AttributeRule{Wml("eastAsia"), Utf8Codec{}}};
constexpr ChildValue kComplexLanguage{"lang", AttributeRule{Wml("bidi"), Utf8Codec{}}};

// By HighlightColor.
constexpr Color kHighlightColors[] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0xFF00FF, 0x0000FF,
                                      0x00FFFF, 0xFFFFFF, 0x800000, 0x808000, 0x008000, 0x800080,
                                      0x000080, 0x008080, 0x808080, 0xC0C0C0, kNoColor};

// A lang that only speaks of East Asian or complex-script text leaves the language to the styles.
bool StatesLanguage(const CElementDocxRPr& properties) { return kLanguage.Find(&properties).has_value(); }

// A theme font can be named only through the package, its theme part and the font scheme. Where
// one of them is missing the name is empty, and the caller falls back.
CXChaine NameOfThemeFont(const PackageDocx* package, ThemeFont font) {
  const CPartieDocxTheme* theme = package ? package->RegisteredPart<CPartieDocxTheme>() : nullptr;
  const CElementDocxFontScheme* scheme = theme ? theme->pclGetFontScheme() : nullptr;
  return scheme ? scheme->pszGetPoliceTheme(font) : CXChaine();
}

// The theme font where the document's theme names a face for it, else the font named beside it; empty when neither.
CXChaine LatinFontName(const CElementDocxRPr& properties) {
  if (const std::optional<ThemeFont> of_theme = kLatinThemeFont.Find(&properties)) {
    CXChaine name = NameOfThemeFont(properties.Package(), *of_theme);
    if (!name.view().empty()) return name;
  }
  return CXChaine(kLatinFont.Find(&properties).value_or(""));
}

// An rFonts that only speaks of other scripts, or of a theme font that the theme cannot name, leaves the font to the
// styles.
bool StatesLatinFont(const CElementDocxRPr& properties) { return !LatinFontName(properties).view().empty(); }

}  // namespace

// Moves the value of the misspelt attribute to the correct one, so that csTheme="minorBidi"
// becomes cstheme="minorBidi". The class also serves other children, such as the colour and the
// underline, which the test of the name leaves alone. A correct attribute that is already there
// wins, and a value that cannot be read stays where it is.
void CProxyProprieteRun::vFinLecture(CLecteurXmlDocx&) {
  if (LocalName() != kComplexThemeFont.child || Has(kComplexThemeFont.attribute)) return;
  if (const auto font = Find(kMisspeltComplexThemeFont.attribute)) {
    Unset(kMisspeltComplexThemeFont.attribute);
    Set(kComplexThemeFont.attribute, *font);
  }
}

// One constant shared by all callers, built on first use. Its getters give the defaults: the
// default font, no underline, no shading.
const CElementDocxRPr& CElementDocxRPr::Empty() {
  static const CElementDocxRPr empty;
  return empty;
}

// The presence of the child is enough for most properties, whatever its value, so a run can turn
// off the bold of its style. The font and the language need a closer look, because their child may
// speak of other scripts only. kAny and codes past the last one answer true, which also keeps the
// index inside kHolders.
bool CElementDocxRPr::bAPropriete(EProprieteRunDocx property) const {
  if (property == EProprieteRunDocx::kAny || property > EProprieteRunDocx::kShading) return true;
  if (property == EProprieteRunDocx::kFont) return StatesLatinFont(*this);
  if (property == EProprieteRunDocx::kLanguage) return StatesLanguage(*this);
  return Child(kHolders[static_cast<size_t>(property)]) != nullptr;
}

// Gives the answers of bAPropriete for all codes in one pass over the children, rather than one
// search for each code.
std::bitset<kRunPropertyCount> CElementDocxRPr::StatedProperties() const {
  constexpr auto kFontCode = static_cast<size_t>(EProprieteRunDocx::kFont);
  std::bitset<kRunPropertyCount> stated;
  stated.set(static_cast<size_t>(EProprieteRunDocx::kAny));
  for (const OwnedElement& child : Children()) {
    // An element from another namespace can have the same local name as a property, and is created
    // as kUnknown.
    if (child->vnGetType() == kUnknown) continue;
    const std::string_view name = child->LocalName();
    // Starts after kAny, whose holder is empty and has no front character. There is no break after
    // a match, since the underline child sets two codes.
    for (size_t code = kFontCode; code < kRunPropertyCount; ++code) {
      if (name.starts_with(kHolders[code].front()) && name == kHolders[code]) stated.set(code);
    }
  }
  // The theme lookup is made only when an rFonts was seen, and can only clear the bit.
  if (stated[kFontCode]) stated[kFontCode] = StatesLatinFont(*this);
  constexpr auto kLanguageCode = static_cast<size_t>(EProprieteRunDocx::kLanguage);
  if (stated[kLanguageCode]) stated[kLanguageCode] = StatesLanguage(*this);
  return stated;
}

CXChaine CElementDocxRPr::sGetPolice() const {
  CXChaine name = LatinFontName(*this);
  return name.view().empty() ? CXChaine(kDefaultFont) : name;
}

// The theme attributes go first because LatinFontName prefers them: left in place, they would hide
// the new name. An empty name removes the Latin fonts altogether, which leaves the font to the
// styles. Fonts of East Asian and complex scripts are not touched.
void CElementDocxRPr::SetPolice(const CXChaine& name) {
  kLatinThemeFont.Unset(*this);
  kOtherLatinThemeFont.Unset(*this);
  if (name.view().empty()) {
    kLatinFont.Unset(*this);
    kOtherLatinFont.Unset(*this);
  } else {
    const std::string font = Utf16ToUtf8(name);
    kLatinFont.Set(*this, font);
    kOtherLatinFont.Set(*this, font);
  }
}

// Half-points to points: a stored 21 reads as 10.5.
double CElementDocxRPr::dGetTaille() const { return kSize.Get(this) * 0.5; }
// Writes sz only; the size for complex scripts, szCs, stays as it is.
void CElementDocxRPr::SetTaille(double points) { kSize.Set(*this, FontSizeToHalfPoints(points)); }

// Only b is read and written; bCs, its counterpart for complex scripts, is left alone. The same
// goes for i and iCs.
bool CElementDocxRPr::bGetGras() const { return kBold.Get(this); }
void CElementDocxRPr::SetGras(bool on) { kBold.Set(*this, on); }

bool CElementDocxRPr::bGetItalique() const { return kItalic.Get(this); }
void CElementDocxRPr::SetItalique(bool on) { kItalic.Set(*this, on); }

bool CElementDocxRPr::bGetMajuscules() const { return kCapitals.Get(this); }
void CElementDocxRPr::SetMajuscules(bool on) { kCapitals.Set(*this, on); }

bool CElementDocxRPr::bGetPetitesMajuscules() const { return kSmallCapitals.Get(this); }
void CElementDocxRPr::SetPetitesMajuscules(bool on) { kSmallCapitals.Set(*this, on); }

// Looks at the single strike only, so text with just a dstrike answers false.
bool CElementDocxRPr::bGetBarre() const { return kStrike.Get(this); }
void CElementDocxRPr::SetBarre(bool on) { kStrike.Set(*this, on); }

// An underline child that has a colour but no style also reads as kNone.
UnderlineStyle CElementDocxRPr::nGetSoulignement() const {
  return kUnderline.Find(this).value_or(UnderlineStyle::kNone);
}
void CElementDocxRPr::SetSoulignement(UnderlineStyle style) { kUnderline.Set(*this, style); }

Color CElementDocxRPr::nGetCouleurSoulignement() const { return kUnderlineColor.Get(this); }

void CElementDocxRPr::SetCouleurSoulignement(Color color) {
  // The next line dereferences the child, so it has to exist by then. It is made with kNone, so
  // that giving a colour does not by itself underline the text; ResolvedRunFormat stores the
  // inherited style beforehand.
  if (!kUnderline.In(this)) SetSoulignement(UnderlineStyle::kNone);
  Child<CProxyProprieteRun>(kUnderline.child)->SetColor(kLineColor, color);
}

Color CElementDocxRPr::nGetCouleur() const { return kTextColor.Get(this); }

// kUnsetColor takes the child away, after which the element no longer states a colour and the one
// from the styles applies again.
void CElementDocxRPr::SetCouleur(Color color) {
  // The element is not valid without a value.
  if (color == kUnsetColor) return RemoveChildren(kTextColor.child);
  EnsureChild<CProxyProprieteRun>(kTextColor.child).SetColor(kValColor, color);
}

// The enumerator is the index into the table, whose colours have blue in the high byte: kBlue, at
// 1, gives 0xFF0000. A missing highlight takes the last entry, kNoColor.
Color CElementDocxRPr::nGetSurlignage() const {
  return kHighlightColors[static_cast<size_t>(kHighlight.Find(this).value_or(HighlightColor::kNone))];
}

// The reverse of the getter: the position of the colour is the enumerator. 0x00FFFF is found at 6,
// which is kYellow, while 0x123456 is not in the table and becomes kNone. Only exact matches
// count; no nearest colour is sought.
void CElementDocxRPr::SetSurlignage(Color color) {
  const Color* found = std::ranges::find(kHighlightColors, color);
  const bool known = found != std::end(kHighlightColors);
  kHighlight.Set(*this, known ? static_cast<HighlightColor>(found - kHighlightColors) : HighlightColor::kNone);
}

VerticalPosition CElementDocxRPr::nGetPositionVerticale() const { return kPosition.Get(this); }
void CElementDocxRPr::SetPositionVerticale(VerticalPosition position) { kPosition.Set(*this, position); }

// Empty when lang names no language for Latin text, even if it names one for other scripts.
CXChaine CElementDocxRPr::sGetLangue() const { return CXChaine(kLanguage.Find(this).value_or("")); }

// The last shd counts if there are several; null if there is none.
IOmbrageDocx* CElementDocxRPr::piGetOmbrage() const { return LastChild<CElementDocxShd>(); }

ChildRules CElementDocxRPr::ChildSchema() const { return kChildren; }

// Starts from theme fonts without naming a face beside them, so sGetPolice falls back to
// kDefaultFont when the theme cannot name one. SetPolice must not be called after the loop, as it
// would remove the Latin theme fonts again.
void CElementDocxRPr::vInitialiseDefaut() {
  constexpr double kPoints = 11;
  for (const char* script : {"asciiTheme", "eastAsiaTheme", "hAnsiTheme"}) {
    ThemeFontOf(script).Set(*this, ThemeFont::kMinorHAnsi);
  }
  kComplexThemeFont.Set(*this, ThemeFont::kMinorBidi);
  SetTaille(kPoints);
  // Both sizes get the same 11 points, stored as 22 half-points.
  kComplexSize.Set(*this, FontSizeToHalfPoints(kPoints));
  kLanguage.Set(*this, "fr-FR");
  kEastAsianLanguage.Set(*this, "en-US");
  kComplexLanguage.Set(*this, "ar-SA");
}

// Only names in the WordprocessingML namespace get a typed element. Others become kUnknown, which
// StatedProperties skips, so a foreign element named b does not count as bold there.
OwnedElement CElementDocxRPr::vpclCreeEnfant(const QualifiedName& name) {
  return name.ns() == XmlNamespace::kWml ? TypedElement::vpclCreeEnfant(name) : CreateChild(kUnknown);
}

}  // namespace kz
