#pragma once

#include <cstdint>

#include "docx/properties/border.h"
#include "docx/properties/numbering_reference.h"
#include "docx/properties/paragraph_enumerations.h"
#include "docx/properties/shading.h"
#include "docx/properties/tab_stops.h"

namespace kz {

class CCadre;

enum class EProprieteParagrapheDocx : uint32_t {
  kAny = 0,
  kOwnProperties = 1,
  kLeftIndent = 2,
  kRightIndent = 3,
  kFirstLineIndent = 4,
  kSpacing = 5,
  kAlignment = 6,
  kTabStops = 7,
  kBorders = 8,
  kShading = 9,
  kPageBreakBefore = 10,
  kNumbering = 11,
};

// framePr, spacing or ind: a property of several attributes.
using CProxyProprieteParagraphe = TypedElement<ETypeNoeudDocx::kParagraphProperty>;
// The table-style conditions that a paragraph, row or cell is formatted for. Kept as it came.
using CElementDocxCnfStyle = TypedElement<ETypeNoeudDocx::kCnfStyle>;

// The parts of the spacing, each inherited on its own: the space before with its automatic flag, the space after with
// its own, and the line spacing with its rule.
enum class SpacingPart : uint32_t { kBefore = 0, kAfter = 1, kLine = 2 };

// The paragraph formatting that one paragraph, style or list level states. The accessors are those of
// IFormatParagrapheDocx, for this element alone: a getter answers the default of a property that is not stated here.
class CElementDocxPPr final : public TypedElement<ETypeNoeudDocx::kPPr, CElementDocxConteneur> {
 public:
  // Properties that state nothing.
  static const CElementDocxPPr& Empty();

  bool bAPropriete(EProprieteParagrapheDocx property) const;
  // Whether the spacing here states that part. kSpacing only asks whether there is spacing at all.
  bool StatesSpacing(SpacingPart part) const;

  int32_t nGetRetraitGauche() const;
  void SetRetraitGauche(int32_t indent);
  int32_t nGetRetraitPremiereLigne() const;
  void SetRetraitPremiereLigne(int32_t indent);
  int32_t nGetRetraitDroit() const;
  void SetRetraitDroit(int32_t indent);

  int32_t nGetEspaceAvant() const;
  // An automatic space would override the length, so these turn it off.
  void SetEspaceAvant(int32_t space);
  int32_t nGetEspaceApres() const;
  void SetEspaceApres(int32_t space);
  bool bGetEspaceAvantAuto() const;
  bool bGetEspaceApresAuto() const;
  LineRule nGetRegleInterligne() const;
  void SetRegleInterligne(LineRule rule);
  int32_t nGetInterligne() const;
  void SetInterligne(int32_t height);
  float fGetInterligneMultiple() const;
  void SetInterligneMultiple(float lines);
  // Takes the line spacing and the rule that `source` states, as they are stored.
  void CopyLineSpacing(const CElementDocxPPr& source);
  // States that the space before or after is not automatic, for a space set here over one that is.
  void StateNotAutomatic(SpacingPart part);

  ParagraphAlignment nGetAlignement() const;
  void SetAlignement(ParagraphAlignment alignment);
  int32_t nGetNbTabulations() const;
  ITabulationDocx* piGetTabulation(int32_t index) const;
  IBordureDocx* piGetBordure(BorderSide side) const;
  void SetBorduresDepuisCadre(const CCadre* frame);
  IOmbrageDocx* piGetOmbrage() const;
  void SetOmbrage(bool present);
  bool bGetSautPageAvant() const;
  CElementDocxNumPr* piGetNumerotation() const { return LastChild<CElementDocxNumPr>(); }
  void SetNumerotation(bool numbered, int32_t num_id, int32_t level);

  // Makes kLeftIndent (for all indents), kSpacing or kAlignment stated, without values, or removes it.
  void SetStated(EProprieteParagrapheDocx group, bool stated);
  // The child that holds a property, or null.
  CElementDocx* HolderOf(EProprieteParagrapheDocx property) const;

  // The document defaults of a new document.
  void DefautNouveauDocument();

  ChildRules ChildSchema() const override;
  void vFinLecture(CLecteurXmlDocx&) override { SortChildren(); }
};

}  // namespace kz
