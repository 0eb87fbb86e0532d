#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "foundation/archive/binary_buffer.h"
#include "pivot/definition/cube_setup.h"
#include "pivot/definition/definition.h"
#include "pivot/result/calculation.h"

// A saved cube holds, in order: the magic number, the version, the flags, the elements, the measures, the number of
// slots in a cell, the element filter's bytes, the definition, the tree and the cell store. The flags say whether the
// filter's bytes, the definition and the cell store are there.

namespace kz {

void EcritCube(CXBufferBinaire& buffer, const CContexteCalculTCD& result, uint32_t flags, CDefinitionTCD& definition,
               std::span<const uint8_t> filter_bytes);

struct LoadedCube {
  Ref<CContexteCalculTCD> result;  // Over the engine's own elements and measures.
  Ref<CDefinitionTCD> definition;  // Null when none was saved.
  uint32_t flags = 0;
};

// Reads a cube that fits the engine and its current definition, whose cell store it replaces when it has one.
bool bLitCube(CXBufferBinaire& buffer, const CubeSetup& engine, CDefinitionTCD& current, LoadedCube& cube,
              CXError& error);

// False when the cube is damaged or has no such bytes.
bool bLitOctetsFiltre(CXBufferBinaire& buffer, CXTamponOctets& bytes);

}  // namespace kz
