#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "component/value/value.h"
#include "foundation/time/date_time.h"
#include "host/vm/values/number.h"

namespace kz::host {

// A payload that a callback was lent, with the ways in which the VM can read it. Each answers nothing when the payload
// cannot be read that way.
class Operand {
 public:
  Operand(const ValuePayload& payload, ValueType type) { value_.AdopteDonnees(type, payload); }
  Operand(const Operand&) = delete;
  Operand& operator=(const Operand&) = delete;
  ~Operand() { (void)value_.DetachPayload(); }

  const CXValeur& value() const { return value_; }
  ValueType type() const { return value_.type(); }

  // The text that it holds in that width. A buffer counts as 8-bit text.
  std::optional<std::u16string_view> WideText() const;
  std::optional<std::string_view> AnsiText() const;
  bool IsText() const { return WideText() || AnsiText(); }
  // The text that it holds in either width.
  std::u16string ToText() const;

  // These also read a text that spells one. The empty value is 0, and the empty date.
  std::optional<Number> ToNumber(bool want_real) const;
  std::optional<CXDateHeure> ToDateTime() const;

 private:
  CXValeur value_;
};

}  // namespace kz::host
