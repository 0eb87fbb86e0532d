#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "foundation/text/format.h"
#include "foundation/text/memory_service.h"
#include "foundation/text/text_view.h"

namespace kz {

// What a string operation answers, besides 0 for success and the failure codes of the memory service.
inline constexpr int kStringNotConverted = 105;
inline constexpr int kStringTooLong = 108;
// The first length that is too long.
inline constexpr int kStringLengthLimit = 0x7FFFFF00;

// What CXChaine and CXChaineAnsi have in common: one pointer, null when empty, to a text in a buffer of the memory
// service. Copies share the buffer, even across threads or with the VM, and a change to a shared buffer copies it
// first.
//
// Counts and positions are in units of Char. An argument may be, or point into, the string itself. When memory is
// short, a string that is its buffer's only holder stays as it was, and any other becomes empty.
template <class Char>
class SharedString : public ReadableText<SharedString<Char>, Char> {
 public:
  using View = std::basic_string_view<Char>;
  using Text = BasicTextView<Char>;

  View view() const { return text_ ? View(text_, Header().length / sizeof(Char)) : View(kEmptyText); }

  // Makes the string empty.
  void Vide() noexcept { LibereTampon(std::exchange(text_, nullptr)); }
  void _Partage(const SharedString& other) noexcept { ShareBuffer(other.text_); }
  void CopiePartagee(const SharedString& other) noexcept { ShareBuffer(other.text_); }

  // Assignment. A count may be kWholeText.
  int nAffecte(Text text);
  int nAffecte(const Char* text, int count) { return nAffecte(Text(text, count)); }
  int nAffecteTexte(Text text) { return nAffecte(text); }
  // Replaces the text by what a format prints.
  int nFormateV(Text format, FormatArguments arguments);
  template <class... Args>
  int nFormate(Text format, const Args&... args) {
    return nFormateV(format, MakeFormatArguments(args...));
  }
  // Appends what a format prints.
  template <class... Args>
  int AjouteFormat(Text format, const Args&... args) {
    return Append(FormatList(format, MakeFormatArguments(args...)));
  }

  // The VM's marker bit. An append or a cut in place clears it, and an empty string has none.
  bool HasMarker() const { return text_ && (Header().flags & STEnteteChaine::kMarker); }
  void SetIndicateur(bool marked);

  // Writing in place: make room with nReserve, write through buffer(), then set the length.
  int nReserve(int capacity) { return _nPrepareEcriture(capacity); }
  // Makes the buffer the string's own, with room for `capacity` units. Of a shared text, only what fits is kept.
  int _nPrepareEcriture(int capacity);
  // Replaces the buffer by a new one, which holds `count` units of `source` when there is one.
  int _nAlloue(int capacity, const Char* source = nullptr, int count = 0);
  // Sets the length, for which there must be room, and terminates the text. 0 makes the string empty.
  void FixeLongueur(int length);

  // The buffer by the address of its text, as it crosses to the VM. Null when there is none.
  Char* buffer() noexcept { return text_; }
  const Char* buffer() const noexcept { return text_; }
  // Becomes one more holder of a buffer, of either width.
  void ShareBuffer(const void* text) noexcept { AdoptBuffer(Hold(text)); }
  // Takes over a hold that the caller has.
  void AdoptBuffer(void* text) noexcept { LibereTampon(std::exchange(text_, static_cast<Char*>(text))); }
  // Gives the string's hold away.
  [[nodiscard]] Char* DetachBuffer() noexcept { return std::exchange(text_, nullptr); }
  // Gives up one hold on a buffer. The last one frees it.
  static void LibereTampon(const void* text) noexcept {
    if (text) ReleaseHold(text);
  }
  int32_t ShareCount() const noexcept { return text_ ? Header().holders.load(std::memory_order_acquire) : 0; }

 protected:
  SharedString() = default;
  SharedString(const SharedString& other) noexcept : text_(Hold(other.text_)) {}
  SharedString(SharedString&& other) noexcept : text_(other.DetachBuffer()) {}
  SharedString& operator=(const SharedString& other) noexcept {
    if (this != &other) ShareBuffer(other.text_);
    return *this;
  }
  SharedString& operator=(SharedString&& other) noexcept {
    AdoptBuffer(other.DetachBuffer());
    return *this;
  }
  ~SharedString() { LibereTampon(text_); }

  STEnteteChaine& Header() const { return STEnteteChaine::Of(text_); }
  bool IsShared() const { return ShareCount() > 1; }

  int Append(Text text);
  // Cuts the text when it is longer than `length`.
  void Truncate(int length);
  // Copies to a position for which there is room, and ends the text there.
  void CopyAt(const Char* source, int count, int position);
  void Terminate(size_t length);

  // These write no terminator.
  int AssignUnits(View units);
  int AppendUnits(View units);
  int Allocate(int64_t capacity, View units);
  int MakeWritable(int64_t capacity);

 private:
  static constexpr Char kEmptyText[2 / sizeof(Char)] = {};

  static Char* Hold(const void* text) noexcept {
    if (text) STEnteteChaine::Of(text).holders.fetch_add(1, std::memory_order_relaxed);
    return static_cast<Char*>(const_cast<void*>(text));
  }
  static void ReleaseHold(const void* text) noexcept;

  Char* text_ = nullptr;
};

extern template class SharedString<char16_t>;
extern template class SharedString<char>;

// Whether the string holds no buffer.
template <class Char>
bool bEstNul(const SharedString<Char>& string) {
  return string.buffer() == nullptr;
}

}  // namespace kz
