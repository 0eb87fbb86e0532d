#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "docx/api/zip_archive.h"
#include "foundation/text/byte_string.h"
#include "host/components/zip/parallel_deflate.h"

namespace kz::host {

class ZipArchive;

// Gathers the bytes of one entry of a ZipArchive. The first ones are held as they are; from there on they are deflated
// as they come, into the blocks that the archive makes of a large entry given whole, so that a large entry is never
// whole in memory. A small one is stored whole, as if given whole.
class EntryWriter final : public IEntryWriter {
 public:
  // The first bytes are given room for the expected size, up to where deflating starts.
  EntryWriter(ZipArchive& archive, std::string name, int64_t expected_size);
  ~EntryWriter() override;

  bool Write(std::string_view bytes, CXError& error) override;
  bool Finish(CXError& error) override;

 private:
  bool Fail(CXError& error, std::string_view reason);

  const Ref<ZipArchive> archive_;
  const std::string name_;
  CXChaineAnsi head_;
  size_t head_room_ = 0;
  // Content that is compressed already is held whole, for it is stored as it is.
  bool kept_whole_ = false;
  std::unique_ptr<ParallelDeflater> deflater_;
  bool over_ = false;  // Finished, or failed.
};

}  // namespace kz::host
