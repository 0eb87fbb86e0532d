#pragma once

#include <string>
#include <string_view>

#include "wordproc/api/rtf_parser.h"

namespace kz::host {

// Fills a model with as few runs as it can. It shows a table as one paragraph a row, with tabs between the cells.
class ModelWriter {
 public:
  explicit ModelWriter(IImportedModel& model) : model_(model) {}

  // A tab or a line end in the text becomes an item, and other control characters are dropped.
  void AddText(std::u16string_view text, const ImportedCharacterFormat& format);
  void AddItem(IImportedModel::Item item, const ImportedCharacterFormat& format);
  void EndCell();
  void EndParagraph(const ImportedParagraphFormat& format);
  bool HasOpenParagraph() const { return has_open_paragraph_; }

 private:
  void BeginContent();
  void FlushText();

  IImportedModel& model_;
  std::u16string text_;
  ImportedCharacterFormat text_format_;
  bool has_open_paragraph_ = false;
  // The tab after a cell waits until something follows it in the row.
  bool owes_tab_ = false;
};

}  // namespace kz::host
