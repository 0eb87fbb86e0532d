/*
 * Forwards reading, seeking and size queries to an IFichierHote, passing the stream's own error
 * for the host to fill. Position, path and open state are asked of the host each time, so the
 * stream has no copy to keep in step. Operations that would change the file end in RefuseOperation
 * without reaching the host.
 */
#pragma once

#include "foundation/streams/host_file.h"
#include "foundation/streams/stream.h"

namespace kz {

// A read-only stream over a file of the host. Whatever would write is refused with a message, and it cannot copy.
class CXFluxHote : public CXFlux {
 public:
  // Taking a reference means file_ starts non-null, and no method here reassigns it, which is why
  // they use it unchecked.
  explicit CXFluxHote(IFichierHote& file) : file_(&file) {}

  // Whatever else is asked, these open an existing file and keep nobody out.
  bool vbOuvre(std::u16string_view path, FileAccess access, FileShare share, FileDisposition disposition,
               FileFlags flags, bool* created) override;
  bool vbRouvre(FileAccess access, FileShare share, FileDisposition disposition, FileFlags flags) override;
  void vFerme() override { file_->Ferme(); }

  bool vbLit(std::span<uint8_t> bytes, size_t* read) override { return file_->bLit(error(), bytes, read); }
  bool vbLitA(int64_t position, std::span<uint8_t> bytes, size_t* read) override {
    return file_->bLitA(error(), position, bytes, read);
  }
  bool vbLitLigne(std::span<char16_t> line, bool* truncated, LineEnding ending) override {
    return file_->bLitLigne(error(), line, truncated, ending);
  }
  bool vbDeplace(int64_t offset, SeekOrigin origin) override { return file_->bDeplace(error(), offset, origin); }
  int64_t vnTaille() override { return file_->nTaille(error()); }
  int64_t vnFin() override { return file_->nFin(error()); }
  const char16_t* vpszChemin() const override { return file_->pszChemin(); }
  int64_t vnPosition() const override { return file_->nPosition(); }
  bool vbEstOuvert() const override { return file_->bEstOuvert(); }
  // Constant, since opening with write access is refused; it says kRead even while the file is
  // closed.
  FileAccess vnAcces() const override { return FileAccess::kRead; }

  // The count pointer is left untouched by a refused write, so callers must look at the result
  // before the count.
  bool vbEcrit(std::span<const uint8_t>, size_t*) override { return RefuseOperation(); }
  bool vbEcritA(int64_t, std::span<const uint8_t>, size_t*) override { return RefuseOperation(); }
  bool vbFixeFin(int64_t, SeekOrigin) override { return RefuseOperation(); }
  bool vbAgrandit(int64_t) override { return RefuseOperation(); }
  // Unlike the refusals above, this one records no error.
  bool vbCopieVers(CXFlux&, int64_t) override { return false; }

 private:
  bool RefuseOperation();

  Ref<IFichierHote> file_;
};

}  // namespace kz
