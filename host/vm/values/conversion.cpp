/*
 * Converts a payload from one VM type to another. Convert wraps the lent source in an Operand,
 * ConvertOperand picks a path by the target type, and the helpers build a new CXValeur, or nothing
 * when the source cannot be read or does not fit. The payload is then detached into the caller's
 * result, which goes to EndConversion when it is no longer needed.
 */
#include "host/vm/values/conversion.h"

#include <charconv>
#include <utility>

#include "foundation/text/text_record.h"
#include "host/vm/values/operand.h"
#include "wordproc/api/document.h"

namespace kz::host {
namespace {

using Converted = std::optional<CXValeur>;

constexpr size_t kDateLength = CXDateHeure::kDateTextLength;

// Number::Read chooses by type alone, so an empty payload is enough to probe it. kType15 is named
// apart because Number can write that type but does not read it.
bool IsNumber(ValueType type) { return type == ValueType::kType15 || Number::Read({}, type); }

bool HoldsText(ValueType type) { return Operand({}, type).IsText(); }

Converted ToNumber(const Operand& source, ValueType to) {
  // A text bound for a real is parsed as one, so "0.12345678" keeps its eight decimals; for other
  // targets it is read exactly, to six.
  const auto number = source.ToNumber(to == ValueType::kReal || to == ValueType::kFloat);
  ValuePayload payload;
  if (!number || !number->Write(to, payload)) return std::nullopt;
  CXValeur converted;
  converted.AdopteDonnees(to, payload);
  return converted;
}

// A part of the 17 digits of a moment. The empty date has none.
CXValeur DigitsOf(const CXDateHeure& moment, ValueType to, size_t first, size_t count = std::u16string_view::npos) {
  const auto digits = moment.Formate17();
  // Only a request that starts at the date is blanked. One that starts at kDateLength still gives
  // its time digits.
  if (moment == CXDateHeure() && first == 0) return CXValeur::Text(u"", to);
  return CXValeur::Text(std::u16string_view(digits.data()).substr(first, count), to);
}

Converted ToDateText(const Operand& source, ValueType to) {
  const auto moment = source.ToDateTime();
  return moment ? Converted(DigitsOf(*moment, to, 0, kDateLength)) : std::nullopt;
}

Converted ToTimeText(const Operand& source, ValueType to) {
  CXDateHeure moment;
  // A moment gives its own time. Date texts are refused before bLitHeure could read their digits
  // as a time, and so is a source without text.
  if (source.type() == ValueType::kDateTime) {
    moment = *source.ToDateTime();
  } else if (source.type() == ValueType::kDateText || source.type() == ValueType::kAnsiDateText || !source.IsText() ||
             !moment.bLitHeure(CXChaineAnsi(source.ToText()))) {
    return std::nullopt;
  }
  return DigitsOf(moment, to, kDateLength);
}

Converted ToText(const Operand& source, ValueType to) {
  if (const auto text = source.WideText()) return CXValeur::Text(*text, to);
  if (const auto text = source.AnsiText()) return CXValeur::AnsiText(*text, to);
  if (source.type() == ValueType::kDateTime) return DigitsOf(*source.ToDateTime(), to, 0);

  Number::TextBuffer buffer;
  if (source.type() == ValueType::kFloat) {
    // As a double, it would show digits that it never had.
    char* const end = std::to_chars(buffer.begin(), buffer.end(), source.value().payload().As<float>()).ptr;
    // For 0.1f the shortest digits are "0.1", while its value as a double would print
    // 0.10000000149011612. Infinities and NaN fail Parse and take the general path below.
    if (const auto number = Number::Parse({buffer.data(), end}, true)) {
      return CXValeur::AnsiText(number->Format(buffer), to);
    }
  }
  const auto number = source.ToNumber(false);
  return number ? Converted(CXValeur::AnsiText(number->Format(buffer), to)) : std::nullopt;
}

// The bytes that a record holds, or else those that its second interface saves.
Converted BytesOf(const CXFicheTextes* record) {
  if (!record) return CXValeur::Buffer({});
  if (record->Flags() & CXFicheTextes::kHasBytes) return CXValeur::Buffer(record->Bytes());
  // A null Interface2() makes the cast null too, so such a record yields nothing, while a null
  // record yields an empty buffer.
  auto* const content = dynamic_cast<IEnregistrementTampon*>(record->Interface2());
  CXChaineAnsi bytes;
  return content && content->SauveDansTampon(bytes) ? Converted(CXValeur::Buffer(bytes)) : std::nullopt;
}

Converted ToBuffer(const Operand& source) {
  if (source.type() == ValueType::kTextRecord) return BytesOf(source.value().ObjectAs<CXFicheTextes>());
  // The bytes are those of the 8-bit text, so the number 42 becomes the two bytes "42".
  const auto text = ToText(source, ValueType::kAnsiText);
  return text ? Converted(CXValeur::Buffer(text->payload().InPlace<CXChaineAnsi>())) : std::nullopt;
}

Converted ConvertOperand(const Operand& source, ValueType to) {
  if (source.type() == to) return source.value();
  if (source.value().IsEmpty()) {
    CXValeur initial;
    initial.SetType(to);
    // A target whose initial value still counts as empty is refused.
    return initial.IsEmpty() ? std::nullopt : Converted(std::move(initial));
  }
  switch (to) {
    case ValueType::kDateTime: {
      const auto moment = source.ToDateTime();
      return moment ? Converted(CXValeur::DateTime(*moment)) : std::nullopt;
    }
    case ValueType::kDateText:
    case ValueType::kAnsiDateText: return ToDateText(source, to);
    case ValueType::kTimeText:
    case ValueType::kAnsiTimeText: return ToTimeText(source, to);
    case ValueType::kBuffer: return ToBuffer(source);
    default:
      if (IsNumber(to)) return ToNumber(source, to);
      return HoldsText(to) ? ToText(source, to) : std::nullopt;
  }
}

}  // namespace

int Convert(const ValuePayload& source, ValueType from, ValuePayload& result, ValueType to, bool /*in_place*/,
            uint32_t /*option*/) {
  Converted converted = ConvertOperand(Operand(source, from), to);
  if (!converted) return kValueUnsupported;
  // The caller owns the payload from here on; after a failure `result` is left as it was.
  result = converted->DetachPayload();
  return kValueOk;
}

// The temporary CXValeur takes the payload over and ends with the statement. The exchange leaves
// `result` blank, so that the caller keeps no second hold on it.
void EndConversion(ValuePayload& result, ValueType type) { CXValeur().AdopteDonnees(type, std::exchange(result, {})); }

}  // namespace kz::host
