/*
 * Converts between part paths, written with backslashes, and the URIs in relationships, written
 * with slashes and percent-encoding. ResolveTarget leads from a URI to a path but leaves its %XX
 * sequences alone; TargetFor leads back and encodes. PartKey reduces a path to a form for
 * comparing, not for naming an entry.
 */
#include "docx/package/part_paths.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "foundation/text/ascii.h"
#include "foundation/text/encoding.h"

namespace kz {
namespace {

constexpr std::u16string_view kSeparators = u"/\\";
constexpr size_t kNotFound = std::u16string_view::npos;

bool StartsAtRoot(std::u16string_view path) { return path.find_first_of(kSeparators) == 0; }

// The characters that a segment of a URI holds as they are, and its separator.
bool StandsForItself(char byte) {
  constexpr std::string_view kMarks = "-._~!$&'()*+,;=:@/";
  return ascii::IsLetter(byte) || ascii::IsDigit(byte) || kMarks.find(byte) != std::string_view::npos;
}

// A part's name holds any character, but a URI only some: the others go as %XX of their UTF-8 bytes, so that reading
// the URI back gives the name again, whatever "%" it holds.
std::u16string PercentEncoded(std::u16string_view path) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::u16string encoded;
  for (const char byte : Utf16ToUtf8(path)) {
    // A char may be signed, and a negative value would index outside the digits. A space gives
    // "%20", and "%" itself "%25".
    const auto value = static_cast<uint8_t>(byte);
    if (StandsForItself(byte)) {
      encoded += static_cast<char16_t>(value);
    } else {
      encoded.append({u'%', static_cast<char16_t>(kDigits[value >> 4]), static_cast<char16_t>(kDigits[value & 0xF])});
    }
  }
  return encoded;
}

}  // namespace

// Without a backslash, rfind gives npos, and adding 1 wraps to 0: the folder is empty.
std::u16string_view PartFolder(std::u16string_view path) { return path.substr(0, path.rfind(u'\\') + 1); }

std::u16string_view PartExtension(std::u16string_view path) {
  // The folder is cut off first, so that a dot in its name is not taken for an extension.
  const std::u16string_view name = path.substr(PartFolder(path).size());
  const size_t dot = name.rfind(u'.');
  return dot == kNotFound ? std::u16string_view() : name.substr(dot + 1);
}

// "word\document.xml" gives "word\_rels\document.xml.rels".
std::u16string RelationshipsPathOf(std::u16string_view path) {
  const std::u16string_view folder = PartFolder(path);
  return std::u16string(folder).append(u"_rels\\").append(path.substr(folder.size())).append(u".rels");
}

// The folder must be empty or end with a backslash. From "word\", the target "../media/a.png"
// first drops "word\", then appends "media\" and "a.png\", and loses the last separator:
// "media\a.png".
std::u16string ResolveTarget(std::u16string_view folder, std::u16string_view target) {
  // Ends with a separator until the last segment is in.
  std::u16string path(StartsAtRoot(target) ? std::u16string_view() : folder);
  while (!target.empty()) {
    const std::u16string_view segment = target.substr(0, target.find_first_of(kSeparators));
    // The last segment has no separator after it, hence the minimum.
    target.remove_prefix(std::min(segment.size() + 1, target.size()));
    if (segment == u"..") {
      if (!path.empty()) path.pop_back();
      path.resize(PartFolder(path).size());
    } else if (!segment.empty() && segment != u".") {
      path.append(segment).push_back(u'\\');
    }
  }
  if (!path.empty()) path.pop_back();
  return path;
}

// From "word\", "word\media\a.png" becomes "media/a.png" and "docProps\app.xml" becomes
// "/docProps/app.xml".
std::u16string TargetFor(std::u16string_view folder, std::u16string_view path) {
  const bool inside = ascii::EqualIgnoringCase(path.substr(0, folder.size()), folder);
  std::u16string target = inside ? std::u16string(path.substr(folder.size())) : std::u16string(u"/").append(path);
  // Comes before the encoding, which would turn a backslash into "%5C".
  std::ranges::replace(target, u'\\', u'/');
  return PercentEncoded(target);
}

std::u16string PercentDecoded(std::u16string_view path) {
  if (path.find(u'%') == kNotFound) return std::u16string(path);
  const std::string encoded = Utf16ToUtf8(path);
  std::string decoded;
  for (size_t i = 0; i < encoded.size(); ++i) {
    const char* digits = encoded.data() + i + 1;
    uint8_t byte = 0;
    // Both digits must be hexadecimal; otherwise the "%" is kept as a plain character. What is
    // decoded is not read again, so "%2541" gives "%41".
    if (encoded[i] == '%' && i + 2 < encoded.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += encoded[i];
    }
  }
  return Utf8ToUtf16(decoded);
}

// "/Word/My%20File.xml" and "word\my file.xml" have the same key, "word\my file.xml". Only ASCII
// letters lose their case.
std::u16string PartKey(std::u16string_view path) {
  while (path.starts_with(u' ')) path.remove_prefix(1);
  while (path.ends_with(u' ')) path.remove_suffix(1);
  if (StartsAtRoot(path)) path.remove_prefix(1);
  std::u16string key = PercentDecoded(path);
  for (char16_t& unit : key) unit = unit == u'/' ? u'\\' : ascii::ToLower(unit);
  return key;
}

}  // namespace kz
