#include <algorithm>
#include <new>

#include "foundation/errors/error.h"
#include "pivot/engine/engine.h"
#include "pivot/storage/saved_cube.h"

namespace kz {

void CMoteurTCD::Sauve(CXTamponOctets& image, uint32_t flags, IDefinitionTCD& definition) const {
  // A level that was removed since the calculation cannot be described, so its figures could not be read back.
  const auto has_level = [](const auto& element) { return element->Dimension() != nullptr; };
  if (!result_ || !std::ranges::all_of(result_->Elements(), has_level)) return;

  try {
    CXTamponOctets filter_bytes;
    if (setup_.element_filter) {
      setup_.element_filter->WriteState(filter_bytes);
      flags |= kCubeHasFilterBytes;
    }
    CXBufferBinaire buffer;
    EcritCube(buffer, *result_, flags, *definition.pclObjet(), filter_bytes.Bytes());
    buffer.CopyTo(image);
  } catch (const std::bad_alloc&) {
    image = {};
  }
}

bool CMoteurTCD::bCharge(const CXTamponOctets& image, IContexteNXDB* database, IDefinitionTCD& definition,
                         Ref<IDefinitionTCD>& loaded_definition, uint32_t& flags, CXError* error) {
  setup_.database = database;
  result_ = nullptr;

  LoadedCube cube;
  CXError failure;
  try {
    CXBufferBinaire buffer(image.Bytes());
    bLitCube(buffer, setup_, *definition.pclObjet(), cube, failure);
  } catch (const std::bad_alloc&) {
    failure.SetErreur(ErrorId::kPivotOutOfMemory);
  }
  // Even when it does not fit: the host can make an engine from the saved definition, and load again.
  loaded_definition = cube.definition;
  flags = cube.flags;
  result_ = cube.result;
  if (!result_ && error) *error = failure;
  return result_ != nullptr;
}

bool CMoteurTCD::bLitFiltreElements(const CXTamponOctets& image, CXTamponOctets& bytes) const {
  try {
    CXBufferBinaire buffer(image.Bytes());
    return bLitOctetsFiltre(buffer, bytes);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace kz
