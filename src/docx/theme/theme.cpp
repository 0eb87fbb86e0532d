/*
 * Maps the theme tree to typed elements and finds the typeface that a theme names for a ThemeFont.
 * The ChildSchema methods return the tables of child names and types, level by level from the part
 * to the font collections. A lookup starts at the part with pclGetFontScheme, and
 * pszGetPoliceTheme then follows kFacePlaces to a collection and a face in it.
 */
#include "docx/theme/theme.h"

#include "docx/theme/default_theme.h"
#include "docx/tree/xml_reader.h"
#include "foundation/errors/error.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr ChildRule kThemeChildren[] = {{"themeElements", kThemeElements}};
constexpr ChildRule kThemeElementsChildren[] = {
    {"clrScheme", kClrScheme}, {"fontScheme", kFontScheme}, {"fmtScheme", kFmtScheme}, {"extLst", kExtLst}};
constexpr ChildRule kFontSchemeChildren[] = {{"majorFont", kMajorFont}, {"minorFont", kMinorFont}, {"extLst", kExtLst}};
constexpr ChildRule kCollectionChildren[] = {
    {"latin", kLatin}, {"ea", kEa}, {"cs", kCs}, {"font", kFont}, {"extLst", kExtLst}};

constexpr AttributeRule kTypeface{Unprefixed("typeface"), Utf16Codec{}};

struct FacePlace {
  ThemeFont font;
  ETypeNoeudDocx collection;
  ETypeNoeudDocx face;
};

// ASCII and HAnsi share the latin face. kNone has no row, so a lookup of it gives an empty string.
constexpr FacePlace kFacePlaces[] = {
    {ThemeFont::kMajorEastAsia, kMajorFont, kEa}, {ThemeFont::kMajorBidi, kMajorFont, kCs},
    {ThemeFont::kMajorAscii, kMajorFont, kLatin}, {ThemeFont::kMajorHAnsi, kMajorFont, kLatin},
    {ThemeFont::kMinorEastAsia, kMinorFont, kEa}, {ThemeFont::kMinorBidi, kMinorFont, kCs},
    {ThemeFont::kMinorAscii, kMinorFont, kLatin}, {ThemeFont::kMinorHAnsi, kMinorFont, kLatin},
};

}  // namespace

CXChaine CElementDocxPoliceTheme::Typeface() const { return Get(kTypeface); }

ChildRules CElementDocxCollectionPolices::ChildSchema() const { return kCollectionChildren; }
ChildRules CElementDocxFontScheme::ChildSchema() const { return kFontSchemeChildren; }
ChildRules CElementDocxThemeElements::ChildSchema() const { return kThemeElementsChildren; }
ChildRules CPartieDocxTheme::ChildSchema() const { return kThemeChildren; }

// For kMinorBidi this takes the last minorFont and, in it, the first cs.
CXChaine CElementDocxFontScheme::pszGetPoliceTheme(ThemeFont font) const {
  for (const FacePlace& place : kFacePlaces) {
    if (place.font != font) continue;
    const CElementDocx* collection = LastChild(place.collection);
    // The faces come first, before dozens of fonts for single scripts.
    const CElementDocx* face = collection ? collection->FirstChild(place.face) : nullptr;
    // The cast holds because the rows name only latin, ea and cs, whose classes derive from
    // CElementDocxPoliceTheme. A row with another type of face would break it.
    if (face) return static_cast<const CElementDocxPoliceTheme*>(face)->Typeface();
  }
  return {};
}

// Null when the part has no themeElements or that element has no fontScheme.
CElementDocxFontScheme* CPartieDocxTheme::pclGetFontScheme() const {
  const CElementDocx* elements = FirstChild(kThemeElements);
  return elements ? elements->LastChild<CElementDocxFontScheme>() : nullptr;
}

void CPartieDocxTheme::vInitialiseDefaut() {
  CXError ignored;
  ElementBudget budget;
  CLecteurXmlDocx(*this, ignored, budget).Read(gszThemeParDefaut);
}

}  // namespace kz
