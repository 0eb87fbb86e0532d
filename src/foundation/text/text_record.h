#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "foundation/core/ref.h"
#include "foundation/text/byte_string.h"
#include "foundation/text/string.h"

namespace kz {

// The record behind the VM's value type 30: texts, numbers, bytes and two interfaces, to which each user gives its own
// meaning. It may also be held by value.
class CXFicheTextes final : public Counted {
 public:
  // The flags tell which of these fields were set.
  static constexpr uint32_t kHasBytes = 1;
  static constexpr uint32_t kHasInterface1 = 16;
  static constexpr uint32_t kHasInterface2 = 128;

  // A text is copied. One that is null stays distinct from an empty one.
  void SetText1(const char16_t* text) { text1_ = Copy(text); }
  void SetText2(const char16_t* text) { text2_ = Copy(text); }
  void SetText3(const char16_t* text) { text3_ = Copy(text); }
  void SetValue1(int32_t value) { value1_ = value; }
  void SetValue2(int32_t value) { value2_ = value; }
  // The record does not own what this points to.
  void vFixeValeur3(void* value) { value3_ = value; }
  void SetPair(int32_t first, int32_t second) { pair_ = {first, second}; }
  void SetText4(const char16_t* text) { text4_ = Copy(text); }
  void SetText5(const char16_t* text) { text5_ = Copy(text); }
  // Shares the buffer of a string of either width.
  template <class Char>
  void SetBytes(const SharedString<Char>& bytes) {
    bytes_.ShareBuffer(bytes.buffer());
    flags_ |= kHasBytes;
  }
  void SetValue4(int32_t value) { value4_ = value; }
  void SetValue5(int32_t value) { value5_ = value; }
  void FixeInterface1(Ref<Counted> object);
  void FixeInterface2(Ref<Counted> object);

  // Takes every field of the other record, the flags included.
  void Copie(const CXFicheTextes& other);

  const char16_t* Text1() const { return Pointer(text1_); }
  const char16_t* Text2() const { return Pointer(text2_); }
  const char16_t* Text3() const { return Pointer(text3_); }
  const char16_t* Text4() const { return Pointer(text4_); }
  const char16_t* Text5() const { return Pointer(text5_); }
  int32_t Value1() const { return value1_; }
  int32_t Value2() const { return value2_; }
  void* Value3() const { return value3_; }
  int32_t Value4() const { return value4_; }
  int32_t Value5() const { return value5_; }
  std::pair<int32_t, int32_t> Pair() const { return pair_; }
  uint32_t Flags() const { return flags_; }
  const CXChaineAnsi& Bytes() const { return bytes_; }
  Counted* Interface1() const { return interface1_.get(); }
  Counted* Interface2() const { return interface2_.get(); }

 private:
  using OptionalText = std::optional<std::u16string>;

  static OptionalText Copy(const char16_t* text) { return text ? OptionalText(text) : std::nullopt; }
  static const char16_t* Pointer(const OptionalText& text) { return text ? text->c_str() : nullptr; }
  void SetFlag(uint32_t flag, bool set) { flags_ = set ? flags_ | flag : flags_ & ~flag; }

  OptionalText text1_, text2_, text3_, text4_, text5_;
  int32_t value1_ = 0, value2_ = 0, value4_ = 0, value5_ = 0;
  void* value3_ = nullptr;
  std::pair<int32_t, int32_t> pair_{-1, -1};
  uint32_t flags_ = 0;
  CXChaineAnsi bytes_;
  Ref<Counted> interface1_, interface2_;
};

}  // namespace kz
