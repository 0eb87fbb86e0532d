#pragma once

#include <optional>
#include <string>

#include "foundation/errors/error_ids.h"
#include "foundation/platform/file.h"
#include "foundation/platform/system_error.h"
#include "foundation/streams/long_path.h"
#include "foundation/streams/stream.h"

namespace kz {

// The file stream. Its error describes the last operation only: a failure is recorded there with a message, the system
// error, and the file's name as parameter 1.
class IXStream : public CXFlux {
 public:
  // An empty path opens the last one again. After kOpenAlways found the file, LastSystemError is kAlreadyExists.
  bool vbOuvre(std::u16string_view path, FileAccess access, FileShare share, FileDisposition disposition,
               FileFlags flags, bool* created) override;
  void vFerme() override;
  bool vbRouvre(FileAccess access, FileShare share, FileDisposition disposition, FileFlags flags) override;
  bool vbEcrit(std::span<const uint8_t> bytes, size_t* written) override;
  bool vbLit(std::span<uint8_t> bytes, size_t* read) override;
  bool vbDeplace(int64_t offset, SeekOrigin origin) override;
  int64_t vnTaille() override;
  int64_t vnFin() override;
  bool vbVide() override;
  bool vbFixeFin(int64_t offset, SeekOrigin origin) override;
  bool vbAgrandit(int64_t count) override;
  bool vbCopieVers(CXFlux& target, int64_t count) override;
  bool vbVerrouille(int64_t offset, int64_t length) override;
  bool vbDeverrouille(int64_t offset, int64_t length) override;
  bool vbVerrouilleBrut(int64_t offset, int64_t length) override;
  bool vbDeverrouilleBrut(int64_t offset, int64_t length) override;
  // The full path.
  const char16_t* vpszChemin() const override { return path_.pszGet(); }
  int64_t vnPosition() const override { return position_; }
  bool vbEstOuvert() const override { return file_.IsOpen(); }
  bool vbFixeNomAffiche(std::u16string_view name) override;
  FileAccess vnAcces() const override { return access_; }
  bool vbCheminReel(std::span<char16_t> path) override;
  bool vbVerrouilleFichier(bool lock, bool exclusive) override;
  // A final line ending is followed by one empty line.
  const char16_t* vpszLitLigneTampon(std::span<char16_t> line, CXTexte& overflow,
                                     std::u16string_view separator) override;
  // A size of 0 empties the file and answers false.
  bool vbReserveTaille(int64_t size) override;
  IXStream* vpclFichier() override { return this; }

  // Copies `count` bytes from `position` of this file into a new one, of which a failure leaves nothing.
  virtual bool vbSauveDans(std::u16string_view path, int64_t position, int64_t count);
  // Appends `count` bytes from `position` of another file to this one.
  virtual bool vbChargeDe(std::u16string_view path, int64_t position, int64_t count);
  virtual const char16_t* vpszCheminBis() const { return vpszChemin(); }

 private:
  // What vpszLitLigneTampon has read and not yet delivered.
  struct ReadAhead {
    std::u16string text;
    size_t next = 0;
    size_t last_cr = std::u16string::npos;  // Spares each line of a text without CR a search of the whole block.
    bool exhausted = false;                 // The last refill brought nothing.
  };

  const char16_t* ShownName() const;
  void ClearError();
  // Records a failure, and answers false.
  template <class... Inserts>
  bool Fail(std::optional<MessageId> message, SystemError reason, Inserts... inserts);
  // Takes over the error of the other stream of a copy, when that is the one that failed, and answers false.
  bool FailLike(const IXStream& other);
  bool Refill(ReadAhead& ahead);

  CXCheminLong path_;
  File file_;
  int64_t position_ = 0;
  std::optional<ReadAhead> read_ahead_;
  FileAccess access_ = FileAccess::kNone;
  std::u16string shown_name_;
};

}  // namespace kz
