/*
 * Keeps an element's leading text in one block headed by its length, and later text in nameless
 * children. vAjouteTexte extends the block while there are no children, and after that leaves the
 * text to AppendAfterChildren, which extends the last piece or adds one. vbEcritContenu writes
 * them back in that order.
 */
#include "docx/tree/text_element.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "docx/tree/node_memory.h"
#include "docx/tree/xml_writer.h"

namespace kz {

// A block has no room beyond what its size rounds up to, so that its capacity follows from its length.
struct TextElement::Characters {
  uint32_t length;

  char* data() { return reinterpret_cast<char*>(this + 1); }
  // If sizes rounded up to 16, a length of 5 would need 4 + 5 = 9 bytes and get 16, leaving a
  // capacity of 12.
  size_t capacity() const { return BytesFor(length) - sizeof(Characters); }

  static size_t BytesFor(size_t length) { return NodeBlockSize(sizeof(Characters) + length); }
  static Characters* Make(size_t length) {
    // Checked before the cast to 32 bits could cut the length short.
    if (length > std::numeric_limits<uint32_t>::max() - sizeof(Characters)) throw std::bad_alloc();
    return new (AllocateNodeMemory(BytesFor(length))) Characters{static_cast<uint32_t>(length)};
  }
  static void Free(Characters* text) noexcept {
    if (text) FreeNodeMemory(text, BytesFor(text->length));
  }
};

namespace {

// Text that follows a child is kept in a child of its own, which has no name and is written as bare text.
bool IsTextPiece(const CElementDocx& child) {
  return child.vnGetType() == ETypeNoeudDocx::kUnknown && !child.Name() && child.Children().empty();
}

}  // namespace

TextElement::~TextElement() { Characters::Free(text_); }

std::string_view TextElement::Text() const { return text_ ? std::string_view(text_->data(), text_->length) : ""; }

void TextElement::SetText(std::string_view text) {
  Characters* replaced = nullptr;
  if (!text.empty()) {
    // The new block is filled before the old one is freed: `text` may point into the old one, and
    // a failed allocation leaves the element as it was.
    replaced = Characters::Make(text.size());
    text.copy(replaced->data(), text.size());
  }
  Characters::Free(std::exchange(text_, replaced));
}

void TextElement::vAjouteTexte(std::string_view text) {
  if (text.empty()) return;
  if (!Children().empty()) return AppendAfterChildren(text);
  const size_t length = text_ ? text_->length : 0;
  // Catches a sum that wraps around.
  if (length + text.size() < length) throw std::bad_alloc();
  // Growth in place stays within the rounded size, so BytesFor gives the same result for the new
  // length and Free still returns the block with the size it was allocated with.
  if (text_ && length + text.size() <= text_->capacity()) {
    text.copy(text_->data() + length, text.size());
    text_->length += static_cast<uint32_t>(text.size());
    return;
  }
  Characters* grown = Characters::Make(length + text.size());
  if (text_) std::memcpy(grown->data(), text_->data(), length);
  text.copy(grown->data() + length, text.size());
  Characters::Free(std::exchange(text_, grown));
}

void TextElement::AppendAfterChildren(std::string_view text) {
  const OwnedElement& last = Children().back();
  // A piece has no children, so the call extends its own block and does not come back here.
  if (IsTextPiece(*last)) return static_cast<TextElement&>(*last).vAjouteTexte(text);
  OwnedElement piece = CreateChild(ETypeNoeudDocx::kUnknown);
  static_cast<TextElement&>(*piece).vAjouteTexte(text);
  Enfants().nAjoute(std::move(piece));
}

bool TextElement::vbEcritContenu(CContexteEcritureXml& context) const {
  // Attributes belong to the start tag and so must precede any text.
  if (!context.EcritAttributsBruts(*this) || !context.bEcritTexte(Text())) return false;
  for (const OwnedElement& child : Children()) {
    const bool written = IsTextPiece(*child) ? context.bEcritTexte(static_cast<const TextElement&>(*child).Text())
                                             : child->bEcritElement(context);
    if (!written) return false;
  }
  return true;
}

// The text lies outside the attributes and children, so the copy gets a block of its own here.
void TextElement::FinishCopy(const CNoeudDocx& source, CXError&, IRappelCopieDocx*) {
  SetText(static_cast<const TextElement&>(source).Text());
}

}  // namespace kz
