#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/core/ref.h"
#include "foundation/drawing/color.h"

// The host's component that reads RTF, and the model as that component sees it.
namespace kz {

class CXError;

// What is left as it is here is not stated in the document, which then shows its default.
struct ImportedCharacterFormat {
  enum class Position { kBaseline, kSuperscript, kSubscript };

  std::u16string font;
  double points = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  Position position = Position::kBaseline;
  Color color = kAutomaticColor;

  bool operator==(const ImportedCharacterFormat&) const = default;
};

struct ImportedParagraphFormat {
  enum class Alignment { kLeft, kCenter, kRight, kJustified };

  Alignment alignment = Alignment::kLeft;
  // In twips. The first line's is negative when it hangs.
  int32_t left_indent = 0;
  int32_t first_line_indent = 0;
  int32_t right_indent = 0;

  bool operator==(const ImportedParagraphFormat&) const = default;
};

// A model that is filled from its start to its end. It is closed until WmlCreateNewPackage.
class IImportedModel {
 public:
  enum class Item { kTab, kLineBreak, kPageBreak, kColumnBreak };

  virtual bool WmlCreateNewPackage(CXError& error) = 0;
  // These add a run to the open paragraph, and open one first when there is none.
  virtual void AppendText(std::u16string_view text, const ImportedCharacterFormat& format) = 0;
  virtual void AppendItem(Item item, const ImportedCharacterFormat& format) = 0;
  // Gives the open paragraph, or else a new empty one, its format and closes it.
  virtual void EndParagraph(const ImportedParagraphFormat& format) = 0;

 protected:
  ~IImportedModel() = default;
};

// RTF text, in whatever form the component keeps it.
class IRtfParser : public virtual Counted {};

class IRtfReader : public virtual Counted {
 public:
  virtual bool Fill(IRtfParser& parser, IImportedModel& model, CXError& error) = 0;
};

class IRtfParserFactory : public virtual Counted {
 public:
  static constexpr std::u16string_view kName = u"ParseurFactory";
  static constexpr uint32_t kFamily = 2;
  static constexpr uint32_t kKind = 5;

  // The bytes, whose binary data may hold zeros, outlive the parser. Both objects outlive the factory.
  virtual Ref<IRtfParser> CreateParser(std::string_view bytes) = 0;
  virtual Ref<IRtfReader> CreateReader() = 0;
};

}  // namespace kz
