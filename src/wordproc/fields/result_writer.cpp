/*
 * Collects a field's result as a list of pieces, marked as values or literals, in the letter case
 * that the field's switches ask for. Literals and split texts go through the case conversion
 * before they are stored, while AddValue stores its text untouched. The calls depend on their
 * order: under the first-capital case, the first letter, digit or value written uses up the
 * capital, and later text is lowered.
 */
#include "wordproc/fields/result_writer.h"

#include <algorithm>

#include "foundation/platform/letters.h"
#include "foundation/text/ascii.h"

namespace kz {
namespace {

bool IsLetterOrDigit(char16_t character) { return IsLetter(character) || ascii::IsDigit(character); }

}  // namespace

CXChaine Joined(std::span<const ResultPiece> pieces) {
  CXChaine text;
  for (const ResultPiece& piece : pieces) text += piece.text;
  return text;
}

NameCase ResultWriter::nCasseNoms() const {
  switch (switches_.letter_case) {
    case FieldCase::kCaps:
    case FieldCase::kFirstCap: return NameCase::kCapitalized;
    case FieldCase::kLower: return NameCase::kLower;
    case FieldCase::kUpper: return NameCase::kUpper;
    default: return NameCase::kUnchanged;
  }
}

void ResultWriter::AddValue(CXChaine text) {
  if (text.empty()) return;
  first_letter_pending_ = false;
  pieces_.push_back({std::move(text), false});
}

bool ResultWriter::AddLiteral(CXChaine text) {
  if (!ConvertitCasse(text)) return false;
  if (!text.empty()) pieces_.push_back({std::move(text), true});
  return true;
}

// The first character of the rest decides the kind of a piece, which ends at the first character
// of the other kind: "12/mai" gives the value "12", the literal "/" and the value "mai". Each
// piece thus holds at least one character, and the loop advances.
bool ResultWriter::bTexteEnPieces(CXChaine text) {
  if (!ConvertitCasse(text)) return false;
  for (std::u16string_view rest = text.view(); !rest.empty();) {
    const bool literal = !IsLetterOrDigit(rest.front());
    const auto ends_piece = [literal](char16_t character) { return IsLetterOrDigit(character) == literal; };
    const std::u16string_view piece(rest.begin(), std::ranges::find_if(rest, ends_piece));
    pieces_.push_back({CXChaine(piece), literal});
    rest.remove_prefix(piece.size());
  }
  return true;
}

bool ResultWriter::ConvertitCasse(CXChaine& text) {
  const FieldCase letter_case = switches_.letter_case;
  if (letter_case == FieldCase::kNone) return true;
  const Ref<ICaseService> service = services_.pServiceCasse(language_);
  if (!service) return false;

  if (letter_case == FieldCase::kCaps) {
    service->Capitalize(text, Capitalization::kEachWord);
  } else if (letter_case == FieldCase::kUpper) {
    service->Upper(text);
  } else if (letter_case == FieldCase::kFirstCap && first_letter_pending_) {
    service->Capitalize(text, Capitalization::kFirstLetter);
    // Text without a letter or digit, such as an opening bracket, leaves the capital pending for
    // the next text.
    first_letter_pending_ = std::ranges::none_of(text.view(), IsLetterOrDigit);
  } else {
    service->Lower(text);
  }
  return true;
}

}  // namespace kz
