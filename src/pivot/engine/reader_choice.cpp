/*
 * Picks the reader for a setup, from the most particular case to the most general: a program's
 * variable, then one file read directly, then a query. The direct reader must also find an element
 * to drive it; otherwise the query reader takes over.
 */
#include "pivot/engine/reader_choice.h"

#include <algorithm>
#include <array>

#include "foundation/text/ascii.h"
#include "pivot/database/files.h"
#include "pivot/readers/query_reader.h"
#include "pivot/readers/source_reader.h"

namespace kz {
namespace {

// Whether an element's value or selection procedure takes a parameter through links.
bool ReachesAnotherFile(const CElementAxeTCD& element) {
  return std::ranges::any_of(std::array{element.pclGetProcedureValeur(), element.pclGetProcedureSelection()},
                             [](const CParamProcTCD* block) { return block && block->bAParametreJoint(); });
}

// Whether every level lies in the source, with no procedure that reaches another file.
bool IsOneFile(const CubeSetup& setup, ElementSpan elements) {
  // This answers before the file names, procedures and measures are looked at, so none of them
  // counts for such a file.
  if (IsKeylessFile(setup.database, setup.source)) return true;
  const bool levels_in_source = std::ranges::all_of(elements, [&](const auto& element) {
    return (element->bEstNiveauPartieDate() ||
            ascii::EqualIgnoringCase(std::u16string_view(element->pszGetFichierNiveau()), setup.source.view())) &&
           !ReachesAnotherFile(*element);
  });
  return levels_in_source &&
         std::ranges::all_of(setup.measures, [](const auto& measure) { return measure->bLisibleDansFichier(); });
}

}  // namespace

// Null means that no reader fits: there is no element at all, even for a program's variable, or a
// file comes without a database.
Ref<CLecteurTableFait> ChooseReader(const CubeSetup& setup, ElementSpan elements) {
  if (elements.empty()) return nullptr;
  if (IsVmSource(setup.source)) return MakeRef<CLecteurTableFaitSource>(setup);
  if (!setup.database) return nullptr;
  if (IsOneFile(setup, elements)) {
    auto reader = MakeRef<CLecteurTableFaitNX>(*setup.database, setup);
    if (reader->bAElementPilote(elements)) return reader;
  }
  return MakeRef<CLecteurTableFaitRequete>(*setup.database, setup);
}

}  // namespace kz
