/*
 * Manages one pointer to a reference-counted buffer whose header, reached through
 * STEnteteChaine::Of, holds the length and capacity in bytes and the marker bit. Assigning and
 * appending first get a buffer of the string's own from Allocate or MakeWritable, then move the
 * units in and set the length. AssignUnits and AppendUnits must be followed by Terminate, as
 * nAffecte and Append do.
 */
#include "foundation/text/shared_string.h"

#include <cstring>

#include "foundation/text/editing.h"

namespace kz {
namespace {

// Two zero bytes for either width, as in kEmptyText. The sizes asked of the memory service leave
// them out, so a buffer must have room for them past its capacity.
constexpr size_t kTerminatorSize = 2;

bool IsValidLength(int64_t length) { return length >= 0 && length < kStringLengthLimit; }

}  // namespace

template <class Char>
void SharedString<Char>::ReleaseHold(const void* text) noexcept {
  if (STEnteteChaine::Of(text).holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    gpiMemoire->Free(const_cast<void*>(text));
  }
}

// The old buffer is released last, since `units` may lie in it.
template <class Char>
int SharedString<Char>::Allocate(int64_t capacity, View units) {
  if (!IsValidLength(capacity)) return kStringTooLong;
  void* fresh = nullptr;
  const int code = capacity == 0 ? 0 : gpiMemoire->Allocate(fresh, capacity * sizeof(Char), 0);
  if (fresh) {
    const size_t copied = units.copy(static_cast<Char*>(fresh), capacity);
    STEnteteChaine::Of(fresh).length = copied * sizeof(Char);
  }
  // A null `fresh`, as for a capacity of 0, empties the string.
  AdoptBuffer(fresh);
  return code;
}

template <class Char>
int SharedString<Char>::MakeWritable(int64_t capacity) {
  if (!IsValidLength(capacity)) return kStringTooLong;
  if (!text_) return Allocate(capacity, {});
  if (IsShared()) {
    // Read now, because Allocate lets go of the buffer that Header() looks into.
    const uint32_t flags = Header().flags;
    const int code = Allocate(capacity, view());
    if (text_) Header().flags = flags;
    return code;
  }
  if (capacity * sizeof(Char) <= Header().capacity) return 0;
  void* moved = text_;
  const int code = gpiMemoire->Reallocate(moved, capacity * sizeof(Char), 0);
  text_ = static_cast<Char*>(moved);
  return code;
}

template <class Char>
void SharedString<Char>::Terminate(size_t length) {
  if (!text_) return;
  Header().length = length * sizeof(Char);
  std::memset(text_ + length, 0, kTerminatorSize);
}

template <class Char>
int SharedString<Char>::AssignUnits(View units) {
  if (units.empty() || !text_ || IsShared()) return Allocate(units.size(), units);
  // A part of the own text fits already, so the buffer does not move under it.
  if (const int code = MakeWritable(units.size())) return code;
  std::memmove(text_, units.data(), units.size() * sizeof(Char));
  Header().length = units.size() * sizeof(Char);
  return 0;
}

template <class Char>
int SharedString<Char>::AppendUnits(View units) {
  if (units.empty()) return 0;
  const View old = view();
  const size_t length = old.size() + units.size();
  if (!text_ || length * sizeof(Char) > Header().capacity || length >= kStringLengthLimit || IsShared()) {
    // Growing may move or replace the buffer, so a part of the own text is kept as an offset: "bc"
    // in "abc" is offset 1, and `units` is rebuilt from the new text_.
    const bool is_own = text_editing::PointsInto(units, old);
    const size_t offset = is_own ? units.data() - old.data() : 0;
    if (const int code = MakeWritable(length)) return code;
    if (is_own) units = View(text_ + offset, units.size());
  }
  std::memmove(text_ + old.size(), units.data(), units.size() * sizeof(Char));
  Header().length = length * sizeof(Char);
  return 0;
}

template <class Char>
int SharedString<Char>::nAffecte(Text text) {
  if (const int code = AssignUnits(text)) return code;
  Terminate(text.size());
  return 0;
}

template <class Char>
int SharedString<Char>::Append(Text text) {
  if (text.empty()) return 0;
  if (const int code = AppendUnits(text)) return code;
  Header().flags &= ~STEnteteChaine::kMarker;
  Terminate(this->size());
  return 0;
}

template <class Char>
int SharedString<Char>::nFormateV(Text format, FormatArguments arguments) {
  const auto printed = FormatList(format, arguments);
  // The result is printed already, so arguments that lie in the string have been read. Emptying
  // first makes nAffecte take a new buffer rather than reuse the old one with its flags.
  Vide();
  return nAffecte(printed.c_str());
}

template <class Char>
void SharedString<Char>::SetIndicateur(bool marked) {
  if (text_ && marked != HasMarker()) Header().flags ^= STEnteteChaine::kMarker;
}

template <class Char>
int SharedString<Char>::_nPrepareEcriture(int capacity) {
  const Char* const old = text_;
  const int code = MakeWritable(capacity);
  // The same address means that the old terminator still stands, while a copy made by Allocate has
  // none.
  if (text_ != old) Terminate(this->size());
  return code;
}

template <class Char>
int SharedString<Char>::_nAlloue(int capacity, const Char* source, int count) {
  if (const int code = Allocate(capacity, Text(source, count))) return code;
  Terminate(this->size());
  return 0;
}

template <class Char>
void SharedString<Char>::FixeLongueur(int length) {
  if (length <= 0) return Vide();
  Terminate(length);
}

template <class Char>
void SharedString<Char>::Truncate(int length) {
  if (length < 0 || length >= this->nLongueur()) return;
  // Other holders keep the full text: a shared buffer is replaced by a copy of the first `length`
  // units.
  if (length == 0 || IsShared()) {
    _nAlloue(length, text_, length);
    return;
  }
  SetIndicateur(false);
  Terminate(length);
}

template <class Char>
void SharedString<Char>::CopyAt(const Char* source, int count, int position) {
  if (!source || !text_) return;
  // The ranges may overlap, as when Supprime closes a gap within the same buffer.
  std::memmove(text_ + position, source, count * sizeof(Char));
  Terminate(position + count);
}

// The header declares these two extern, so the member templates defined here reach other files
// through these lines.
template class SharedString<char16_t>;
template class SharedString<char>;

}  // namespace kz
