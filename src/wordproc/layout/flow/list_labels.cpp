/*
 * Turns a list paragraph's numbering into the content and position of its label box.
 * ConstruitLibelle drives the work: it finds the counters the list uses, advances them for the
 * paragraph's level, then fills the box either with a bullet or with a pattern whose level
 * references are replaced by formatted counters. Counters persist between calls, so paragraphs
 * must arrive in document order, once each, for their numbers to come out right. The horizontal
 * shift comes last because it needs the width of the finished label.
 */
#include "wordproc/layout/flow/list_labels.h"

#include <algorithm>
#include <limits>

#include "docx/numbering/level.h"
#include "docx/text/paragraph.h"
#include "foundation/text/encoding.h"
#include "wordproc/layout/boxes/label_box.h"
#include "wordproc/numbers/number_texts.h"

namespace kz {
namespace {

// The list's own override wins over the level definition's start value; a level with neither
// starts at 0.
int32_t StartOf(const INumerotationDocx& numbering, int32_t level) {
  if (const std::optional<int32_t> start = numbering.StartOverride(level)) return *start;
  const INiveauNumerotationDocx* definition = numbering.vpiGetDefinitionNiveau(level);
  return definition ? definition->vnGetDebut() : 0;
}

// Stays at the largest value, since adding one there would be signed overflow, which is undefined
// in C++.
int32_t Increment(int32_t value) { return value == std::numeric_limits<int32_t>::max() ? value : value + 1; }

}  // namespace

void CTableCompteursListe::ConstruitLibelle(ILabelLayout& layout, IParagrapheDocx& paragraph,
                                            INumerotationDocx& numbering, CBoitePuce& box) {
  const int32_t level = numbering.vnGetNiveau();
  const INiveauNumerotationDocx* definition = numbering.vpiGetDefinitionNiveau(level);
  if (!definition) {
    // A label that shows nothing keeps the pen where it is.
    box.CalculeEtenduePuce(layout.Pen());
    return;
  }
  IFormatRunDocx* format = numbering.vpiGetFormatLibelle();
  Counters& counters = pclCompteursListe(numbering);
  // Bullets advance the counters too, so a bullet paragraph can also make deeper numbered levels
  // restart. A paragraph whose level has no definition has already returned and uses up no number.
  AvanceCompteurs(counters, numbering, level);

  if (definition->vnGetFormat() == NumberFormat::kBullet) {
    LibellePuce(layout, box, format, *definition);
  } else {
    FormateLibelleNumerotation(counters, layout, box, paragraph, format, numbering, *definition, level);
  }

  // The number is aligned on the indent; the space that follows it comes after, whatever the alignment.
  const Justification alignment = definition->vnGetAlignement();
  // Measured without the separator, so a label 30 wide moves left by 15 when centred and by 30
  // when right-aligned, whatever follows it.
  const double number_width = box.RectangleSansSeparateur().width;
  if (alignment == Justification::kCenter) box.rectangle.x -= number_width * 0.5;
  if (alignment == Justification::kRight) box.rectangle.x -= number_width;
}

CTableCompteursListe::Counters& CTableCompteursListe::pclCompteursListe(const INumerotationDocx& numbering) {
  const int32_t id = numbering.vnGetNumId();
  const std::optional<int32_t> definition = numbering.DefinitionId();
  // Bit 32 keeps the two kinds of id apart: definition 5 gets key 2^32 + 5, list 5 without a
  // definition gets key 5. The casts to unsigned stop a negative id from spreading its sign into
  // that bit.
  SharedCounters& shared =
      lists_[definition ? uint64_t{1} << 32 | static_cast<uint32_t>(*definition) : static_cast<uint32_t>(id)];
  // True only the first time this list is seen; erasing on later paragraphs would restart the
  // numbering at each of them.
  if (shared.lists.insert(id).second) {
    for (int32_t level = 0; level < kLevelCount; ++level) {
      // Erasing is enough: the next advance finds no counter and inserts the override. A shared
      // counter at 7 with an override of 1 thus gives 1, not 8.
      if (numbering.StartOverride(level)) shared.counters.erase(level);
    }
  }
  return shared.counters;
}

Ref<ILanguageFormatter> CTableCompteursListe::piServiceNombres(IParagrapheDocx& paragraph) {
  return languages_.pServiceLangue(paragraph.vpiGetFormatRun()->vsGetLangue());
}

void CTableCompteursListe::LibellePuce(ILabelLayout& layout, CBoitePuce& box, const IFormatRunDocx* format,
                                       const INiveauNumerotationDocx& definition) {
  const LevelSuffix separator = definition.vnGetSeparateur();
  if (const IPlacementImageDocx* picture = definition.vpiGetImagePuce()) {
    // An empty bullet text still shows the picture once.
    const int count = std::max(static_cast<int>(definition.vGetTexte().view().size()), 1);
    box.DefinitImagePuce(layout, *picture, count, format, separator);
  } else {
    box.DefinitLibelle(layout, definition.vGetTexte().view(), format, separator);
  }
}

void CTableCompteursListe::FormateLibelleNumerotation(const Counters& counters, ILabelLayout& layout, CBoitePuce& box,
                                                      IParagrapheDocx& paragraph, const IFormatRunDocx* format,
                                                      const INumerotationDocx& numbering,
                                                      const INiveauNumerotationDocx& definition, int32_t level) {
  const std::u16string text =
      FormatePattern(counters, definition.vGetTexte().view(), paragraph, numbering, level, definition.vbGetJuridique());
  box.DefinitLibelle(layout, text, format, definition.vnGetSeparateur());
}

// With counters 2, 3, 1 at levels 0 to 2, a paragraph at level 1 leaves 2, 4 and drops level 2 if
// that level restarts.
void CTableCompteursListe::AvanceCompteurs(Counters& counters, const INumerotationDocx& numbering, int32_t level) {
  // The cap keeps a huge level index from filling the map; counters already present are left
  // unchanged.
  for (int32_t above = 0; above < std::min(level, kLevelCount); ++above) {
    counters.try_emplace(above, StartOf(numbering, above));
  }
  const auto found = counters.find(level);
  if (found != counters.end()) {
    found->second = Increment(found->second);
  } else {
    // The first paragraph shows the start value itself, so nothing is added here.
    counters.emplace(level, StartOf(numbering, level));
  }
  for (auto deeper = counters.upper_bound(level); deeper != counters.end();) {
    const INiveauNumerotationDocx* definition = numbering.vpiGetDefinitionNiveau(deeper->first);
    // Zero, also used when the definition is missing, means the level never restarts; a negative
    // value means any shallower level restarts it. With 1 at level 2, a paragraph at level 0
    // clears the counter but one at level 1 does not.
    const int32_t restart = definition ? definition->vnGetRedemarrage() : 0;
    // The restart value is the level, counted from 1, after which the deeper one starts again.
    const bool restarts = restart != 0 && (restart < 0 || level < restart);
    deeper = restarts ? counters.erase(deeper) : std::next(deeper);
  }
}

std::u16string CTableCompteursListe::FormatePattern(const Counters& counters, std::u16string_view pattern,
                                                    IParagrapheDocx& paragraph, const INumerotationDocx& numbering,
                                                    int32_t level, bool legal) {
  std::u16string text;
  for (size_t index = 0; index < pattern.size(); ++index) {
    const char16_t unit = pattern[index];
    // A percent sign with no digit after it is ordinary text and is copied as it stands.
    const bool reference =
        unit == u'%' && index + 1 < pattern.size() && pattern[index + 1] >= u'0' && pattern[index + 1] <= u'9';
    if (!reference) {
      text += unit;
      continue;
    }
    // All the digits that follow belong to one reference, so "%12" names level 12, not level 1
    // followed by a 2. The cap is applied at each digit, which keeps a long run of digits from
    // overflowing.
    int64_t number = 0;
    while (index + 1 < pattern.size() && pattern[index + 1] >= u'0' && pattern[index + 1] <= u'9') {
      number = std::min<int64_t>(number * 10 + (pattern[++index] - u'0'), std::numeric_limits<int32_t>::max());
    }
    // References count levels from 1, the counters from 0. A reference to 0 or to a level deeper
    // than the paragraph's adds nothing: "%1.%2" with counters 3 and 2 gives "3.2" at level 1, but
    // "3." at level 0.
    if (number >= 1 && number - 1 <= level) {
      text += TexteNiveau(counters, paragraph, numbering, static_cast<int32_t>(number - 1), legal);
    }
  }
  return text;
}

std::u16string CTableCompteursListe::TexteNiveau(const Counters& counters, IParagrapheDocx& paragraph,
                                                 const INumerotationDocx& numbering, int32_t level, bool legal) {
  // Decimal serves both for a level without a definition and for legal numbering, where an
  // upper-level "IV" appears as "4".
  NumberFormat format = NumberFormat::kDecimal;
  if (const INiveauNumerotationDocx* definition = numbering.vpiGetDefinitionNiveau(level); definition && !legal) {
    format = definition->vnGetFormat();
  }
  const auto found = counters.find(level);
  const int32_t value = found == counters.end() ? 0 : found->second;

  // The language service is looked up only when a format needs words; without one the number's
  // text is empty.
  const auto words = [&](NumberWords form) -> std::u16string {
    const Ref<ILanguageFormatter> service = piServiceNombres(paragraph);
    return service ? std::u16string(service->NumberText(value, form).view()) : std::u16string();
  };
  switch (format) {
    case NumberFormat::kDecimal: return Utf8ToUtf16(std::to_string(value));
    case NumberFormat::kLowerLetter: return NombreEnLettres(value, LetterCase::kLower);
    case NumberFormat::kUpperLetter: return NombreEnLettres(value, LetterCase::kUpper);
    case NumberFormat::kLowerRoman: return NombreEnRomain(value, LetterCase::kLower);
    case NumberFormat::kUpperRoman: return NombreEnRomain(value, LetterCase::kUpper);
    case NumberFormat::kOrdinal: return words(NumberWords::kOrdinal);
    case NumberFormat::kCardinalText: return words(NumberWords::kCardinalText);
    case NumberFormat::kOrdinalText: return words(NumberWords::kOrdinalText);
    // A bullet level named in a numbered pattern lands here and adds no text, while the pattern's
    // punctuation around it remains.
    default: return {};
  }
}

}  // namespace kz
