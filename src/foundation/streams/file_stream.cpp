/*
 * Wraps one File as a stream that tracks its own position and turns failed system calls into
 * recorded errors. Opening stores the full path and starts at position 0; vbLit, vbEcrit and
 * vbDeplace then keep position_ in step with the file, and the size operations are built from
 * them. Line reading sits on top: Refill fetches blocks through vbLit, FindLinePiece cuts them,
 * and vpszLitLigneTampon joins the pieces, so position_ then stands at the end of the text read
 * ahead, not of the line delivered. Copies between two files run through vbCopieVers, and FailLike
 * brings the other file's error home.
 */
#include "foundation/streams/file_stream.h"

#include <algorithm>

#include "foundation/errors/error.h"
#include "foundation/platform/file_system.h"
#include "foundation/text/plain_text.h"

namespace kz {
namespace {

constexpr size_t kReadAheadBytes = 65536;
constexpr size_t kNone = std::u16string_view::npos;
constexpr uint8_t kZeroByte[] = {0};

// Readers share the first byte of a file; a writer holds the first two.
constexpr int64_t WholeFileLockLength(bool exclusive) { return exclusive ? 2 : 1; }

std::optional<MessageId> OpenFailureMessage(FileDisposition disposition) {
  switch (disposition) {
    case FileDisposition::kCreateAlways: return MessageId::kCreateFailed;
    case FileDisposition::kOpenExisting: return MessageId::kOpenFailed;
    case FileDisposition::kOpenAlways: return MessageId::kOpenOrCreateFailed;
    // Other dispositions have no message of their own: Fail then records the system error and the
    // path without one.
    default: return std::nullopt;
  }
}

// How much of the text read ahead belongs to the line being read.
struct LinePiece {
  size_t text;
  size_t ending;  // 0 when the line goes on.
};

// Unless the text is all there is, what may be the start of an ending waits for the next block.
LinePiece FindLinePiece(std::u16string_view text, std::u16string_view separator, bool has_cr, bool is_all) {
  if (!separator.empty()) {
    if (const size_t found = text.find(separator); found != kNone) return {found, separator.size()};
    // No separator in sight: its first characters may still sit at the end of the block. With a
    // separator of 3 characters and 10 of text, 8 are delivered and 2 wait for the next block.
    return {text.size() - (is_all ? 0 : std::min(text.size(), separator.size() - 1)), 0};
  }
  // Without a given separator, CR has precedence: as long as one lies ahead in the block, the line
  // runs up to a CR, and a lone LF before it stays in the text. LF ends lines only when no CR is
  // left.
  const size_t found = text.find(has_cr ? u'\r' : u'\n');
  if (found == kNone) return {text.size(), 0};
  // A CR in last place may be half of a CR LF. The text before it is delivered and the CR waits,
  // so that an LF opening the next block does not count as a second ending.
  if (has_cr && found + 1 == text.size() && !is_all) return {found, 0};
  return {found, text.substr(found).starts_with(u"\r\n") ? 2u : 1u};
}

}  // namespace

const char16_t* IXStream::ShownName() const { return shown_name_.empty() ? path_.pszGet() : shown_name_.c_str(); }

void IXStream::ClearError() { error().SetNiveau(ErrorLevel::kNone); }

template <class... Inserts>
bool IXStream::Fail(std::optional<MessageId> message, SystemError reason, Inserts... inserts) {
  // Callers pass LastSystemError() as an argument, so it is read before the calls below can
  // disturb it. A path set with vbFixeNomAffiche replaces the real one both in the message and in
  // the parameter.
  error().SetNiveau(ErrorLevel::kError);
  error().SetModule(gstDescripteurModule, true);
  error().SetErreurSysteme(static_cast<uint32_t>(reason));
  error().AjouteDiagnostic(u"##(IXStream)-Handle=<%p>##", static_cast<intptr_t>(file_.Descriptor()));
  if (message) error().SetMessage(*message, ShownName(), inserts...);
  error().SetParametre(CXError::kPathParameter, ShownName());
  return false;
}

bool IXStream::vbOuvre(std::u16string_view path, FileAccess access, FileShare, FileDisposition disposition, FileFlags,
                       bool* created) {
  ClearError();
  if (created) *created = false;
  // The stored path is already in full form, so an equal one, such as vbRouvre passes, is not
  // resolved again.
  if (!path.empty() && path != path_.view()) path_.AffecteCheminComplet(path);
  access_ = access;
  position_ = 0;
  read_ahead_.reset();

  // Trying the existing file first is how the two outcomes of kOpenAlways are told apart. If this
  // succeeds, `created` stays false; if not, the second Open below may create the file, and its
  // failure is the one reported.
  if (disposition == FileDisposition::kOpenAlways && file_.Open(path_.view(), access, FileDisposition::kOpenExisting)) {
    SetLastSystemError(SystemError::kAlreadyExists);
    return true;
  }
  if (!file_.Open(path_.view(), access, disposition)) return Fail(OpenFailureMessage(disposition), LastSystemError());
  if (created) *created = disposition == FileDisposition::kCreateAlways || disposition == FileDisposition::kOpenAlways;
  return true;
}

void IXStream::vFerme() {
  if (!file_.IsOpen()) return;
  // Recorded before shown_name_ is cleared, so that the message still carries the displayed name.
  // path_ is kept, which lets vbRouvre and an empty path find the file again.
  if (!file_.Close()) Fail(MessageId::kWriteFailed, LastSystemError());
  position_ = 0;
  read_ahead_.reset();
  access_ = FileAccess::kNone;
  shown_name_.clear();
}

bool IXStream::vbRouvre(FileAccess access, FileShare share, FileDisposition disposition, FileFlags flags) {
  vFerme();
  return vbOuvre(path_.view(), access, share, disposition, flags, nullptr);
}

bool IXStream::vbEcrit(std::span<const uint8_t> bytes, size_t* written) {
  ClearError();
  size_t count = 0;
  const bool succeeded = bytes.empty() || file_.Write(bytes, count);
  // Whatever part was transferred counts, even when the call failed, so position_ follows the
  // file.
  position_ += static_cast<int64_t>(count);
  if (written) *written = count;
  // A caller that passes `written` accepts a short write and must compare the count itself; one
  // that passes null demands all of it. If 60 of 100 bytes go out, the first gets true and 60, the
  // second a failure with SystemError::kNone.
  if (succeeded && (written || count == bytes.size())) return true;

  Fail(MessageId::kWriteFailed, succeeded ? SystemError::kNone : LastSystemError());
  error().AjouteDiagnostic(u"##(IXStream)-Access=<%x>##", static_cast<uint32_t>(access_));
  return false;
}

bool IXStream::vbLit(std::span<uint8_t> bytes, size_t* read) {
  ClearError();
  size_t count = 0;
  const bool succeeded = file_.Read(bytes, count);
  position_ += static_cast<int64_t>(count);
  if (read) *read = count;
  // The same rule as in vbEcrit: a short read, as at the end of the file, is a failure only when
  // `read` is null.
  if (succeeded && (read || count == bytes.size())) return true;

  Fail(MessageId::kReadFailed, succeeded ? SystemError::kNone : LastSystemError());
  error().AjouteDiagnostic(u"##(IXStream)-bExact=<%d>##", read ? 0 : 1);
  error().AjouteDiagnostic(u"##(IXStream)-A lire=<%u>, lu=<%u>##", static_cast<uint32_t>(bytes.size()),
                           static_cast<uint32_t>(count));
  return false;
}

bool IXStream::vbDeplace(int64_t offset, SeekOrigin origin) {
  ClearError();
  const auto position = file_.Seek(offset, origin);
  if (!position) return Fail(MessageId::kSeekFailed, LastSystemError());
  position_ = *position;
  return true;
}

int64_t IXStream::vnTaille() {
  // vnFin moves position_ to the end, so the old value is saved first. If the way back fails, the
  // answer is -1 although the size was found.
  const int64_t position = position_;
  const int64_t size = vnFin();
  return size >= 0 && vbDeplace(position, SeekOrigin::kStart) ? size : -1;
}

// The file is left at its end, which vbChargeDe relies on to append.
int64_t IXStream::vnFin() { return vbDeplace(0, SeekOrigin::kEnd) ? position_ : -1; }

bool IXStream::vbVide() {
  ClearError();
  return file_.Flush() || Fail(MessageId::kFlushFailed, LastSystemError());
}

bool IXStream::vbFixeFin(int64_t offset, SeekOrigin origin) {
  ClearError();
  // A kCurrent origin is refused without an error being recorded. Otherwise the seek comes first
  // because Resize cuts or extends at position_, which is then also the new end.
  if ((origin != SeekOrigin::kStart && origin != SeekOrigin::kEnd) || !vbDeplace(offset, origin)) return false;
  return file_.Resize(position_) || Fail(MessageId::kSetEndFailed, LastSystemError());
}

bool IXStream::vbAgrandit(int64_t count) {
  ClearError();
  if (count < 0) return Fail(MessageId::kSetEndFailed, SystemError::kInvalidParameter);
  // Writing one zero byte at the last new place extends the file: with 100 bytes and a count of
  // 50, the seek goes to 149 and the write makes the size 150. The position ends there too,
  // whereas a count of 0 moves nothing.
  return count == 0 || (vbDeplace(count - 1, SeekOrigin::kEnd) && vbEcrit(kZeroByte, nullptr));
}

bool IXStream::vbReserveTaille(int64_t size) {
  const int64_t old_size = vnTaille();
  if (old_size < 0 || !vbFixeFin(size, SeekOrigin::kStart) || size == 0) return false;
  // When the file grows, its last byte is also written: from 100 to 150 bytes, a zero goes to
  // offset 149.
  return size <= old_size || vbEcritA(size - 1, kZeroByte, nullptr);
}

bool IXStream::vbCopieVers(CXFlux& target, int64_t count) {
  ClearError();
  return CopyInBlocks(*this, target, count);
}

bool IXStream::vbVerrouille(int64_t offset, int64_t length) {
  // The raw variant does the work; this one adds the recorded error. Offset and length are cut to
  // 32 bits for the message only, not for the lock.
  return vbVerrouilleBrut(offset, length) ||
         Fail(MessageId::kLockFailed, LastSystemError(), static_cast<uint32_t>(offset), static_cast<uint32_t>(length));
}

bool IXStream::vbDeverrouille(int64_t offset, int64_t length) {
  return vbDeverrouilleBrut(offset, length) || Fail(MessageId::kUnlockFailed, LastSystemError(),
                                                    static_cast<uint32_t>(offset), static_cast<uint32_t>(length));
}

bool IXStream::vbVerrouilleBrut(int64_t offset, int64_t length) {
  ClearError();
  // A range that is already taken fails immediately, unlike vbVerrouilleFichier, which waits.
  return file_.Lock(offset, length, File::LockMode::kExclusive, File::LockWait::kFailAtOnce);
}

bool IXStream::vbDeverrouilleBrut(int64_t offset, int64_t length) {
  ClearError();
  return file_.Unlock(offset, length);
}

bool IXStream::vbVerrouilleFichier(bool lock, bool exclusive) {
  ClearError();
  if (!lock) {
    // The length depends on `exclusive`, so unlocking must be given the same value as locking: 2
    // bytes for a writer, 1 for a reader.
    file_.Unlock(0, WholeFileLockLength(exclusive));
    return true;
  }
  const auto mode = exclusive ? File::LockMode::kExclusive : File::LockMode::kShared;
  return file_.Lock(0, WholeFileLockLength(exclusive), mode, File::LockWait::kWait) ||
         Fail(MessageId::kLockFailed, LastSystemError(), 0, 1);
}

bool IXStream::vbFixeNomAffiche(std::u16string_view name) {
  shown_name_ = name;
  return true;
}

bool IXStream::vbCheminReel(std::span<char16_t> path) {
  const std::u16string real = file_.RealPath();
  // The terminator needs a place as well: a span of 260 characters takes a path of up to 259. A
  // refusal leaves the span untouched and records no error.
  if (real.empty() || real.size() >= path.size()) return false;
  std::copy_n(real.c_str(), real.size() + 1, path.data());
  return true;
}

// Drops what has been delivered and adds the next block.
bool IXStream::Refill(ReadAhead& ahead) {
  // What FindLinePiece held back moves to the front, so the new block continues it directly.
  ahead.text.erase(0, ahead.next);
  ahead.next = 0;
  const size_t kept = ahead.text.size();
  ahead.text.resize(kept + kReadAheadBytes / sizeof(char16_t));
  size_t bytes = 0;
  const bool succeeded = vbLit({reinterpret_cast<uint8_t*>(ahead.text.data() + kept), kReadAheadBytes}, &bytes);
  // The room for 32768 characters shrinks to the whole characters that arrived.
  ahead.text.resize(kept + bytes / sizeof(char16_t));
  // Searched after the erase, since the index must refer to the shifted text, and over the kept
  // part too, which may be a waiting CR.
  ahead.last_cr = ahead.text.rfind(u'\r');
  ahead.exhausted = ahead.text.size() == kept;
  return succeeded;
}

const char16_t* IXStream::vpszLitLigneTampon(std::span<char16_t> line, CXTexte& overflow,
                                             std::u16string_view separator) {
  if (!line.empty()) line[0] = 0;
  if (!read_ahead_ && !Refill(read_ahead_.emplace(ReadAhead{}))) return nullptr;
  ReadAhead& ahead = *read_ahead_;
  // The last refill brought nothing and its text was delivered. Reading resumes only if the file
  // has grown since; an empty file therefore gives no line at all.
  if (ahead.exhausted) {
    if (position_ >= vnTaille()) return nullptr;
    ahead.exhausted = false;
  }

  std::u16string text;
  for (;;) {
    const std::u16string_view rest = std::u16string_view(ahead.text).substr(ahead.next);
    const bool has_cr = ahead.last_cr != kNone && ahead.last_cr >= ahead.next;
    const LinePiece piece = FindLinePiece(rest, separator, has_cr, ahead.exhausted);
    text += rest.substr(0, piece.text);
    ahead.next += piece.text + piece.ending;
    if (piece.ending > 0) {
      // Text may remain behind this ending. Left set, the flag would make the next call stop at
      // the end-of-file test above and lose it.
      ahead.exhausted = false;
      break;
    }
    // The end of the file closes the last line, which may be empty.
    if (ahead.exhausted) break;
    if (!Refill(ahead)) return nullptr;
  }

  // A line of 9 characters fits a buffer of 10 with its terminator; one of 10 goes to `overflow`,
  // as does any line when the span is empty. The pointer returned then belongs to `overflow`.
  if (text.size() >= line.size()) {
    overflow.Affecte(text);
    return overflow.pszGet();
  }
  std::copy_n(text.c_str(), text.size() + 1, line.data());
  return line.data();
}

bool IXStream::vbSauveDans(std::u16string_view path, int64_t position, int64_t count) {
  if (!vbDeplace(position, SeekOrigin::kStart)) return false;
  IXStream target;
  if (!target.OpenToWrite(path)) return FailLike(target);
  if (vbCopieVers(target, count)) return true;
  // The partial file is closed before it is removed; vFerme keeps the path, so vpszChemin still
  // names it.
  target.vFerme();
  RemoveFile(target.vpszChemin());
  return FailLike(target);
}

bool IXStream::vbChargeDe(std::u16string_view path, int64_t position, int64_t count) {
  if (vnFin() < 0) return false;
  IXStream source;
  return (source.OpenToRead(path) && source.vbDeplace(position, SeekOrigin::kStart) &&
          source.vbCopieVers(*this, count)) ||
         FailLike(source);
}

bool IXStream::FailLike(const IXStream& other) {
  // If the other stream has no error, the failure was on this side and the error already recorded
  // here stands.
  if (other.error().IsRaised()) error().Copie(other.error());
  return false;
}

}  // namespace kz
