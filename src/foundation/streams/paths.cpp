/*
 * Cuts paths into pieces by searching for separators, and joins a relative path to a base folder.
 * RootLength decides where the root stops, and Split builds the other pieces on what follows it.
 * ExtraitDossier relies on Split, and bResoutChemin climbs from the base with ExtraitDossier. The
 * pieces answered are views, good only while the caller's text stays alive and unchanged.
 */
#include "foundation/streams/paths.h"

#include <algorithm>

#include "foundation/platform/file_system.h"
#include "foundation/text/ascii.h"

namespace kz {
namespace {

constexpr std::u16string_view kSeparators = u"\\/";
constexpr std::u16string_view kSharePrefix = u"\\\\";
constexpr size_t kDriveLength = 2;
constexpr size_t kNone = std::u16string_view::npos;

bool IsSeparator(char16_t character) { return kSeparators.find(character) != kNone; }

bool HasDrive(std::u16string_view path) {
  return path.size() >= kDriveLength && ascii::IsLetter(path[0]) && path[1] == u':';
}

// A share's root takes in both names: in "\\server\share\dir" the server ends at 8 and the share
// at 14, so the root is 14 long. With no separator after the server there is no root.
size_t RootLength(std::u16string_view path) {
  if (HasDrive(path)) return kDriveLength;
  if (!path.starts_with(kSharePrefix)) return 0;
  const size_t server_end = path.find_first_of(kSeparators, kSharePrefix.size());
  return server_end == kNone ? 0 : std::min(path.find_first_of(kSeparators, server_end + 1), path.size());
}

// The length of the path up to and including its last separator.
size_t FolderLength(std::u16string_view path) { return path.find_last_of(kSeparators) + 1; }

// When the path holds nothing but separators, npos + 1 wraps to 0 and the result is empty.
std::u16string_view WithoutFinalSeparators(std::u16string_view path) {
  return path.substr(0, path.find_last_not_of(kSeparators) + 1);
}

// Removes the first name of the path, with its separator, when it is `name`.
bool SkipName(std::u16string_view& path, std::u16string_view name) {
  // A separator or the end must follow the name, so "..x" is not taken for "..".
  if (!path.starts_with(name) || (path.size() > name.size() && !IsSeparator(path[name.size()]))) return false;
  path.remove_prefix(std::min(name.size() + 1, path.size()));
  return true;
}

// Splits a path of any length.
PathPieces Split(std::u16string_view path) {
  const std::u16string_view root = path.substr(0, RootLength(path));
  const std::u16string_view rest = path.substr(root.size());
  const std::u16string_view folder = rest.substr(0, FolderLength(rest));
  const std::u16string_view name = rest.substr(folder.size());
  // Without a dot rfind gives npos, which the limit turns into an empty extension.
  return {root, folder, name.substr(std::min(name.rfind(u'.'), name.size()))};
}

}  // namespace

PathPieces DecoupeChemin(std::u16string_view path) {
  if (path.size() > kMaxPath) return {};
  return Split(path);
}

std::u16string_view ExtraitDossier(std::u16string_view path) {
  const PathPieces pieces = Split(path);
  return path.substr(0, pieces.root.size() + pieces.folder.size());
}

std::u16string_view pszNomFichier(std::u16string_view path) {
  // The drive matters only when no separator follows it: "C:a.txt" gives "a.txt".
  return path.substr(std::max(FolderLength(path), HasDrive(path) ? kDriveLength : 0));
}

bool bCheminRelatif(std::u16string_view path) {
  return path.empty() || (!IsSeparator(path.front()) && !HasDrive(path) && path.back() != u':');
}

bool bCheminUNC(std::u16string_view path) {
  return path.starts_with(kSharePrefix) && path.find(u'\\', kSharePrefix.size()) != kNone;
}

void AjouteSeparateur(std::u16string& path) {
  if (!path.empty() && !IsSeparator(path.back())) path += u'\\';
}

void RetireSeparateursFinaux(std::u16string& path) { path.resize(WithoutFinalSeparators(path).size()); }

bool bResoutChemin(std::u16string& result, std::u16string_view path, std::u16string_view base) {
  if (path == u"." || !bCheminRelatif(path)) {
    result = path == u"." ? base : path;
    return true;
  }
  if (base.size() > kMaxPath) return false;

  // Built apart, so that `result` keeps its text on failure and may itself be what `path` or
  // `base` views.
  std::u16string joined;
  if (path.size() > 1 && path[0] == u'.' && IsSeparator(path[1])) {
    // The path keeps its own separator, even against an empty base.
    joined.append(WithoutFinalSeparators(base));
    path.remove_prefix(1);
  } else {
    // With base "C:\a\b" and path "..\..\x", the base becomes "C:\a\", then "C:\", and the result
    // is "C:\x".
    while (SkipName(path, u"..")) {
      // The root is its own parent.
      if (const std::u16string_view folder = WithoutFinalSeparators(base); !folder.empty())
        base = ExtraitDossier(folder);
    }
    joined = base;
    AjouteSeparateur(joined);
  }
  joined += path;
  if (joined.size() > kMaxPath) return false;
  result = std::move(joined);
  return true;
}

size_t nCheminComplet(std::u16string_view path, std::span<char16_t> buffer) {
  const std::u16string full = FullPath(path);
  if (full.empty()) return 0;
  // Equal sizes do not fit, as the terminator needs a place: 10 characters and a buffer of 10
  // answer 11, and nothing is written.
  if (full.size() >= buffer.size()) return full.size() + 1;
  std::copy_n(full.c_str(), full.size() + 1, buffer.data());
  return full.size();
}

}  // namespace kz
