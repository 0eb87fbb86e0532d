#include "host/controls/document_control.h"

#include <algorithm>
#include <limits>
#include <new>

namespace kz::host {

Ref<IFabriqueDocument> DocumentFactory(Library& library) {
  auto factory = RefCast<IFabriqueDocument>(library.RootProxy()->pclFabriqueDocument());
  if (!factory) throw std::bad_alloc();
  return factory;
}

DocumentControl::DocumentControl(Library& library, TextView name)
    : DocumentControl(DocumentFactory(library)->CreateDocument(), name) {}

bool DocumentControl::OpenFile(std::u16string_view path, CXError& error) {
  if (!document_) return false;
  const bool opened = document_->vbChargeFichier(nullptr, path, true, &error);
  if (const Ref<ITraitementMiseEnPage> layout = document_->vpclGetTraitement()) layout->vDemandeMiseEnPage(nullptr);
  return opened;
}

void DocumentControl::Select(int32_t count, int32_t position) {
  if (!document_) return;
  const Ref<IRegistrePositions> positions = document_->vpclGetPositions();
  if (position != kOmitted) positions->PlaceCurseur(std::max(position, 1) - 1);
  const std::vector<Selection> selections = Selections();
  if (selections.empty()) return;
  const int64_t other_end = int64_t{selections.back().position} + (count == kOmitted ? 0 : count);
  positions->EtendSelection(static_cast<int>(std::clamp<int64_t>(other_end, 0, std::numeric_limits<int>::max())));
}

std::vector<DocumentControl::Selection> DocumentControl::Selections() {
  struct Collector final : IHostPositionVisitor {
    bool VisitPosition(IPositionCurseur& position) override {
      found.push_back({position.nGetPosition(), position.nGetLongueur()});
      return false;
    }
    std::vector<Selection> found;
  } collector;
  if (document_) document_->vpclGetPositions()->ParcoursPourHote(&collector);
  return collector.found;
}

}  // namespace kz::host
