#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/core/ref.h"
#include "foundation/platform/file_modes.h"
#include "foundation/streams/formatted_writes.h"
#include "foundation/text/format.h"

namespace kz {

class CXError;
class CXTexte;
class IXStream;

// What ends a line.
enum class LineEnding : uint32_t {
  kAny = 0,  // The first CR, with its LF when one follows; failing a CR within 80 characters, the first LF.
  kCrLf = 1,
};

// The root of every stream. A stream belongs to one thread at a time. An operation that is not pure answers, unless a
// stream says otherwise, as one that has no file behind it: there is nothing to flush, lock or resize.
class CXFlux : public Counted, public FormattedWrites<CXFlux> {
 public:
  // As a count to copy: all that is left.
  static constexpr int64_t kRest = -1;
  // Formatted text is cut at this many characters.
  static constexpr size_t kMaxFormatted = 1024;

  // `created` may be null.
  virtual bool vbOuvre(std::u16string_view path, FileAccess access, FileShare share, FileDisposition disposition,
                       FileFlags flags, bool* created) = 0;
  virtual void vFerme() = 0;
  // Opens the same path again.
  virtual bool vbRouvre(FileAccess access, FileShare share, FileDisposition disposition, FileFlags flags) = 0;

  // Write and read, at the current position or at a given one. With a null count, anything short is a failure.
  virtual bool vbEcrit(std::span<const uint8_t> bytes, size_t* written) = 0;
  virtual bool vbEcritA(int64_t position, std::span<const uint8_t> bytes, size_t* written);
  virtual bool vbLit(std::span<uint8_t> bytes, size_t* read) = 0;
  virtual bool vbLitA(int64_t position, std::span<uint8_t> bytes, size_t* read);

  // Seeks.
  virtual bool vbDeplace(int64_t offset, SeekOrigin origin) = 0;
  // The size, and the position of the end, to which a file also moves. Both answer -1 on failure.
  virtual int64_t vnTaille() = 0;
  virtual int64_t vnFin() = 0;
  // Flushes.
  virtual bool vbVide();
  // Makes a position, counted from the start or from the end, the end of the data.
  virtual bool vbFixeFin(int64_t offset, SeekOrigin origin);
  // Lengthens the data by `count` zeros.
  virtual bool vbAgrandit(int64_t count);

  // Write text formatted as by printf (EcritFormate, EcritFormateAnsi), without a terminator.
  virtual bool vEcritFormateListe(TextView format, FormatArguments arguments);
  virtual bool vEcritFormateAnsiListe(AnsiView format, FormatArguments arguments);

  // Read the next line, terminated and without its ending; false when there is none. Of a line that does not fit, the
  // rest is left for the next call and `truncated`, which may be null, is set.
  virtual bool vbLitLigne(std::span<char16_t> line, bool* truncated, LineEnding ending);
  virtual bool vbLitLigneAnsi(std::span<char> line, bool* truncated, LineEnding ending);

  // Copies `count` bytes from the current position. A source that ends early is no failure.
  virtual bool vbCopieVers(CXFlux& target, int64_t count) = 0;

  // Lock and unlock a range of bytes. The raw forms record nothing in the error.
  virtual bool vbVerrouille(int64_t offset, int64_t length);
  virtual bool vbDeverrouille(int64_t offset, int64_t length);
  virtual bool vbVerrouilleBrut(int64_t offset, int64_t length);
  virtual bool vbDeverrouilleBrut(int64_t offset, int64_t length);

  // The path, or the name of a stream that has none.
  virtual const char16_t* vpszChemin() const = 0;
  virtual int64_t vnPosition() const = 0;
  virtual bool vbEstOuvert() const = 0;
  // The last failure. Never null, and the same object for both: the second is the one handed to host objects.
  virtual CXError* vpclErreur() const;
  virtual CXError* vpclErreurHote() const;
  // Sets the name that error messages show in place of the path, until the stream is closed; empty for none.
  virtual bool vbFixeNomAffiche(std::u16string_view name);
  virtual FileAccess vnAcces() const = 0;
  // Where the open file really is; false when that is unknown or does not fit with its terminator.
  virtual bool vbCheminReel(std::span<char16_t> path);
  // Takes or drops the lock on the whole file, which readers share and a writer holds alone. Waits for it.
  virtual bool vbVerrouilleFichier(bool lock, bool exclusive);
  // Reads the next line of wide text through a read-ahead buffer, up to `separator` or, when that is empty, to a line
  // ending. Answers the text of `line` or, when it does not fit there, of `overflow`; null when there is none.
  virtual const char16_t* vpszLitLigneTampon(std::span<char16_t> line, CXTexte& overflow,
                                             std::u16string_view separator);
  // Sets the size and has the disk set the room aside.
  virtual bool vbReserveTaille(int64_t size);
  // The file stream behind this stream, or null.
  virtual IXStream* vpclFichier();

  // Opens what exists, for reading, without keeping others out.
  bool OpenToRead(std::u16string_view path = {});
  // Creates or empties, for writing.
  bool OpenToWrite(std::u16string_view path = {}, FileAccess access = FileAccess::kWrite);

 protected:
  CXFlux();
  ~CXFlux() override;

  CXError& error() const { return *error_; }

 private:
  Ref<CXError> error_;
};

// CXFlux::vbCopieVers for any stream, `block_size` bytes at a time.
bool CopyInBlocks(CXFlux& source, CXFlux& target, int64_t count, size_t block_size = 65536);

}  // namespace kz
