// Where a definition and an engine meet.

#include <new>

#include "pivot/definition/position_paths.h"
#include "pivot/engine/engine.h"

namespace kz {

// The level goes into the engine's elements alone, not into the definition's axes, so it gets no
// header in the grid. A level already in the list is not added twice.
void CMoteurTCD::AddLevel(CDimensionTCD& dimension, int level_index) {
  const auto element = MakeRef<CElementAxeTCD>(&dimension, level_index);
  if (IndexOfElement(setup_.elements, *element) < 0) setup_.elements.push_back(element);
}

// Elements are laid out as columns, then rows, then pages, and a page already in the list is left
// out: columns A, rows B and pages B, C give A, B, C. The list is replaced, so levels added by an
// earlier call do not linger.
void CMoteurTCD::TakeDefinition(const CDefinitionTCD& definition, BindMode mode) {
  ElementList headers = definition.Axis(AxisRole::kColumns).Elements();
  const ElementList& rows = definition.Axis(AxisRole::kRows).Elements();
  headers.insert(headers.end(), rows.begin(), rows.end());
  setup_.elements = headers;
  for (const auto& page : definition.Axis(AxisRole::kPages).Elements()) {
    if (IndexOfElement(setup_.elements, *page) < 0) setup_.elements.push_back(page);
  }

  if (!bSourceVM()) {
    Ref<CElementAxeTCD> driving = PlanReading(setup_, mode, choose_reader_).driving;
    // When no level shown can be browsed by, one that its dimension has on the source may do.
    for (auto element = headers.begin(); !driving && element != headers.end(); ++element) {
      CDimensionTCD* dimension = (*element)->Dimension();
      const int level = dimension ? dimension->nChercheNiveauFichier(setup_.source) : -1;
      if (level < 0) continue;
      AddLevel(*dimension, level);
      driving = PlanReading(setup_, mode, choose_reader_).driving;
      // Only the first dimension that has a level on the source is tried, even when the new plan
      // still finds no driving element.
      break;
    }
    // Records come day by day, so a month or a year is read through its days.
    if (driving && driving->bEstDate() && !driving->bEstJour()) {
      AddLevel(*driving->Dimension(), driving->nGetIndexRubrique());
    }
  }
  setup_.measures = definition.MeasureSet().Measures();
}

// The try block spans the whole function, so running out of memory inside TakeDefinition also ends
// in an error and null, and the half-filled engine is dropped.
Ref<IMoteurTCD> CDefinitionTCD::piCreeMoteur(IContexteNXDB* database, IContexteSourceVM* source_context,
                                             Counted* value_context, BindMode mode, CXError* error) try {
  if (!CheckSourceFile(database, source_, error)) return nullptr;
  const auto engine = MakeRef<CMoteurTCD>(CubeSetup{database, source_context, value_context, source_});
  engine->TakeDefinition(*this, mode);
  return engine;
} catch (const std::bad_alloc&) {
  RaiseError(error, ErrorId::kPivotOutOfMemory);
  return nullptr;
}

void CDefinitionTCD::EcritCellule(IMoteurTCD& engine, const ITcdPosition& position, INomsDimensions& names,
                                  int32_t number, int32_t attribute) {
  const CTupleValeursTCD path = PathOfPosition(engine.pclObjet()->Setup().elements, position, names);
  // A position without any value is stored under the default path, not under one sized for the
  // engine's elements, so its key does not vary with their number.
  cells_.SetAttributCellule(path.HasValue() ? path : CTupleValeursTCD(), number, attribute);
}

void CDefinitionTCD::ParcourtAttributsCellules(IMoteurTCD& engine, INomsDimensions& names,
                                               IRecepteurAttributs& receiver) const {
  cells_.ParcourtAttributsCellules(engine, engine.pclObjet()->Setup().elements, names, receiver);
}

}  // namespace kz
