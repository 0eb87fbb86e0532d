/*
 * Builds a grid from the engine's current result and the caller's definition, and turns an
 * allocation failure into an error and a null grid.
 */
#include <new>

#include "foundation/errors/error.h"
#include "pivot/engine/engine.h"
#include "pivot/grid/grid.h"

namespace kz {

Ref<IGrilleTCD> CMoteurTCD::piConstruitGrille(IDefinitionTCD& definition, IChercheurProcedures* finder, int max_columns,
                                              int max_rows, uint32_t options, CXError* error) {
  // Without a result the answer is null and `error` is left untouched, so null does not imply that
  // an error was set.
  if (!result_) return nullptr;
  try {
    GridSource source{.result = result_,
                      .definition = definition.pclObjet(),
                      .engine_elements = setup_.elements,
                      .shown_measures = definition.pclObjet()->MeasureSet().ShownMeasures(),
                      .measure_axis = options & kGridMeasuresAlongColumns ? AxisRole::kColumns : AxisRole::kRows};
    return CGrilleTCD::Build(std::move(source), finder, {max_columns, max_rows}, options, error);
  } catch (const std::bad_alloc&) {
    RaiseError(error, ErrorId::kPivotOutOfMemory);
    return nullptr;
  }
}

}  // namespace kz
