#include "host/components/rtf/interpreter.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <vector>

#include "foundation/text/encoding.h"
#include "host/components/rtf/code_pages.h"
#include "host/components/rtf/control_words.h"
#include "host/components/rtf/model_writer.h"
#include "host/components/rtf/tables.h"

namespace kz::host {
namespace {

using Kind = RtfToken::Kind;

// Groups that lie deeper are read, but their end does not restore the format.
constexpr size_t kDeepestGroup = 1024;
constexpr int32_t kLargestHalfPoints = 3276;
constexpr int32_t kLargestIndent = 31680;

// What a group inherits, and what its end restores.
struct GroupState {
  struct Characters {
    // The name of the font is filled in when text is written.
    ImportedCharacterFormat format;
    std::optional<int32_t> font;
    bool hidden = false;
    bool deleted = false;
  } characters;
  ImportedParagraphFormat paragraph;
  // How many characters follow a \u for the readers that do not know it.
  int32_t fallback_length = 1;
};

class Interpreter {
 public:
  Interpreter(std::string_view bytes, IImportedModel& model) : tokens_(bytes), writer_(model) {}

  // Reads up to the end of the outermost group.
  void Run() {
    for (RtfToken token = tokens_.Next(); token.kind != Kind::kEnd; token = tokens_.Next()) {
      if (token.kind == Kind::kByte) {
        bytes_ += token.byte;
        continue;
      }
      FlushBytes();
      if (token.kind == Kind::kControl) {
        const RtfControl control = FindRtfControl(token.name);
        Act(control.action, control.takes_parameter ? token.parameter.value_or(control.value) : control.value);
      } else if (token.kind == Kind::kOpenGroup) {
        if (++depth_ <= kDeepestGroup) outer_states_.push_back(state_);
      } else if (depth_ <= 1) {
        break;
      } else if (depth_-- <= kDeepestGroup) {
        state_ = outer_states_.back();
        outer_states_.pop_back();
      }
    }
    FlushBytes();
    if (writer_.HasOpenParagraph()) writer_.EndParagraph(last_content_paragraph_);
  }

 private:
  void Act(RtfAction action, int32_t value) {
    using enum RtfAction;
    ImportedCharacterFormat& format = state_.characters.format;
    ImportedParagraphFormat& paragraph = state_.paragraph;
    const int32_t indent = std::clamp(value, -kLargestIndent, kLargestIndent);

    switch (action) {
      case kIgnore: break;
      case kSkipGroup: SkipGroup(); break;
      case kOptionalGroup:
        // The Unicode version of a text is the only optional group that is read.
        if (tokens_.Peek().name != "ud") SkipGroup();
        break;
      case kTwoVersions: SkipNextGroup(); break;
      case kFontTable: fonts_.merge(ReadFontTable(tokens_, code_page_)); break;
      case kColorTable: colors_ = ReadColorTable(tokens_); break;

      case kCharacter: Write({static_cast<char16_t>(value)}); break;
      case kUnicodeCharacter: WriteUnicode(value); break;
      case kFallbackLength: state_.fallback_length = value; break;
      case kCodePage: code_page_ = value; break;
      case kPageBreak:
        if (BeginContent()) writer_.AddItem(IImportedModel::Item::kPageBreak, CurrentFormat());
        break;
      case kColumnBreak:
        if (BeginContent()) writer_.AddItem(IImportedModel::Item::kColumnBreak, CurrentFormat());
        break;
      case kEndParagraph:
        if (IsShown()) writer_.EndParagraph(paragraph);
        break;
      case kEndOpenParagraph:
        if (writer_.HasOpenParagraph()) writer_.EndParagraph(paragraph);
        break;
      case kEndCell: writer_.EndCell(); break;

      case kPlain: state_.characters = {}; break;
      case kDefaultFont: default_font_ = value; break;
      case kFont: state_.characters.font = value; break;
      case kSize: format.points = std::clamp(value, 0, kLargestHalfPoints) / 2.0; break;
      case kColor: format.color = value >= 0 && value < std::ssize(colors_) ? colors_[value] : kAutomaticColor; break;
      case kBold: format.bold = value != 0; break;
      case kItalic: format.italic = value != 0; break;
      case kUnderline: format.underline = value != 0; break;
      case kStrike: format.strike = value != 0; break;
      case kPosition: format.position = static_cast<ImportedCharacterFormat::Position>(value); break;
      case kHidden: state_.characters.hidden = value != 0; break;
      case kDeleted: state_.characters.deleted = value != 0; break;

      case kPlainParagraph: paragraph = {}; break;
      case kAlignment: paragraph.alignment = static_cast<ImportedParagraphFormat::Alignment>(value); break;
      case kLeftIndent: paragraph.left_indent = indent; break;
      case kFirstLineIndent: paragraph.first_line_indent = indent; break;
      case kRightIndent: paragraph.right_indent = indent; break;
    }
  }

