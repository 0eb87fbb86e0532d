#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Paths as text: backslashes or slashes, drive letters and shares. Nothing here looks at the disk.
namespace kz {

// The longest path that needs no prefix, and that DecoupeChemin and bResoutChemin deal with.
inline constexpr size_t kMaxPath = 260;

// Views into the path that was split.
struct PathPieces {
  std::u16string_view root;       // "C:" or "\\server\share", or empty.
  std::u16string_view folder;     // What follows, up to and including the last separator.
  std::u16string_view extension;  // From the last dot of the file name.
};

// Splits a path. All the pieces of one longer than kMaxPath are empty.
PathPieces DecoupeChemin(std::u16string_view path);
// The root and the folder together, whatever the length of the path.
std::u16string_view ExtraitDossier(std::u16string_view path);
// The file name: what follows the last separator, or else the drive.
std::u16string_view pszNomFichier(std::u16string_view path);

// An empty path is relative; one that ends with a colon names a device and is not.
bool bCheminRelatif(std::u16string_view path);
// Whether the path is on a network share.
bool bCheminUNC(std::u16string_view path);

// Appends a backslash, unless the path is empty or ends with a separator.
void AjouteSeparateur(std::u16string& path);
void RetireSeparateursFinaux(std::u16string& path);

// The path as seen from the folder `base`; only leading ".." are resolved, and a leading "." is dropped with nothing
// else, so that ".\x" against an empty base is "\x". False, with `result` unchanged, when joining them gives more than
// kMaxPath characters.
bool bResoutChemin(std::u16string& result, std::u16string_view path, std::u16string_view base);

// Puts the full path, terminated, in the buffer and answers its length. When it does not fit, answers the size needed,
// terminator included; 0 on failure.
size_t nCheminComplet(std::u16string_view path, std::span<char16_t> buffer);

}  // namespace kz
