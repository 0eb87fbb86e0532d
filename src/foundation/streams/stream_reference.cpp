/*
 * Forwards calls to the CXFlux held in stream_, so their effect is up to that stream. The
 * constructor or Attache supplies the caller's stream, vbOuvre makes one for an empty handle, and
 * vDetache empties it again; made_stream_ marks the stream that vbOuvre made. The reading,
 * writing, seeking and locking calls use stream_ unchecked, so a stream must be held before them.
 */
#include "foundation/streams/stream_reference.h"

#include "foundation/streams/file_stream.h"

namespace kz {

void CXFluxReference::Attache(CXFlux* stream) {
  // Holds the new stream before letting go of the old: were they the same, dropping the last count
  // could destroy it. made_stream_ ends false even for a stream that vbOuvre made.
  Ref<CXFlux> held = stream;
  vDetache();
  stream_ = std::move(held);
}

// Does not call vFerme: another holder may go on using the stream.
void CXFluxReference::vDetache() {
  stream_ = nullptr;
  made_stream_ = false;
}

Ref<CXFlux> CXFluxReference::vpclCreeFlux() { return MakeRef<IXStream>(); }

bool CXFluxReference::vbOuvre(std::u16string_view path, FileAccess access, FileShare share, FileDisposition disposition,
                              FileFlags flags, bool* created) {
  if (!stream_) {
    // The new stream stays even when opening fails, so vpclErreur can tell why and the next
    // vbOuvre uses the same one.
    stream_ = vpclCreeFlux();
    made_stream_ = true;
  }
  return stream_->vbOuvre(path, access, share, disposition, flags, created);
}

// Calls this class's vbOuvre, not the stream's OpenToRead, so that an empty handle gets its stream
// first.
bool CXFluxReference::OpenToRead(std::u16string_view path) {
  return vbOuvre(path, FileAccess::kRead, FileShare::kReadWrite, FileDisposition::kOpenExisting,
                 FileFlags::kRandomAccess, nullptr);
}

void CXFluxReference::vFerme() {
  // The stream stays held, so it can be opened again through this handle.
  if (stream_) stream_->vFerme();
}

bool CXFluxReference::vbRouvre(FileAccess access, FileShare share, FileDisposition disposition, FileFlags flags) {
  return stream_->vbRouvre(access, share, disposition, flags);
}

bool CXFluxReference::vbEcrit(std::span<const uint8_t> bytes, size_t* written) {
  return stream_->vbEcrit(bytes, written);
}

bool CXFluxReference::vbEcritA(int64_t position, std::span<const uint8_t> bytes, size_t* written) {
  return stream_->vbEcritA(position, bytes, written);
}

// Answers success, as vbLit does; the number of bytes goes to `read`.
bool CXFluxReference::vnLit(std::span<uint8_t> bytes, size_t* read) { return stream_->vbLit(bytes, read); }

bool CXFluxReference::vbLitA(int64_t position, std::span<uint8_t> bytes, size_t* read) {
  return stream_->vbLitA(position, bytes, read);
}

bool CXFluxReference::vEcritFormateListe(TextView format, FormatArguments arguments) {
  return stream_->vEcritFormateListe(format, arguments);
}

bool CXFluxReference::vEcritFormateAnsiListe(AnsiView format, FormatArguments arguments) {
  return stream_->vEcritFormateAnsiListe(format, arguments);
}

bool CXFluxReference::vbLitLigne(std::span<char16_t> line, bool* truncated, LineEnding ending) {
  return stream_->vbLitLigne(line, truncated, ending);
}

bool CXFluxReference::vbLitLigne(std::span<char16_t> line, bool* truncated) {
  // As CXFlux reads lines, "a\nb\r" is then one line, "a\nb", because a CR nearby goes before an
  // LF.
  return stream_->vbLitLigne(line, truncated, LineEnding::kAny);
}

bool CXFluxReference::vbLitLigneAnsi(std::span<char> line, bool* truncated, LineEnding ending) {
  return stream_->vbLitLigneAnsi(line, truncated, ending);
}

bool CXFluxReference::vbCopieVers(CXFluxReference& target, int64_t count) {
  // Goes through vbLit and vbEcrit of the two streams, not through the source's vbCopieVers. Both
  // handles must hold a stream, and a negative count copies all that is left.
  return CopyInBlocks(*stream_, *target.stream_, count);
}

bool CXFluxReference::vbDeplace(int64_t offset, SeekOrigin origin) { return stream_->vbDeplace(offset, origin); }
int64_t CXFluxReference::vnTaille() { return stream_->vnTaille(); }
int64_t CXFluxReference::vnFin() { return stream_->vnFin(); }
// Needs a stream, unlike the path, open state, errors and access below, which have an answer for
// an empty handle.
int64_t CXFluxReference::vnPosition() const { return stream_->vnPosition(); }
bool CXFluxReference::vbVide() { return stream_->vbVide(); }
bool CXFluxReference::vbFixeFin(int64_t offset, SeekOrigin origin) { return stream_->vbFixeFin(offset, origin); }
bool CXFluxReference::vbAgrandit(int64_t count) { return stream_->vbAgrandit(count); }

bool CXFluxReference::vbVerrouille(int64_t offset, int64_t length) { return stream_->vbVerrouille(offset, length); }
bool CXFluxReference::vbDeverrouille(int64_t offset, int64_t length) { return stream_->vbDeverrouille(offset, length); }

bool CXFluxReference::vbVerrouilleBrut(int64_t offset, int64_t length) {
  return stream_->vbVerrouilleBrut(offset, length);
}

bool CXFluxReference::vbDeverrouilleBrut(int64_t offset, int64_t length) {
  return stream_->vbDeverrouilleBrut(offset, length);
}

const char16_t* CXFluxReference::vpszChemin() const { return stream_ ? stream_->vpszChemin() : nullptr; }
bool CXFluxReference::vbEstOuvert() const { return stream_ && stream_->vbEstOuvert(); }
CXError* CXFluxReference::vpclErreur() const { return stream_ ? stream_->vpclErreur() : nullptr; }
CXError* CXFluxReference::vpclErreurHote() const { return stream_ ? stream_->vpclErreurHote() : nullptr; }
FileAccess CXFluxReference::vnAcces() const { return stream_ ? stream_->vnAcces() : FileAccess::kNone; }

}  // namespace kz
