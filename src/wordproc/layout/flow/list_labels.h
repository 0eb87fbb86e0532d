#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "wordproc/fields/language_services.h"

namespace kz {

class CBoitePuce;
class ILabelLayout;
class IFormatRunDocx;
class INiveauNumerotationDocx;
class INumerotationDocx;
class IParagrapheDocx;

// The numbers of the lists met in one pass. Only the levels that were given a number are kept, so a level index or a
// start value from a file costs nothing beyond what it shows.
class CTableCompteursListe {
 public:
  // The levels that a list can have.
  static constexpr int32_t kLevelCount = 9;

  // Gives the paragraph's label its text, or its picture, and its place.
  void ConstruitLibelle(ILabelLayout& layout, IParagrapheDocx& paragraph, INumerotationDocx& numbering,
                        CBoitePuce& box);

  // The last number given at each level of one list.
  using Counters = std::map<int32_t, int32_t>;
  // Numbers the next paragraph at level `level`: the levels above get their first numbers when they have none, and
  // those below that restart after it lose theirs.
  static void AvanceCompteurs(Counters& counters, const INumerotationDocx& numbering, int32_t level);
  // The text of the numbers of the levels that the pattern names, as the paragraph's language writes them.
  std::u16string FormatePattern(const Counters& counters, std::u16string_view pattern, IParagrapheDocx& paragraph,
                                const INumerotationDocx& numbering, int32_t level, bool legal);

 private:
  // The counters of the paragraph's list, which start empty. Lists of one definition share them, as each continues
  // the numbers of the others; a list that starts a level again does so where it is first used.
  Counters& pclCompteursListe(const INumerotationDocx& numbering);
  // A bullet: its picture, shown as many times as its text has characters, or its text.
  static void LibellePuce(ILabelLayout& layout, CBoitePuce& box, const IFormatRunDocx* format,
                          const INiveauNumerotationDocx& definition);
  void FormateLibelleNumerotation(const Counters& counters, ILabelLayout& layout, CBoitePuce& box,
                                  IParagrapheDocx& paragraph, const IFormatRunDocx* format,
                                  const INumerotationDocx& numbering, const INiveauNumerotationDocx& definition,
                                  int32_t level);
  // The number words of the paragraph's own language; null when the host has none.
  Ref<ILanguageFormatter> piServiceNombres(IParagrapheDocx& paragraph);
  std::u16string TexteNiveau(const Counters& counters, IParagrapheDocx& paragraph, const INumerotationDocx& numbering,
                             int32_t level, bool legal);

  struct SharedCounters {
    Counters counters;
    // The lists that have used them.
    std::unordered_set<int32_t> lists;
  };
  // By definition, or by list for a list without one.
  std::unordered_map<uint64_t, SharedCounters> lists_;
  LanguageServices languages_;
};

}  // namespace kz
