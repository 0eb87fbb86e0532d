/*
 * Gathers characters of one format into a run and hands it to the model only when the format
 * changes, an item comes or the paragraph ends. Whatever adds content goes through BeginContent
 * first, which opens the paragraph and pays the tab owed by the cell before.
 */
#include "host/components/rtf/model_writer.h"

#include <utility>

namespace kz::host {
namespace {

using Item = IImportedModel::Item;

constexpr char16_t kLineSeparator = 0x2028;

}  // namespace

void ModelWriter::AddText(std::u16string_view text, const ImportedCharacterFormat& format) {
  if (format != text_format_) {
    FlushText();
    text_format_ = format;
  }
  for (const char16_t character : text) {
    if (character == u'\t') {
      AddItem(Item::kTab, format);
    } else if (character == u'\n' || character == kLineSeparator) {
      AddItem(Item::kLineBreak, format);
    } else if (character >= u' ') {
      BeginContent();
      text_ += character;
    }
  }
}

void ModelWriter::AddItem(Item item, const ImportedCharacterFormat& format) {
  BeginContent();
  // Text still held back precedes the item, so it must reach the model first.
  FlushText();
  model_.AppendItem(item, format);
}

void ModelWriter::EndCell() {
  BeginContent();
  owes_tab_ = true;
}

void ModelWriter::EndParagraph(const ImportedParagraphFormat& format) {
  FlushText();
  model_.EndParagraph(format);
  // Dropping the owed tab here keeps a row's last cell from leaving a tab at its end.
  has_open_paragraph_ = owes_tab_ = false;
}

void ModelWriter::BeginContent() {
  has_open_paragraph_ = true;
  // The flag is cleared before the call, because AddItem comes back here and would otherwise
  // recurse without end.
  if (std::exchange(owes_tab_, false)) AddItem(Item::kTab, {});
}

void ModelWriter::FlushText() {
  if (!text_.empty()) model_.AppendText(text_, text_format_);
  text_.clear();
}

}  // namespace kz::host
