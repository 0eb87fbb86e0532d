#pragma once

#include <cstdint>
#include <functional>

#include "foundation/archive/binary_buffer.h"
#include "foundation/errors/error.h"

// The frame of the saved settings of every scheduler model: an archive header, then one block that starts with its
// version.
namespace kz {

void SaveSettingsImage(uint32_t version, CXTamponOctets& image,
                       const std::function<void(CXBufferBinaire&)>& write_fields);

// Runs `read_fields` with the block's version. It must read into a copy of the settings, which the caller applies only
// when the answer is true: an image that is too new or cut short raises `failure` and answers false.
bool LoadSettingsImage(uint32_t own_version, const CXTamponOctets& image, ErrorId failure, CXError* error,
                       const std::function<void(CXBufferBinaire&, uint32_t block_version)>& read_fields);

}  // namespace kz
