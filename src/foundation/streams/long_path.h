#pragma once

#include <string>
#include <string_view>

namespace kz {

// A path of any length.
class CXCheminLong {
 public:
  CXCheminLong() = default;
  explicit CXCheminLong(std::u16string_view path) : text_(path) {}

  const char16_t* pszGet() const { return text_.c_str(); }
  std::u16string_view view() const { return text_; }

  // Turns every slash into a backslash.
  void NormaliseSeparateurs();
  // Keeps the text up to and including the last separator.
  void GardeDossier();
  // Keeps the file name only.
  void GardeNomFichier();
  // Becomes the full form of `path`, which may be its own text, with the long-path prefix beyond kMaxPath characters.
  void AffecteCheminComplet(std::u16string_view path);

 private:
  std::u16string text_;
};

}  // namespace kz
