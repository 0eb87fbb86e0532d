#pragma once

#include <string>
#include <vector>

#include "foundation/streams/stream.h"

namespace kz {

// A stream over memory. To read bytes in place, give them with vbAffecteDonnees and open with kOpenExisting; to build
// data, open with kCreateAlways and write. Closing keeps the data. Failures are not recorded in the error.
class CXFluxMemoire : public CXFlux {
 public:
  bool vbOuvre(std::u16string_view name, FileAccess access, FileShare share, FileDisposition disposition,
               FileFlags flags, bool* created) override;
  void vFerme() override { state_ = State::kClosed; }
  bool vbRouvre(FileAccess, FileShare, FileDisposition, FileFlags) override { return true; }
  // Own storage grows as needed; given bytes never do.
  bool vbEcrit(std::span<const uint8_t> bytes, size_t* written) override;
  bool vbLit(std::span<uint8_t> bytes, size_t* read) override;
  // From the end, an offset counts backwards whatever its sign. A target outside the data is refused.
  bool vbDeplace(int64_t offset, SeekOrigin origin) override;
  int64_t vnTaille() override { return static_cast<int64_t>(data_.size()); }
  int64_t vnFin() override { return vnTaille(); }
  bool vbCopieVers(CXFlux& target, int64_t count) override;
  const char16_t* vpszChemin() const override { return name_.c_str(); }
  int64_t vnPosition() const override { return static_cast<int64_t>(position_); }
  bool vbEstOuvert() const override { return state_ == State::kOpen; }
  FileAccess vnAcces() const override { return access_; }

  // Gives the stream bytes that stay the caller's and must outlast their use. They are changed only if the stream is
  // then opened for writing. Refused unless the stream is closed and has not just been given others.
  virtual bool vbAffecteDonnees(std::span<const uint8_t> bytes);
  // The vnTaille() bytes, valid until the next write.
  virtual const uint8_t* vpGetDonnees() { return data_.data(); }
  // Frees the stream's own storage.
  virtual void vLibereDonnees();

 protected:
  enum class State { kClosed, kDataGiven, kOpen };

  bool IsOpenFor(FileAccess access) const { return state_ == State::kOpen && Allows(access_, access); }
  // Lowers `count` to what is left of the data. False when that falls short and may not.
  bool Clip(size_t& count, bool may_fall_short);
  // Moves past a transfer, reports its size, and answers true.
  bool Advance(size_t count, size_t* reported);
  // Where a seek leads; negative for before the start.
  int64_t SeekTarget(int64_t offset, SeekOrigin origin);

  State state_ = State::kClosed;
  size_t position_ = 0;

 private:
  // Empties the stream for a kCreateAlways open.
  virtual void StartEmpty();
  // Writes bytes of which all but the first `room` pass the end of the own storage, which grows geometrically.
  bool _bAgrandit(std::span<const uint8_t> bytes, size_t room, size_t* written);

  FileAccess access_ = FileAccess::kNone;
  bool owns_data_ = false;
  std::span<uint8_t> data_;  // `storage_`, or the caller's bytes.
  std::vector<uint8_t> storage_;
  std::u16string name_;
};

}  // namespace kz
