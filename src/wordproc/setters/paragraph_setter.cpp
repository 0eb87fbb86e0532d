/*
 * Reads and writes the layout of one paragraph: indents, spacing, alignment, borders and shading.
 * The plain values go through a table of ParagraphProperty constants, which pair a getter and a
 * setter with the child of pPr that stores them. A write reads the value in force, has
 * PrepareParagraphWrite record the stored state, and only then changes the paragraph. The setters
 * do not take the lock themselves, so the command that calls them must hold it.
 */
#include "wordproc/setters/paragraph_setter.h"

#include <functional>
#include <string_view>
#include <tuple>

#include "docx/codecs/units.h"
#include "docx/editing/paragraph_builder.h"
#include "docx/properties/own_properties.h"

namespace kz {
namespace {

using ParagraphFormat = IFormatParagrapheDocx;

// A shading keeps "no fill" as the automatic colour, whichever way it was said.
bool IsSameFill(Color stored, Color fill) {
  const auto is_none = [](Color color) { return color == kAutomaticColor || bCouleurAucune(color); };
  return stored == fill || (is_none(stored) && is_none(fill));
}

constexpr int32_t kThousandthsPerLine = 1000;

// Under the automatic rule a multiple of 1.5 reads as 1500. Under the other rules the stored
// length is answered as it is.
int32_t LineSpacingOf(const ParagraphFormat& format) {
  if (format.vnGetRegleInterligne() != LineRule::kAuto) return format.vnGetInterligne();
  return TruncateToInt32(double{format.vfGetInterligneMultiple()} * kThousandthsPerLine);
}

// The inverse of LineSpacingOf: 1500 becomes a multiple of 1.5 under the automatic rule, and a
// length otherwise. The rule is looked up at this moment, so a caller that changes both must write
// the rule first.
void SetLineSpacing(ParagraphFormat& format, int32_t spacing) {
  if (format.vnGetRegleInterligne() != LineRule::kAuto) return format.vSetInterligne(spacing);
  format.vSetInterligneMultiple(static_cast<float>(spacing) / kThousandthsPerLine);
}

template <class Get, class Set>
struct ParagraphProperty {
  // The child of pPr that stores it.
  std::string_view element;
  // These may be member functions of the format or free functions that take it, which is why they
  // are called through std::invoke.
  Get get;
  Set set;

