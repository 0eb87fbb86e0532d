#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>

#include "docx/codecs/colors.h"
#include "docx/properties/run_enumerations.h"
#include "docx/properties/shading.h"
#include "foundation/text/string.h"

namespace kz {

enum class EProprieteRunDocx : uint32_t {
  kAny = 0,
  kFont = 1,
  kSize = 2,
  kBold = 3,
  kItalic = 4,
  kCapitals = 5,
  kSmallCapitals = 6,
  kUnderline = 7,
  kUnderlineColor = 8,
  kColor = 9,
  kHighlight = 10,
  kVerticalPosition = 11,
  kStrike = 12,
  kLanguage = 13,
  kShading = 14,
};

inline constexpr size_t kRunPropertyCount = static_cast<size_t>(EProprieteRunDocx::kShading) + 1;

// A child of rPr that has several attributes, such as rFonts, color or u.
class CProxyProprieteRun final : public TypedElement<ETypeNoeudDocx::kRunProperty, ColoredElement> {
 public:
  void vFinLecture(CLecteurXmlDocx& reader) override;
};

// The character formatting that one run, paragraph mark, style or list level states. The accessors are those of
// IFormatRunDocx, for this element alone: a getter answers the default of a property that is not stated here.
class CElementDocxRPr final : public TypedElement<ETypeNoeudDocx::kRPr, CElementDocxConteneur> {
 public:
  // Properties that state nothing.
  static const CElementDocxRPr& Empty();

  bool bAPropriete(EProprieteRunDocx property) const;
  // The same for all of them, by code, in one pass.
  std::bitset<kRunPropertyCount> StatedProperties() const;

  // The font for Latin text. A font of the theme goes before one that is named, so the setter drops it. The setter
  // names the font for the letters beyond ASCII as well.
  CXChaine sGetPolice() const;
  void SetPolice(const CXChaine& name);
  double dGetTaille() const;
  void SetTaille(double points);
  bool bGetGras() const;
  void SetGras(bool on);
  bool bGetItalique() const;
  void SetItalique(bool on);
  bool bGetMajuscules() const;
  void SetMajuscules(bool on);
  bool bGetPetitesMajuscules() const;
  void SetPetitesMajuscules(bool on);
  bool bGetBarre() const;
  void SetBarre(bool on);
  UnderlineStyle nGetSoulignement() const;
  void SetSoulignement(UnderlineStyle style);
  Color nGetCouleurSoulignement() const;
  void SetCouleurSoulignement(Color color);
  Color nGetCouleur() const;
  void SetCouleur(Color color);
  Color nGetSurlignage() const;
  void SetSurlignage(Color color);
  VerticalPosition nGetPositionVerticale() const;
  void SetPositionVerticale(VerticalPosition position);
  CXChaine sGetLangue() const;
  IOmbrageDocx* piGetOmbrage() const;

  ChildRules ChildSchema() const override;
  // The document defaults of a new document.
  void vInitialiseDefaut() override;
  // Extensions reuse names such as "shadow", so a child of another namespace stays unknown.
  OwnedElement vpclCreeEnfant(const QualifiedName& name) override;
  void vFinLecture(CLecteurXmlDocx&) override { SortChildren(); }
};

}  // namespace kz
