#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/platform/system_error.h"

// Whole files, by name.
namespace kz {

class CXChaineAnsi;
class CXFlux;

// Reads a regular file. False, with `bytes` unchanged, for anything else and for a file too large for a string.
bool bChargeFichier(std::u16string_view path, CXChaineAnsi& bytes);
// The same for any open stream, from its start.
bool ReadWholeStream(CXFlux& stream, CXChaineAnsi& bytes);
// Whether something other than a folder has that name.
bool bFichierExiste(std::u16string_view path);
// Gives the kFileAttribute bits, or the reason why there are none.
bool bAttributsFichier(std::u16string_view path, uint32_t& attributes, SystemError* error = nullptr);
// Deletes the file. LastSystemError tells why it could not.
bool bSupprimeFichier(std::u16string_view path);

// The kind of drive that holds the path. This platform does not tell them apart.
enum class DriveType { kFixed = 3 };
DriveType nTypeLecteur(std::u16string_view path);

}  // namespace kz
