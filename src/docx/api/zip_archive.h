#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/core/ref.h"

namespace kz {

class CXChaineAnsi;
class CXError;
class CXFlux;

// The name under which the host's component manager answers an IFabriqueArchivesHote.
inline constexpr std::u16string_view kZipComponentName = u"MainZip";

// An entry of an archive whose bytes are given in pieces, so that they need never be whole in memory. The archive holds
// the entry once Finish has answered true; a writer let go before that leaves the archive as it was. An operation that
// answers false has recorded why in the error, and the entry is then lost.
class IEntryWriter : public virtual Counted {
 public:
  virtual bool Write(std::string_view bytes, CXError& error) = 0;
  // Stores the entry as bEcritEntree would store all the bytes at once.
  virtual bool Finish(CXError& error) = 0;
};

// A zip archive of the host. An operation that answers false has recorded why in the error.
//
// Entry names separate their folders by backslashes and have no leading separator. A name is looked up exactly, then
// ignoring ASCII case, then percent-decoded; the names of the entries are never decoded.
class IArchiveZipHote : public virtual Counted {
 public:
  // Opens an existing file and takes no lock on it. With `keep_open` the archive can be written later; a read-only file
  // still opens, and fails at bValide.
  virtual bool bOuvreFichier(CXError& error, std::u16string_view path, bool keep_open) = 0;
  // Opens, for reading only, the archive that a stream holds. The stream is open for reading.
  virtual bool bOuvreFlux(CXError& error, CXFlux& stream) = 0;
  // Starts an empty archive. A file of that name stays as it is until bValide. An empty path fails.
  virtual bool bCreeFichier(CXError& error, std::u16string_view path) = 0;
  // Starts an empty archive that bValide or Ferme writes into the stream, which is open for writing.
  virtual bool bCreeFlux(CXError& error, CXFlux& stream) = 0;

  // Makes the archive ready for entries, keeping those it holds and dropping any stored since the last bValide.
  // A created archive accepts entries without it.
  virtual bool bDebutEcriture(CXError& error) = 0;

  virtual bool bEntreeExiste(std::u16string_view name) = 0;
  // The whole content of an entry. Fails on an entry that inflates beyond what a string can hold.
  virtual bool bLitEntree(CXError& error, std::u16string_view name, CXChaineAnsi& bytes) = 0;
  // Stores an entry, replacing one of the same name. The archive may share the bytes instead of copying them.
  virtual bool bEcritEntree(const CXChaineAnsi& bytes, std::u16string_view name, CXError& error) = 0;
  // Counts the entries just stored too.
  virtual int32_t nNombreEntrees() = 0;

  // Commits: completes the stream, or replaces the file in one step, and stays open on what it wrote. After a failure
  // the old file is whole.
  virtual bool bValide(CXError& error) = 0;
  // Closes. Entries that were not committed complete a stream, and never reach a file.
  virtual void Ferme() = 0;

  // Stores an entry as bEcritEntree does, from bytes that come in pieces. A good guess at their size, or 0, spares them
  // from being moved as they gather. Null when the archive cannot start the entry.
  virtual Ref<IEntryWriter> BeginEntry(std::u16string_view name, int64_t expected_size, CXError& error) = 0;
};

class IFabriqueArchivesHote : public virtual Counted {
 public:
  // A new archive that is not open yet, or null.
  virtual Ref<IArchiveZipHote> piCreeArchive() = 0;
};

}  // namespace kz
