#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "docx/api/zip_archive.h"
#include "foundation/errors/error_ids.h"
#include "foundation/streams/stream.h"
#include "host/components/zip/entry_table.h"
#include "host/components/zip/zip_image.h"

namespace kz::host {

// An archive is an image in memory and the entries stored over it. It touches its file or stream only to open and to
// commit. A stream that is given closed is opened.
class ZipArchive final : public IArchiveZipHote {
 public:
  bool bOuvreFichier(CXError& error, std::u16string_view path, bool keep_open) override;
  bool bOuvreFlux(CXError& error, CXFlux& stream) override;
  bool bCreeFichier(CXError& error, std::u16string_view path) override;
  bool bCreeFlux(CXError& error, CXFlux& stream) override;
  bool bDebutEcriture(CXError& error) override;
  bool bEntreeExiste(std::u16string_view name) override;
  bool bLitEntree(CXError& error, std::u16string_view name, CXChaineAnsi& bytes) override;
  bool bEcritEntree(const CXChaineAnsi& bytes, std::u16string_view name, CXError& error) override;
  int32_t nNombreEntrees() override { return static_cast<int32_t>(table_.entries().size()); }
  // An archive without entries is refused. A stream takes one commit only.
  bool bValide(CXError& error) override;
  void Ferme() override;
  Ref<IEntryWriter> BeginEntry(std::u16string_view name, int64_t expected_size, CXError& error) override;

 private:
  friend class EntryWriter;

  bool Store(std::string utf8_name, EntryContent content, CXError& error);
  bool Load(CXError& error, CXFlux& stream);
  bool CheckWritable(CXError& error);
  bool WriteFile(CXError& error, ZipImage& image);
  bool WriteStream(CXError& error, ZipImage& image);
  // Record a failure, whose reason is given, is the last system error or is in the stream, and answer false.
  bool Fail(CXError& error, MessageId message, std::string_view reason) const;
  bool FailInSystem(CXError& error, MessageId message) const;
  bool FailInStream(CXError& error, MessageId message, const CXFlux& stream) const;

  std::u16string path_;  // Of the file, or the name of the stream.
  Ref<CXFlux> stream_;   // What a commit writes into, when not the file.
  bool writable_ = false;
  std::unique_ptr<ZipImage> image_;  // Null until a created archive is committed.
  EntryTable table_;
};

// The component "MainZip".
class ZipComponent final : public IFabriqueArchivesHote {
 public:
  Ref<IArchiveZipHote> piCreeArchive() override { return MakeRef<ZipArchive>(); }
};

}  // namespace kz::host
