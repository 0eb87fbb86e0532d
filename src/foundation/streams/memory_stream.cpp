/*
 * Serves reads and writes from data_, a span over either the stream's own storage_ or the caller's
 * bytes, as owns_data_ tells. The state goes from closed, through data given where bytes are
 * supplied, to open, and transfers need an open stream with matching access. position_ stays
 * within data_, which the size computations rely on.
 */
#include "foundation/streams/memory_stream.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <new>
#include <vector>

namespace kz {
namespace {

constexpr size_t kCopyBlock = 512;
constexpr size_t kMaxSize = std::numeric_limits<uint32_t>::max();

}  // namespace

bool CXFluxMemoire::vbOuvre(std::u16string_view name, FileAccess access, FileShare, FileDisposition disposition,
                            FileFlags, bool* created) {
  const bool creates = disposition == FileDisposition::kCreateAlways;
  const bool has_data = disposition == FileDisposition::kOpenExisting && state_ == State::kDataGiven;
  const bool known_access =
      access == FileAccess::kRead || access == FileAccess::kWrite || access == FileAccess::kReadWrite;
  // The request is judged before anything changes, so a refused open leaves name, data and state
  // as they were.
  if (!known_access || !(creates || has_data)) return false;

  name_ = name;
  if (creates) StartEmpty();
  if (created) *created = creates;
  access_ = access;
  state_ = State::kOpen;
  return true;
}

bool CXFluxMemoire::vbEcrit(std::span<const uint8_t> bytes, size_t* written) {
  if (!IsOpenFor(FileAccess::kWrite)) return false;
  // Only what lies before the end can be overwritten. With 10 bytes, position 8 and 5 to write,
  // the room is 2: own storage overwrites 2 and appends 3, while given bytes take 2 and succeed
  // only if `written` is passed.
  const size_t room = data_.size() - position_;
  if (bytes.size() > room && owns_data_) return _bAgrandit(bytes, room, written);
  size_t count = bytes.size();
  if (count > room && !Clip(count, written != nullptr)) return false;
  std::copy_n(bytes.data(), count, data_.data() + position_);
  return Advance(count, written);
}

bool CXFluxMemoire::vbLit(std::span<uint8_t> bytes, size_t* read) {
  size_t count = bytes.size();
  if (!IsOpenFor(FileAccess::kRead) || !Clip(count, read != nullptr)) return false;
  std::copy_n(data_.data() + position_, count, bytes.data());
  return Advance(count, read);
}

bool CXFluxMemoire::vbDeplace(int64_t offset, SeekOrigin origin) {
  // With 100 bytes, both -10 and 10 from the end lead to 90: a negative offset is added here, a
  // positive one subtracted in SeekTarget.
  const int64_t target = origin == SeekOrigin::kEnd && offset < 0 ? vnTaille() + offset : SeekTarget(offset, origin);
  if (target < 0 || target > vnTaille()) return false;
  position_ = static_cast<size_t>(target);
  return true;
}

bool CXFluxMemoire::vbCopieVers(CXFlux& target, int64_t count) {
  return CopyInBlocks(*this, target, count, kCopyBlock);
}

bool CXFluxMemoire::vbAffecteDonnees(std::span<const uint8_t> bytes) {
  if (state_ != State::kClosed) return false;
  vLibereDonnees();
  owns_data_ = false;
  data_ = {const_cast<uint8_t*>(bytes.data()), bytes.size()};
  position_ = 0;
  state_ = State::kDataGiven;
  return true;
}

void CXFluxMemoire::vLibereDonnees() {
  // Given bytes belong to the caller and stay attached.
  if (owns_data_) StartEmpty();
}

bool CXFluxMemoire::Clip(size_t& count, bool may_fall_short) {
  const auto left = static_cast<size_t>(std::max<int64_t>(vnTaille() - vnPosition(), 0));
  if (count <= left) return true;
  count = left;
  return may_fall_short;
}

bool CXFluxMemoire::Advance(size_t count, size_t* reported) {
  position_ += count;
  if (reported) *reported = count;
  return true;
}

int64_t CXFluxMemoire::SeekTarget(int64_t offset, SeekOrigin origin) {
  // Further than this lies outside any stream, and the sums could overflow.
  constexpr auto kReach = static_cast<int64_t>(kMaxSize);
  const bool in_reach = offset >= -kReach && offset <= kReach;
  switch (origin) {
    case SeekOrigin::kStart: return in_reach ? offset : -1;
    case SeekOrigin::kCurrent: return in_reach ? vnPosition() + offset : -1;
    case SeekOrigin::kEnd: return in_reach ? vnTaille() - offset : -1;
  }
  return 0;
}

void CXFluxMemoire::StartEmpty() {
  // A fresh vector gives the memory back, where clear() would keep the capacity. data_ is reset
  // with it, as it may point into the old storage.
  storage_ = std::vector<uint8_t>();
  data_ = {};
  position_ = 0;
  owns_data_ = true;
}

bool CXFluxMemoire::_bAgrandit(std::span<const uint8_t> bytes, size_t room, size_t* written) {
  // Bytes of the stream itself would move with its storage.
  const std::less<const uint8_t*> before;
  if (!before(bytes.data(), storage_.data()) && before(bytes.data(), storage_.data() + storage_.size())) {
    return _bAgrandit(std::vector<uint8_t>(bytes.begin(), bytes.end()), room, written);
  }
  const auto tail = bytes.subspan(room);
  // Comparing with the space left avoids a sum that could overflow.
  if (tail.size() > kMaxSize - data_.size()) return false;
  try {
    // Appending comes before overwriting, so when memory runs out the existing bytes are
    // unchanged.
    storage_.insert(storage_.end(), tail.begin(), tail.end());
  } catch (const std::bad_alloc&) {
    return false;
  }
  // The insertion may have moved the storage, so the span is renewed before it is written through.
  data_ = storage_;
  std::copy_n(bytes.data(), room, data_.data() + position_);
  return Advance(bytes.size(), written);
}

}  // namespace kz
