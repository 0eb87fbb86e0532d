#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "component/value/payload.h"
#include "component/value/value_type.h"

namespace kz {

class CXValeur;

// The typed part of a CXValeur: its code, its payload, and the operations that depend on the type held. None of them
// changes the type or the flags. They answer kValueOk, or the code that says why the type cannot do it.
class CXTypeValeur {
 public:
  // The type and the flags.
  uint16_t code() const { return code_; }
  ValueType type() const { return TypeOf(code_); }
  const ValuePayload& payload() const { return payload_; }

  // Makes the target a copy. Texts of types 148 and 149 become kText, and counted interfaces lose their flags.
  void CopieVers(CXValeur& target) const;

  // The payload as it is stored; a memory block has none. nLitBrut shares a string into the CXChaine or CXChaineAnsi at
  // `destination`.
  int nGetTailleBrute(size_t& size) const;
  int nGetAdresseBrute(const void*& address) const;
  int nLitBrut(void* destination) const;

  // The data that the value stands for, with the terminator of a text.
  int nGetTailleContenu(size_t& size) const;
  int nGetAdresseContenu(const void*& address) const;
  int nLitContenu(void* destination) const;

  // The same without the terminator.
  int nGetTailleSansFin(size_t& size) const;
  int nLitSansFin(void* destination) const;

  // The text of a type that holds one of that width, valid until the value changes. A terminator follows it.
  int nGetTexteAnsi(std::string_view& text) const;
  int nGetTexteUnicode(std::u16string_view& text) const;
  // In characters.
  int nGetLongueur(size_t& length) const;

  // Zero counts as positive, and so does whatever has no sign.
  bool bEstPositif() const;
  // Add or subtract one. They answer 1 when the result left the type's range, kValueUnsupported for what is not a
  // number, and else 0. An integer wraps round; a decimal stays as it was.
  int bIncremente() { return Step(1); }
  int bDecremente() { return Step(-1); }

  // Stores a copy of another payload of the type held: strings are shared, counted objects gain a reference, and a
  // memory block takes the address alone.
  int nEcritValeur(const ValuePayload& source);
  // Stores content given as bytes, cut or padded with zeros to a fixed size. Bytes never become a counted object.
  int nEcritDonnees(std::span<const uint8_t> data);
  // With kReserveText a heap text gets room for `count` characters, even when there are fewer to copy.
  static constexpr uint32_t kReserveText = 1;
  int nEcritDonneesOption(const void* data, size_t count, uint32_t options);

  // Store a text, converted when the type holds the other width; a type that holds no text takes it as data. Without a
  // code page, kText uses the host's and the other types Windows-1252. The forms without N end at the terminator.
  int nEcritTexteAnsiN(std::string_view text);
  int nEcritTexteAnsi(const char* text) { return nEcritTexteAnsiN(text ? text : ""); }
  int nEcritTexteUnicodeN(std::u16string_view text);
  int nEcritTexteUnicode(const char16_t* text) { return nEcritTexteUnicodeN(text ? text : u""); }
  int nEcritTexteAnsiPageN(uint32_t code_page, std::string_view text);
  int nEcritTexteAnsiPage(uint32_t code_page, const char* text) {
    return nEcritTexteAnsiPageN(code_page, text ? text : "");
  }
  int nEcritTexteUnicodePageN(uint32_t code_page, std::u16string_view text);
  int nEcritTexteUnicodePage(uint32_t code_page, const char16_t* text) {
    return nEcritTexteUnicodePageN(code_page, text ? text : u"");
  }

  // For the heap text of that width only.
  int nAffecteTexteN(std::string_view text);
  int nAffecteTexteN(std::u16string_view text);
  int nAffecteTexte(const char* text) { return nAffecteTexteN(text ? text : ""); }
  int nAffecteTexte(const char16_t* text) { return nAffecteTexteN(text ? text : u""); }
  void VideTexte();

 protected:
  CXTypeValeur() = default;
  CXTypeValeur(uint16_t code, const ValuePayload& payload) : payload_(payload), code_(code) {}
  // These copy the bytes only; CXValeur settles who owns what.
  CXTypeValeur(const CXTypeValeur&) = default;
  CXTypeValeur& operator=(const CXTypeValeur&) = default;
  ~CXTypeValeur() {
    if (OwnsResource()) ReleasePayload();
  }

  PayloadKind kind() const { return LayoutOf(type()).kind; }
  bool OwnsResource() const { return LayoutOf(type()).OwnsResource(); }
  // Leaves the bytes dangling.
  void ReleasePayload() noexcept;

  ValuePayload payload_;
  uint16_t code_ = 0;

 private:
  int Step(int step);
};

}  // namespace kz
