#pragma once

#include <new>
#include <string_view>
#include <utility>

#include "docx/tree/element.h"
#include "foundation/text/string.h"

namespace kz {

// Writes an element's attributes, its children and a text, marked so that readers keep the white space at its ends.
bool WriteWithText(CContexteEcritureXml& context, const CNoeudDocx& element, std::u16string_view text);

// An element whose character data is text of the document, kept in UTF-16 because positions count in those units.
template <class Base>
class WithCharacterData : public Base {
 public:
  const CXChaine& Characters() const { return characters_; }
  void SetCharacters(CXChaine characters) { characters_ = std::move(characters); }

  void vAjouteTexte(std::string_view text) final {
    if (characters_.AjouteUTF8(text) != 0) throw std::bad_alloc();
  }
  bool vbEcritContenu(CContexteEcritureXml& context) const final {
    return WriteWithText(context, *this, characters_.view());
  }

 private:
  void FinishCopy(const CNoeudDocx& source, CXError&, IRappelCopieDocx*) final {
    characters_ = static_cast<const WithCharacterData&>(source).characters_;
  }

  CXChaine characters_;
};

}  // namespace kz
