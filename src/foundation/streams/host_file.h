#pragma once

#include "foundation/streams/stream.h"

namespace kz {

// A file that the host serves, from the application's library for instance. Each operation is that of CXFlux, and
// records a failure in the error it is given.
class IFichierHote : public virtual Counted {
 public:
  virtual bool bOuvre(CXError& error, std::u16string_view path, FileAccess access, FileShare share,
                      FileDisposition disposition, FileFlags flags, bool* created) = 0;
  virtual void Ferme() = 0;
  virtual bool bRouvre(CXError& error, FileAccess access, FileShare share, FileDisposition disposition,
                       FileFlags flags) = 0;
  virtual bool bLit(CXError& error, std::span<uint8_t> bytes, size_t* read) = 0;
  virtual bool bLitA(CXError& error, int64_t position, std::span<uint8_t> bytes, size_t* read) = 0;
  virtual bool bDeplace(CXError& error, int64_t offset, SeekOrigin origin) = 0;
  virtual int64_t nTaille(CXError& error) = 0;
  virtual int64_t nFin(CXError& error) = 0;
  virtual bool bLitLigne(CXError& error, std::span<char16_t> line, bool* truncated, LineEnding ending) = 0;
  virtual const char16_t* pszChemin() const = 0;
  virtual int64_t nPosition() const = 0;
  virtual bool bEstOuvert() const = 0;
};

}  // namespace kz
