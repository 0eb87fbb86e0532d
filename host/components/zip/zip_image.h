#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/byte_string.h"
#include "host/components/zip/entry_table.h"

struct zip;
struct zip_source;

namespace kz::host {

// A complete zip file held in memory, on libzip. It never changes, whatever becomes of the file it was read from.
// An operation that fails says why in `reason`.
class ZipImage {
 public:
  // All the entries read from an image may come to kInflationAllowance bytes, and kInflationRatio more for each byte of
  // the image. No real document is near that, and a zip bomb is far beyond.
  static constexpr uint64_t kInflationAllowance = uint64_t{256} << 20;
  static constexpr uint64_t kInflationRatio = 100;
  // Entries are deflated at this level. One of this size or more is deflated on several threads, in blocks
  // (ParallelDeflater); below it, an entry deflates in less time than threads take to start.
  static constexpr int kDeflateLevel = 6;
  static constexpr size_t kParallelDeflateSize = size_t{1} << 20;

  // Deflating a PNG, a JPEG, a GIF or another zip takes long and gains nothing: such an entry is stored as it is.
  static bool IsCompressedAlready(std::string_view bytes);

  static std::unique_ptr<ZipImage> Open(CXChaineAnsi bytes, std::string& reason);
  // A new image of these entries. Those that come from `origin` are copied without being inflated.
  static std::unique_ptr<ZipImage> Build(const EntryTable& table, const ZipImage* origin, std::string& reason);

  // The files, without the folders. Of two with one name, the later counts.
  EntryTable Entries() const;
  // Inflates an entry, and checks its size and its checksum.
  bool Read(uint64_t index, CXChaineAnsi& bytes, std::string& reason);
  // Hands the image to `write`, block by block; false when that refuses one.
  bool CopyTo(const std::function<bool(std::span<const uint8_t>)>& write);

 private:
  struct Free {
    void operator()(zip* archive) const;
    void operator()(zip_source* source) const;
  };
  using Archive = std::unique_ptr<zip, Free>;
  using Source = std::unique_ptr<zip_source, Free>;

  static Archive OpenArchive(zip_source* source, int flags, std::string& reason);
  static bool AddEntry(zip* archive, const ZipEntry& entry, const ZipImage* origin);
  bool Load(std::string& reason);

  CXChaineAnsi bytes_;  // What the source of an opened image views; that of a built one owns its bytes.
  Source source_;
  Archive archive_;
  uint64_t inflation_left_ = 0;
  std::vector<bool> was_read_;  // Reading an entry again costs nothing of the allowance.
};

}  // namespace kz::host
