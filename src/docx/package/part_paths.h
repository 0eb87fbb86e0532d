#pragma once

#include <string>
#include <string_view>

// The paths of parts: folders separated by backslashes, and no leading separator.
namespace kz {

// Up to and including the last backslash.
std::u16string_view PartFolder(std::u16string_view path);
// What follows the last dot of the file name; empty without one.
std::u16string_view PartExtension(std::u16string_view path);
// Where the relationships of a part lie. The empty path stands for the package itself.
std::u16string RelationshipsPathOf(std::u16string_view path);

// The part that a relative URI names from a folder. ".." stops at the root of the package.
std::u16string ResolveTarget(std::u16string_view folder, std::u16string_view target);
// The URI that names a part from a folder; from the root when the part lies outside the folder.
std::u16string TargetFor(std::u16string_view folder, std::u16string_view path);
// The path with its %XX sequences read as UTF-8.
std::u16string PercentDecoded(std::u16string_view path);

// What all the spellings of one path have in common: they may differ in case, in percent-encoding, in their separators,
// by a leading one, and by surrounding spaces.
std::u16string PartKey(std::u16string_view path);

}  // namespace kz
