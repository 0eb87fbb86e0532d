#pragma once

#include <cstdint>

#include "docx/package/part.h"
#include "foundation/text/string.h"

namespace kz {

// A typeface of the theme: the major ones are for headings, the minor ones for body text.
enum class ThemeFont : uint32_t {
  kNone = 0,
  kMajorEastAsia = 1,
  kMajorBidi = 2,
  kMajorAscii = 3,
  kMajorHAnsi = 4,
  kMinorEastAsia = 5,
  kMinorBidi = 6,
  kMinorAscii = 7,
  kMinorHAnsi = 8,
};

// A typeface of a font collection, for one script or all of a kind.
class CElementDocxPoliceTheme : public CElementDocx {
 public:
  using CElementDocx::CElementDocx;
  CXChaine Typeface() const;
};

using CElementDocxLatin = TypedElement<ETypeNoeudDocx::kLatin, CElementDocxPoliceTheme>;
using CElementDocxEa = TypedElement<ETypeNoeudDocx::kEa, CElementDocxPoliceTheme>;
using CElementDocxCs = TypedElement<ETypeNoeudDocx::kCs, CElementDocxPoliceTheme>;
using CElementDocxFont = TypedElement<ETypeNoeudDocx::kFont, CElementDocxPoliceTheme>;

// Kept for other readers of the file.
using CElementDocxClrScheme = TypedElement<ETypeNoeudDocx::kClrScheme, CElementDocxConteneur>;
using CElementDocxFmtScheme = TypedElement<ETypeNoeudDocx::kFmtScheme, CElementDocxConteneur>;
using CElementDocxExtLst = TypedElement<ETypeNoeudDocx::kExtLst, CElementDocxConteneur>;

// majorFont or minorFont: a typeface for each script.
class CElementDocxCollectionPolices : public CElementDocx {
 public:
  using CElementDocx::CElementDocx;
  ChildRules ChildSchema() const override;
};

using CElementDocxMajorFont = TypedElement<ETypeNoeudDocx::kMajorFont, CElementDocxCollectionPolices>;
using CElementDocxMinorFont = TypedElement<ETypeNoeudDocx::kMinorFont, CElementDocxCollectionPolices>;

class CElementDocxFontScheme final : public TypedElement<ETypeNoeudDocx::kFontScheme> {
 public:
  // Empty when the scheme does not name that typeface.
  CXChaine pszGetPoliceTheme(ThemeFont font) const;

  ChildRules ChildSchema() const override;
};

class CElementDocxThemeElements final : public TypedElement<ETypeNoeudDocx::kThemeElements> {
 public:
  ChildRules ChildSchema() const override;
};

// Only the typefaces of a theme are used. Its colours and formats are kept for other readers of the file.
class CPartieDocxTheme final : public TypedPart<ETypeNoeudDocx::kThemePart> {
 public:
  using TypedPart::TypedPart;

  CElementDocxFontScheme* pclGetFontScheme() const;

  ChildRules ChildSchema() const override;
  // Takes the built-in theme.
  void vInitialiseDefaut() override;
};

}  // namespace kz
