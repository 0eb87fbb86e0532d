/*
 * Builds the shared part of CXFlux on the operations that a concrete stream supplies: reading,
 * writing, seeking, and telling its position and size. Line reading takes chunks with vbLit, has
 * FindLinePiece look for the ending, and seeks back over what it read too much, so it needs a
 * stream that can move backwards. Positioned reads and writes and block copies also go through
 * these virtual calls, so a derived stream's own versions run.
 */
#include "foundation/streams/stream.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/errors/error.h"

namespace kz {
namespace {

constexpr size_t kLineChunk = 80;

template <class Char>
bool WriteFormatted(CXFlux& stream, const std::basic_string<Char>& text) {
  // The limit counts characters, not bytes, so wide text may take 2048 bytes. The null count below
  // makes a short write a failure.
  const size_t length = std::min(text.size(), CXFlux::kMaxFormatted);
  return stream.vbEcrit({reinterpret_cast<const uint8_t*>(text.data()), length * sizeof(Char)}, nullptr);
}

// How much of a chunk belongs to the line being read.
struct LinePiece {
  size_t text;
  size_t consumed;  // The text and its ending.
  bool ends_line;
};

// With kAny, "ab\r\ncd" gives text 2 and consumed 4, and "ab\ncd" gives 2 and 3. With kCrLf a lone
// CR or LF belongs to the text.
template <class Char>
LinePiece FindLinePiece(std::basic_string_view<Char> chunk, LineEnding ending) {
  static constexpr Char kCrLf[] = {'\r', '\n', 0};
  // A chunk that is not full is taken as the end of the data, which ends the line too.
  const bool is_full = chunk.size() == kLineChunk;

  // With kCrLf, a CR in the last place has no LF yet and gives npos, which also passes the >= test
  // below.
  const size_t cr = ending == LineEnding::kCrLf ? chunk.find(kCrLf) : chunk.find('\r');
  // A CR that closes the chunk is read again with what follows it.
  if (is_full && cr >= kLineChunk - 1 && chunk.back() == '\r') return {kLineChunk - 1, kLineChunk - 1, false};
  if (cr != chunk.npos) return {cr, cr + (chunk.substr(cr).starts_with(kCrLf) ? 2 : 1), true};
  if (const size_t lf = chunk.find('\n'); ending != LineEnding::kCrLf && lf != chunk.npos) return {lf, lf + 1, true};
  return {chunk.size(), chunk.size(), !is_full};
}

template <class Char>
bool ReadLine(CXFlux& stream, std::span<Char> line, bool* truncated, LineEnding ending) {
  if (truncated) *truncated = false;
  if (line.empty()) return false;
  line[0] = 0;

  for (size_t length = 0;;) {
    Char chunk[kLineChunk];
    size_t bytes = 0;
    // Asks for the count, because a short read is normal near the end and would fail with a null
    // one.
    if (!stream.vbLit({reinterpret_cast<uint8_t*>(chunk), sizeof chunk}, &bytes)) return false;
    if (bytes < sizeof(Char)) return length > 0;

    LinePiece piece = FindLinePiece<Char>({chunk, bytes / sizeof(Char)}, ending);
    // One place is kept for the terminator. A line of 12 in a buffer of 10 gives 9 characters and
    // leaves 3 for the next call.
    if (const size_t room = line.size() - 1 - length; piece.text > room) {
      piece = {room, room, true};
      if (truncated) *truncated = true;
    }
    std::copy_n(chunk, piece.text, line.data() + length);
    length += piece.text;
    line[length] = 0;

    // Counted in bytes, so an odd byte after wide text is put back too; the next call then reads
    // less than one character and answers false.
    const auto excess = static_cast<int64_t>(bytes - piece.consumed * sizeof(Char));
    if (excess > 0 && !stream.vbDeplace(-excess, SeekOrigin::kCurrent)) return false;
    if (piece.ends_line) return true;
  }
}

bool MoveTo(CXFlux& stream, int64_t position) {
  return stream.vnPosition() == position || stream.vbDeplace(position, SeekOrigin::kStart);
}

}  // namespace

CXFlux::CXFlux() : error_(MakeRef<CXError>()) {}

CXFlux::~CXFlux() = default;

bool CXFlux::OpenToRead(std::u16string_view path) {
  return vbOuvre(path, FileAccess::kRead, FileShare::kReadWrite, FileDisposition::kOpenExisting,
                 FileFlags::kRandomAccess, nullptr);
}

bool CXFlux::OpenToWrite(std::u16string_view path, FileAccess access) {
  return vbOuvre(path, access, FileShare::kReadWrite, FileDisposition::kCreateAlways, FileFlags::kRandomAccess,
                 nullptr);
}

// The earlier position is not restored. When the move fails, `written` is not touched.
bool CXFlux::vbEcritA(int64_t position, std::span<const uint8_t> bytes, size_t* written) {
  return MoveTo(*this, position) && vbEcrit(bytes, written);
}

bool CXFlux::vbLitA(int64_t position, std::span<uint8_t> bytes, size_t* read) {
  return MoveTo(*this, position) && vbLit(bytes, read);
}

bool CXFlux::vEcritFormateListe(TextView format, FormatArguments arguments) {
  return WriteFormatted(*this, FormatList(format, arguments));
}

bool CXFlux::vEcritFormateAnsiListe(AnsiView format, FormatArguments arguments) {
  return WriteFormatted(*this, FormatList(format, arguments));
}

bool CXFlux::vbLitLigne(std::span<char16_t> line, bool* truncated, LineEnding ending) {
  return ReadLine(*this, line, truncated, ending);
}

bool CXFlux::vbLitLigneAnsi(std::span<char> line, bool* truncated, LineEnding ending) {
  return ReadLine(*this, line, truncated, ending);
}

CXError* CXFlux::vpclErreur() const { return error_.get(); }
CXError* CXFlux::vpclErreurHote() const { return error_.get(); }

// True from these means only that there was nothing to do, not that a lock is held or a size has
// changed.
bool CXFlux::vbVide() { return true; }
bool CXFlux::vbFixeFin(int64_t, SeekOrigin) { return true; }
bool CXFlux::vbAgrandit(int64_t) { return true; }
bool CXFlux::vbVerrouille(int64_t, int64_t) { return true; }
bool CXFlux::vbDeverrouille(int64_t, int64_t) { return true; }
bool CXFlux::vbVerrouilleBrut(int64_t, int64_t) { return true; }
bool CXFlux::vbDeverrouilleBrut(int64_t, int64_t) { return true; }
bool CXFlux::vbFixeNomAffiche(std::u16string_view) { return true; }
bool CXFlux::vbCheminReel(std::span<char16_t>) { return false; }
bool CXFlux::vbVerrouilleFichier(bool, bool) { return true; }
const char16_t* CXFlux::vpszLitLigneTampon(std::span<char16_t>, CXTexte&, std::u16string_view) { return nullptr; }
bool CXFlux::vbReserveTaille(int64_t) { return true; }
IXStream* CXFlux::vpclFichier() { return nullptr; }

bool CopyInBlocks(CXFlux& source, CXFlux& target, int64_t count, size_t block_size) {
  if (count < 0) {
    const int64_t size = source.vnTaille();
    if (size < 0) return false;
    // A position past the end makes the count negative, and nothing is copied.
    count = size - source.vnPosition();
  }
  std::vector<uint8_t> block;
  while (count > 0) {
    // A count of 150000 in blocks of 65536 goes as 65536, 65536 and 18928 bytes.
    block.resize(std::min<uint64_t>(count, block_size));
    size_t read = 0;
    if (!source.vbLit(block, &read) || !target.vbEcrit({block.data(), read}, nullptr)) return false;
    // What was read has been written by now, so a source that ends early loses nothing.
    if (read < block.size()) break;
    count -= static_cast<int64_t>(read);
  }
  return true;
}

}  // namespace kz
