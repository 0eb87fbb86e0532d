/*
 * Writes and reads the frame around saved settings, leaving the fields to the caller's functions.
 * Saving puts the version in both the header and the block; loading checks the header before any
 * field is read, and the block's bounds afterwards.
 */
#include "scheduling/agenda/settings_image.h"

#include "foundation/text/string.h"

namespace kz {
namespace {

constexpr uint32_t kOldestReadableVersion = 1;

// Whether the block lies within the data and holds all that is read from it. Fields of a later version are left unread.
bool ReadBlock(CXBufferBinaire& archive, const std::function<void(CXBufferBinaire&, uint32_t)>& read_fields) {
  // The length counts from its own first byte, so the position is taken before reading it.
  const size_t start = archive.Position();
  const size_t end = start + archive.LitU32();
  const uint32_t block_version = archive.LitU32();
  read_fields(archive, block_version);
  return !archive.ReadFailed() && archive.Position() <= end && end <= archive.Size();
}

}  // namespace

void SaveSettingsImage(uint32_t version, CXTamponOctets& image,
                       const std::function<void(CXBufferBinaire&)>& write_fields) {
  CXBufferBinaire archive;
  archive.EcritEntete(version);
  const size_t block = archive.nDebutBloc();
  archive.EcritU32(version);
  write_fields(archive);
  // Closing the block needs the position that nDebutBloc answered, and comes after the last field.
  archive.nFinBloc(block);
  archive.CopyTo(image);
}

bool LoadSettingsImage(uint32_t own_version, const CXTamponOctets& image, ErrorId failure, CXError* error,
                       const std::function<void(CXBufferBinaire&, uint32_t block_version)>& read_fields) {
  CXBufferBinaire archive(image.Bytes());
  uint32_t version = 0;
  uint32_t oldest_reader = 0;
  const int header = archive.nLitEntete(own_version, version, oldest_reader);
  if (header == kHeaderOk && ReadBlock(archive, read_fields)) return true;

  CXChaine reason;
  // A good header with a damaged block is reported as cut short.
  bMessageEnteteArchive(header == kHeaderOk ? kHeaderTooShort : header, reason);
  return RaiseError(error, failure, version, oldest_reader, own_version, kOldestReadableVersion, reason);
}

}  // namespace kz
