#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "wordproc/fields/instruction.h"
#include "wordproc/fields/language_services.h"

namespace kz {

// A piece of a field's result: a computed value, or a literal such as the slash of a date. It is never empty.
struct ResultPiece {
  CXChaine text;
  bool literal = false;
};
using CPiecesResultat = std::vector<ResultPiece>;

CXChaine Joined(std::span<const ResultPiece> pieces);

// Gathers the new result of one field, in the language and the case that the field asks for.
class ResultWriter {
 public:
  ResultWriter(FieldSwitches switches, LanguageServices& services, CXChaine language)
      : switches_(std::move(switches)), services_(services), language_(std::move(language)) {}

  const FieldSwitches& Switches() const { return switches_; }
  // Null when the host has none.
  Ref<ILanguageFormatter> Formatter() { return services_.pServiceLangue(language_); }
  // The case in which to ask the formatter for a name or for words.
  NameCase nCasseNoms() const;

  // Adds a text as it is.
  void AddValue(CXChaine text);
  // These convert the case first, and fail when the host cannot. The second makes a value of each run of letters and
  // digits, and literals of what lies between.
  bool AddLiteral(CXChaine text);
  bool bTexteEnPieces(CXChaine text);

  CPiecesResultat TakePieces() { return std::move(pieces_); }

 private:
  bool ConvertitCasse(CXChaine& text);

  const FieldSwitches switches_;
  LanguageServices& services_;
  const CXChaine language_;
  // Until a letter or a digit is written.
  bool first_letter_pending_ = true;
  CPiecesResultat pieces_;
};

}  // namespace kz
