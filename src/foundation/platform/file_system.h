#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Files by name. A path may use either separator and may start with kLongPathPrefix. Names are case-sensitive, and no
// network share (\\server\share) can be reached. Every failure leaves its reason in LastSystemError.
namespace kz {

inline constexpr std::u16string_view kLongPathPrefix = u"\\\\?\\";

// Bits of a file's attributes.
inline constexpr uint32_t kFileAttributeReadOnly = 0x01;
inline constexpr uint32_t kFileAttributeFolder = 0x10;
inline constexpr uint32_t kFileAttributeDevice = 0x40;  // Also a pipe or a socket.
inline constexpr uint32_t kFileAttributeNormal = 0x80;  // None of the others.

std::optional<uint32_t> FileAttributes(std::u16string_view path);
// Neither missing, nor a folder, nor a device: reading it will come to an end.
bool IsRegularFile(std::u16string_view path);
bool RemoveFile(std::u16string_view path);

// The path from the root, without "." and "..". A relative path starts from the current folder, and the file need not
// exist. A path that names nothing on this system stays as it is; empty when the current folder is gone.
std::u16string FullPath(std::u16string_view path);

// The name that the operating system knows the path by, when there is one.
std::optional<std::string> NativePath(std::u16string_view path);

}  // namespace kz