  // The outermost group is never skipped: there, the word can only be one that has lost its brace.
  void SkipGroup() {
    if (depth_ > 1) tokens_.SkipRestOfGroup();
  }

  void SkipNextGroup() {
    if (tokens_.Peek().kind != Kind::kOpenGroup) return;
    tokens_.Next();
    tokens_.SkipRestOfGroup();
    tokens_.Next();
  }

  // The value is a UTF-16 unit, signed or not. Some programs write a whole code point.
  void WriteUnicode(int32_t value) {
    if (value > UINT16_MAX && value <= UCHAR_MAX_VALUE) {
      Write({U16_LEAD(value), U16_TRAIL(value)});
    } else {
      Write({value >= INT16_MIN && value <= UINT16_MAX ? static_cast<char16_t>(value) : kReplacementCharacter});
    }
    for (int32_t left = state_.fallback_length; left > 0 && IsFallback(tokens_.Peek()); --left) tokens_.Next();
  }

  // A fallback that was left out must not cost the next character or paragraph.
  static bool IsFallback(const RtfToken& token) {
    return token.kind == Kind::kByte || FindRtfControl(token.name).action == RtfAction::kCharacter;
  }

  // Bytes are decoded together, since a character may take several.
  void FlushBytes() {
    if (bytes_.empty()) return;
    const RtfFont* font = CurrentFont();
    Write(DecodeBytes(bytes_, font && font->code_page ? *font->code_page : code_page_));
    bytes_.clear();
  }

  void Write(const std::u16string& text) {
    if (BeginContent()) writer_.AddText(text, CurrentFormat());
  }

  // Answers whether content is to be written here.
  bool BeginContent() {
    if (IsShown()) last_content_paragraph_ = state_.paragraph;
    return IsShown();
  }

  bool IsShown() const { return !state_.characters.hidden && !state_.characters.deleted; }

  const RtfFont* CurrentFont() const {
    const std::optional<int32_t> number = state_.characters.font ? state_.characters.font : default_font_;
    const auto found = number ? fonts_.find(*number) : fonts_.end();
    return found == fonts_.end() ? nullptr : &found->second;
  }

  ImportedCharacterFormat CurrentFormat() const {
    ImportedCharacterFormat format = state_.characters.format;
    if (const RtfFont* font = CurrentFont()) format.font = font->name;
    return format;
  }

  RtfTokenizer tokens_;
  ModelWriter writer_;

  int32_t code_page_ = kCodePage1252;
  std::optional<int32_t> default_font_;
  std::map<int32_t, RtfFont> fonts_;
  std::vector<Color> colors_;

  GroupState state_;
  std::vector<GroupState> outer_states_;
  size_t depth_ = 0;
  std::string bytes_;
  // For a last paragraph that has no mark.
  ImportedParagraphFormat last_content_paragraph_;
};

}  // namespace

void InterpretRtf(std::string_view bytes, IImportedModel& model) { Interpreter(bytes, model).Run(); }

}  // namespace kz::host
