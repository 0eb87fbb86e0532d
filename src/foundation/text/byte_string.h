#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/text/shared_string.h"

namespace kz {

// 8-bit text or raw bytes, shared by its copies and with the VM. SharedString and ReadableText have the rest of its
// operations. Those that answer an int, nCompare aside, answer 0 or a failure code.
class CXChaineAnsi : public SharedString<char> {
 public:
  CXChaineAnsi() = default;
  CXChaineAnsi(const char* text) { nAffecte(text); }
  CXChaineAnsi(std::string_view text) { nAffecte(text); }
  CXChaineAnsi(const std::string& text) { nAffecte(text); }
  CXChaineAnsi(const void* bytes, int count) { nAffecte(static_cast<const char*>(bytes), count); }
  explicit CXChaineAnsi(std::span<const uint8_t> bytes) { nAffecte(AsText(bytes)); }
  // The UTF-8 form of a wide text.
  explicit CXChaineAnsi(std::u16string_view text) { nAffecteChaine(text); }

  std::span<const uint8_t> bytes() const { return {reinterpret_cast<const uint8_t*>(data()), size()}; }

  CXChaineAnsi& Partage(const CXChaineAnsi& other) { return *this = other; }
  CXChaineAnsi& Affecte(AnsiView text);
  // These two encode a wide text as UTF-8. The second leaves room for `extra` more bytes.
  int nAffecteChaine(TextView text) { return AssignUtf8(text, 0); }
  int nAffecteUnicode(const char16_t* text, int count, int extra = 0) { return AssignUtf8({text, count}, extra); }

  // Appending. A count below 1 appends nothing.
  int nAjoute(AnsiView text) { return Append(text); }
  int nAjoute(const char* text, int count) { return count < 1 ? 0 : Append({text, count}); }
  CXChaineAnsi& operator+=(AnsiView text) {
    Append(text);
    return *this;
  }
  CXChaineAnsi& operator+=(char byte) { return *this += AnsiView(&byte, 1); }

  // Cuts the text when it is longer than `length`.
  void TronqueLongueur(int length) { Truncate(length); }
  // Puts the text in lower case.
  void Minuscules();

  // Negative, 0 or positive, byte by byte.
  int nCompare(AnsiView text) const { return view().compare(text); }
  bool bTerminePar(AnsiView suffix) const { return view().ends_with(suffix); }

  // Copies to a position for which there is room, and ends the text there.
  void _CopieOctets(const char* source, int count, int position) { CopyAt(source, count, position); }

  // Raw bytes. These write no terminator: read what they leave through view() or bytes(), never through c_str().
  int nAffecteOctets(const void* bytes, int count);
  int nAffecteOctets(std::span<const uint8_t> bytes) { return AssignUnits(AsText(bytes)); }
  int nAjouteOctets(const void* bytes, int count);
  int nAjouteOctets(std::span<const uint8_t> bytes) { return AppendUnits(AsText(bytes)); }
  // Sets the size, ready to be written through buffer(). The new bytes are not defined.
  int nFixeTailleOctets(int size);
  // As _nAlloue, but the length becomes `count` even without a source.
  int _nAlloueOctets(int capacity, const void* source, int count);
  // As _nPrepareEcriture, but a copy of a shared buffer starts without flags.
  int _nPrepareOctets(int capacity);

 private:
  static View AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  }
  int AssignUtf8(TextView text, int extra);
};

}  // namespace kz

template <>
struct std::hash<kz::CXChaineAnsi> : kz::AnsiHash {};
