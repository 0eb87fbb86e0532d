#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/streams/host_file.h"
#include "foundation/streams/memory_stream.h"

namespace kz::host {

// A host file whose bytes are in memory. It starts open, as the host hands its files over, and can only be read.
class MemoryFile final : public IFichierHote {
 public:
  MemoryFile(std::u16string_view path, std::span<const uint8_t> bytes);

  // An empty path keeps the present one; any other only renames the file.
  bool bOuvre(CXError& error, std::u16string_view path, FileAccess access, FileShare share, FileDisposition disposition,
              FileFlags flags, bool* created) override;
  void Ferme() override { stream_.vFerme(); }
  bool bRouvre(CXError& error, FileAccess access, FileShare share, FileDisposition disposition,
               FileFlags flags) override;
  bool bLit(CXError& error, std::span<uint8_t> bytes, size_t* read) override;
  bool bLitA(CXError& error, int64_t position, std::span<uint8_t> bytes, size_t* read) override;
  bool bDeplace(CXError& error, int64_t offset, SeekOrigin origin) override;
  int64_t nTaille(CXError&) override { return stream_.vnTaille(); }
  int64_t nFin(CXError& error) override;
  bool bLitLigne(CXError& error, std::span<char16_t> line, bool* truncated, LineEnding ending) override;
  const char16_t* pszChemin() const override { return path_.c_str(); }
  int64_t nPosition() const override { return stream_.vnPosition(); }
  bool bEstOuvert() const override { return stream_.vbEstOuvert(); }

 private:
  void Rewind();

  std::u16string path_;
  const std::vector<uint8_t> bytes_;
  CXFluxMemoire stream_;
};

}  // namespace kz::host
