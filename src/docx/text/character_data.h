#pragma once

#include <algorithm>
#include <new>
#include <string_view>
#include <utility>

#include "docx/tree/element.h"
#include "foundation/text/string.h"

namespace kz {

// Writes an element's attributes, its children and a text, marked so that readers keep the white space at its ends.
// A text as it was read keeps the marks that it was read with instead: other readers drop the white space at the ends
// of an unmarked text, and a save must not make them show it.
bool WriteWithText(CContexteEcritureXml& context, const CNoeudDocx& element, std::u16string_view text,
                   std::u16string_view as_read);

// Whether a text has white space at one of its ends.
bool HasWhiteSpaceAtAnEnd(std::u16string_view text);

// Some characters of a buffer. Texts cut from one another share their buffer, so that a cut copies nothing.
struct CharacterStretch {
  CXChaine buffer;
  int start = 0;
  int length = 0;

  static CharacterStretch Whole(CXChaine text) {
    const int length = text.nLongueur();
    return {std::move(text), 0, length};
  }
  std::u16string_view view() const { return buffer.view().substr(start, length); }
  bool IsWholeBuffer() const { return start == 0 && length == buffer.nLongueur(); }
  // The first `count` characters, and those that follow them.
  CharacterStretch Head(int count) const { return {buffer, start, count}; }
  CharacterStretch Tail(int count) const { return {buffer, start + count, length - count}; }
};

// An element whose character data is text of the document, kept in UTF-16 because positions count in those units.
template <class Base>
class WithCharacterData : public Base {
 public:
  // Valid until the characters are edited.
  std::u16string_view CharacterView() const { return characters_.view(); }
  // A string of their own, which shares the buffer when they are all of it.
  CXChaine Characters() const {
    return characters_.IsWholeBuffer() ? characters_.buffer : CXChaine(characters_.view());
  }
  void SetCharacters(CXChaine characters) { characters_ = CharacterStretch::Whole(std::move(characters)); }
  const CharacterStretch& Stretch() const { return characters_; }
  void SetStretch(CharacterStretch stretch) { characters_ = std::move(stretch); }

  // Replaces up to `count` characters from `offset`. A replacement by as many characters, in a buffer that the text has
  // to itself, writes in place and so costs only what it changes.
  void ReplaceCharacters(int offset, int count, std::u16string_view characters) {
    const std::u16string_view text = characters_.view();
    const size_t start = std::min<size_t>(std::max(offset, 0), text.size());
    const size_t end = std::min<size_t>(start + std::max(count, 0), text.size());
    CXChaine& buffer = characters_.buffer;
    if (characters.size() == end - start && characters_.IsWholeBuffer() && buffer.ShareCount() == 1) {
      std::char_traits<char16_t>::move(buffer.buffer() + start, characters.data(), characters.size());
      return;
    }
    CXChaine spliced;
    if (spliced.nConcateneTextes({text.substr(0, start), characters, text.substr(end)}) != 0) throw std::bad_alloc();
    SetCharacters(std::move(spliced));
  }

  void vAjouteTexte(std::string_view text) final {
    if (!characters_.IsWholeBuffer()) SetCharacters(Characters());
    if (characters_.buffer.AjouteUTF8(text) != 0) throw std::bad_alloc();
    characters_.length = characters_.buffer.nLongueur();
    read_ = HasWhiteSpaceAtAnEnd(characters_.view()) ? characters_.buffer : CXChaine();
  }
  bool vbEcritContenu(CContexteEcritureXml& context) const final {
    return WriteWithText(context, *this, characters_.view(), read_.view());
  }

 private:
  // A copy holds only its own characters, and keeps no long buffer alive for a short text.
  void FinishCopy(const CNoeudDocx& source, CXError&, IRappelCopieDocx*) final {
    const auto& original = static_cast<const WithCharacterData&>(source);
    SetCharacters(original.Characters());
    read_ = original.read_;
  }

  CharacterStretch characters_;
  // The characters that the file gave, kept only where their marks matter.
  CXChaine read_;
};

}  // namespace kz