  template <class Value>
  Ref<IAnnulation> Write(CElementDocxP* paragraph, Value value) const {
    // Leaving here, before the properties are prepared, keeps a needless write from giving the
    // paragraph properties of its own.
    if (!paragraph || std::invoke(get, *paragraph) == value) return nullptr;
    // The two automatic flags are compared along with the value, so a write that alters just one
    // of them still counts as a change.
    const auto read = [&] {
      return std::tuple{std::invoke(get, *paragraph), paragraph->vbGetEspaceAvantAuto(),
                        paragraph->vbGetEspaceApresAuto()};
    };
    const auto former = read();
    // The record has to be taken before the setter runs, or it would hold the new value.
    Ref<IAnnulation> undo = PrepareParagraphWrite(*paragraph, element);
    std::invoke(set, *paragraph, value);
    // Lengths are stored in twips and lines in 240ths, so another value can be the one in force there.
    if (undo && read() == former) {
      // A twip is about 17.6 micrometres, so lengths one micrometre apart often end up the same.
      // Undoing, rather than just answering null, also removes properties that were created for
      // this write alone.
      undo->Annule();
      return nullptr;
    }
    return undo;
  }
};
// Not every compiler deduces the arguments of an aggregate by itself.
template <class Get, class Set>
ParagraphProperty(std::string_view, Get, Set) -> ParagraphProperty<Get, Set>;

// The three indents share the child "ind", so the record taken for one of them covers the other
// two.
constexpr ParagraphProperty kLeftIndent{"ind", &ParagraphFormat::vnGetRetraitGauche,
                                        &ParagraphFormat::vSetRetraitGauche};
constexpr ParagraphProperty kFirstLine{"ind", &ParagraphFormat::vnGetRetraitPremiereLigne,
                                       &ParagraphFormat::vSetRetraitPremiereLigne};
constexpr ParagraphProperty kRightIndent{"ind", &ParagraphFormat::vnGetRetraitDroit,
                                         &ParagraphFormat::vSetRetraitDroit};
// Both spaces, the line rule and the line spacing live in the one child "spacing".
constexpr ParagraphProperty kSpaceBefore{"spacing", &ParagraphFormat::vnGetEspaceAvant,
                                         &ParagraphFormat::vSetEspaceAvant};
constexpr ParagraphProperty kSpaceAfter{"spacing", &ParagraphFormat::vnGetEspaceApres,
                                        &ParagraphFormat::vSetEspaceApres};
constexpr ParagraphProperty kLineRule{"spacing", &ParagraphFormat::vnGetRegleInterligne,
                                      &ParagraphFormat::vSetRegleInterligne};
// This one needs free functions, because the meaning of its number depends on the line rule.
constexpr ParagraphProperty kLineSpacing{"spacing", &LineSpacingOf, &SetLineSpacing};
constexpr ParagraphProperty kAlignment{"jc", &ParagraphFormat::vnGetAlignement, &ParagraphFormat::vSetAlignement};

IOmbrageDocx* ShadingOf(const ParagraphFormat& format) { return format.vpiGetOmbrage(); }

}  // namespace

Ref<IAnnulation> PrepareParagraphWrite(IParagrapheDocx& paragraph, std::string_view element) {
  // A record comes back when the properties had to be created. Undoing that removes them whole, so
  // no child needs saving. Otherwise the named child alone is saved.
  Ref<IAnnulation> creation = paragraph.vpclGetConstructeur().pclAssureProprietes();
  return creation ? creation : SaveParagraphProperties(paragraph.Element(), {element});
}

int32_t CModificateurFormat::vnGetRetraitGauche() const { return ReadTarget(kLeftIndent.get); }
Ref<IAnnulation> CModificateurFormat::vpiSetRetraitGauche(int32_t indent) {
  return kLeftIndent.Write(Target(), indent);
}

int32_t CModificateurFormat::vnGetRetraitPremiereLigne() const { return ReadTarget(kFirstLine.get); }
Ref<IAnnulation> CModificateurFormat::vpiSetRetraitPremiereLigne(int32_t indent) {
  return kFirstLine.Write(Target(), indent);
}

int32_t CModificateurFormat::vnGetRetraitDroit() const { return ReadTarget(kRightIndent.get); }
Ref<IAnnulation> CModificateurFormat::vpiSetRetraitDroit(int32_t indent) {
  return kRightIndent.Write(Target(), indent);
}

int32_t CModificateurFormat::vnGetEspaceAvant() const { return ReadTarget(kSpaceBefore.get); }
Ref<IAnnulation> CModificateurFormat::vpiSetEspaceAvant(int32_t space) {
  // Zero passes and is written. The indents have no such test, since they can be negative.
  return space < 0 ? nullptr : kSpaceBefore.Write(Target(), space);
}

int32_t CModificateurFormat::vnGetEspaceApres() const { return ReadTarget(kSpaceAfter.get); }
Ref<IAnnulation> CModificateurFormat::vpiSetEspaceApres(int32_t space) {
  return space < 0 ? nullptr : kSpaceAfter.Write(Target(), space);
}

LineRule CModificateurFormat::vnGetRegleInterligne() const { return ReadTarget(kLineRule.get); }
Ref<IAnnulation> CModificateurFormat::vpiSetRegleInterligne(LineRule rule) { return kLineRule.Write(Target(), rule); }

int32_t CModificateurFormat::vnGetInterligne() const { return ReadTarget(kLineSpacing.get); }
Ref<IAnnulation> CModificateurFormat::vpiSetInterligne(int32_t spacing) {
  return spacing < 0 ? nullptr : kLineSpacing.Write(Target(), spacing);
}

ParagraphAlignment CModificateurFormat::vnGetAlignement() const { return ReadTarget(kAlignment.get); }
Ref<IAnnulation> CModificateurFormat::vpiSetAlignement(ParagraphAlignment alignment) {
  return kAlignment.Write(Target(), alignment);
}

void CModificateurFormat::vLitBordures(CCadre& frame) const {
  // ReadTarget has released its own lock by the time the frame is written, as it answers a copy of
  // the lines.
  SetBorderLines(frame, ReadTarget([](const CElementDocxP& paragraph) { return BorderLinesOf(paragraph); }));
}

Ref<IAnnulation> CModificateurFormat::vpiSetBordures(const BorderLines& lines) {
  CElementDocxP* paragraph = Target();
  if (!paragraph) return nullptr;
  Ref<IAnnulation> undo = PrepareParagraphWrite(*paragraph, "pBdr");
  SetBorderLines(*paragraph, lines);
  return undo;
}

void CModificateurFormat::vLitFond(IFondHote* background) const {
  // ReadTarget's own lock ends with its call, but the pointer it answers leads into the document.
  // This outer lock keeps the shading valid while it is used.
  const CVerrouDocument lock(document());
  const IOmbrageDocx* shading = ReadTarget(ShadingOf);
  if (shading && background && background->Colour()) background->Colour()->SetRgb(shading->vnGetCouleur());
}

Ref<IAnnulation> CModificateurFormat::vpiSetFond(IFondHote*) {
  return Target() ? PrepareParagraphWrite(*Target(), "shd") : nullptr;
}

Color CModificateurFormat::vGetCouleurFond() const {
  const CVerrouDocument lock(document());
  const IOmbrageDocx* shading = ReadTarget(ShadingOf);
  return shading ? shading->vnGetFond() : kNoColor;
}

Ref<IAnnulation> CModificateurFormat::vpiSetCouleurFond(Color fill) {
  CElementDocxP* paragraph = Target();
  if (!paragraph) return nullptr;
  // The shading in force may come from a style. With no shading at all the test fails, so even "no
  // fill" is then written.
  if (const IOmbrageDocx* shading = ShadingOf(*paragraph); shading && IsSameFill(shading->vnGetFond(), fill)) {
    return nullptr;
  }

  Ref<IAnnulation> undo = PrepareParagraphWrite(*paragraph, "shd");
  // This must come before the next line, which dereferences the shading and would meet null in a
  // paragraph that had none.
  paragraph->vSetOmbrage(true);
  IOmbrageDocx& own = *ShadingOf(*paragraph);
  // Without a pattern the fill would not show.
  if (own.vnGetMotif() == ShadingPattern::kNil) own.vSetMotif(ShadingPattern::kClear);
  own.vSetFond(fill);
  return undo;
}

// The -1 tells an unbound setter from a paragraph without tab stops, which reads as 0.
int32_t CModificateurFormat::TabStopCount() const { return ReadTarget(&ParagraphFormat::vnGetNbTabulations, -1); }

}  // namespace kz
