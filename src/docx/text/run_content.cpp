#include "docx/text/run_content.h"

#include "docx/codecs/hexadecimal.h"
#include "docx/codecs/name_list.h"

namespace kz {
namespace {

constexpr std::string_view kBreakTypeNames[] = {"page", "column", "textWrapping"};
constexpr AttributeRule kBreakType{Wml("type"), NameListCodec(BreakType::kPage, kBreakTypeNames),
                                   BreakType::kTextWrapping};
constexpr std::string_view kClearNames[] = {"none", "left", "right", "all"};
constexpr AttributeRule kBreakClear{Wml("clear"), NameListCodec(BreakClear::kNone, kClearNames), BreakClear::kNone};

// Files number the characters of a symbol font from here, in the private use area, or by their code in the font alone.
constexpr uint16_t kFirstSymbol = 0xF000;
constexpr uint16_t kSymbolsInFont = 0x100;
constexpr AttributeRule kSymbolCode{Wml("char"), HexadecimalCodec<uint16_t>{}, kFirstSymbol};
constexpr AttributeRule kSymbolFont{Wml("font"), Utf16Codec{}};

constexpr std::string_view kPositionedTabAlignments[] = {"left", "center", "right"};
constexpr AttributeRule kPositionedTabAlignment{
    Wml("alignment"), NameListCodec(TabKind::kLeft, kPositionedTabAlignments), TabKind::kLeft};
constexpr std::string_view kPositionedTabBases[] = {"margin", "indent"};
constexpr AttributeRule kPositionedTabBase{Wml("relativeTo"), NameListCodec(false, kPositionedTabBases), false};
constexpr AttributeRule kPositionedTabLeader{Wml("leader"), kTabLeaderCodec, TabLeader::kNone};

}  // namespace

RunContentKind CElementDocxContenuRun::vnGetGenre() const {
  using enum ETypeNoeudDocx;
  switch (vnGetType()) {
    case kT: return RunContentKind::kText;
    case kBr: return RunContentKind::kBreak;
    case kSym: return RunContentKind::kSymbol;
    case kPTab: return RunContentKind::kTab;
    default:
      // The other kinds come in the order of their types.
      constexpr int kOffset = static_cast<int>(kNoBreakHyphen) - static_cast<int>(RunContentKind::kNoBreakHyphen);
      return static_cast<RunContentKind>(static_cast<int>(vnGetType()) - kOffset);
  }
}

BreakType CElementDocxBr::vnGetTypeSaut() const { return Get(kBreakType); }
void CElementDocxBr::SetType(BreakType type) { Set(kBreakType, type); }
BreakClear CElementDocxBr::Clear() const { return Get(kBreakClear); }

// The character in the symbol font, whichever way the file numbers it. Any other code is a character of its own.
char16_t CElementDocxSym::SymbolCharacter() const {
  const uint16_t code = Get(kSymbolCode);
  const bool in_private_range = code >= kFirstSymbol && code < kFirstSymbol + kSymbolsInFont;
  return static_cast<char16_t>(in_private_range ? code - kFirstSymbol : code);
}
CXChaine CElementDocxSym::SymbolFont() const { return Get(kSymbolFont); }

std::optional<SPositionTabulation> CElementDocxPTab::PositionedTab() const {
  return SPositionTabulation{Get(kPositionedTabAlignment), Get(kPositionedTabBase), Get(kPositionedTabLeader)};
}

}  // namespace kz
