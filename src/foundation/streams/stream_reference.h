#pragma once

#include "foundation/streams/stream.h"

namespace kz {

// How host components see a stream: an uncounted handle that holds one and forwards to it, each operation to the one
// of CXFlux that has its name. Without a stream only opening, closing and the queries may be used.
class CXFluxReference : public FormattedWrites<CXFluxReference> {
 public:
  explicit CXFluxReference(CXFlux* stream = nullptr) : stream_(stream) {}
  CXFluxReference(const CXFluxReference&) = delete;
  CXFluxReference& operator=(const CXFluxReference&) = delete;
  virtual ~CXFluxReference() = default;

  // Lets go of the stream held and holds this one, which may be null.
  void Attache(CXFlux* stream);
  // Whether the stream held is one that vbOuvre made.
  bool MadeItsStream() const { return made_stream_; }

  // Without a stream, makes one first.
  virtual bool vbOuvre(std::u16string_view path, FileAccess access, FileShare share, FileDisposition disposition,
                       FileFlags flags, bool* created);
  virtual void vFerme();
  virtual bool vbRouvre(FileAccess access, FileShare share, FileDisposition disposition, FileFlags flags);
  virtual bool vbEcrit(std::span<const uint8_t> bytes, size_t* written);
  virtual bool vbEcritA(int64_t position, std::span<const uint8_t> bytes, size_t* written);
  virtual bool vnLit(std::span<uint8_t> bytes, size_t* read);
  virtual bool vbLitA(int64_t position, std::span<uint8_t> bytes, size_t* read);
  virtual bool vbDeplace(int64_t offset, SeekOrigin origin);
  virtual int64_t vnTaille();
  virtual int64_t vnFin();
  virtual bool vbVide();
  virtual bool vbFixeFin(int64_t offset, SeekOrigin origin);
  virtual bool vbAgrandit(int64_t count);
  virtual bool vEcritFormateListe(TextView format, FormatArguments arguments);
  virtual bool vEcritFormateAnsiListe(AnsiView format, FormatArguments arguments);
  virtual bool vbLitLigne(std::span<char16_t> line, bool* truncated, LineEnding ending);
  virtual bool vbLitLigneAnsi(std::span<char> line, bool* truncated, LineEnding ending);
  // Copies even from a stream that cannot copy by itself.
  virtual bool vbCopieVers(CXFluxReference& target, int64_t count);
  virtual bool vbVerrouille(int64_t offset, int64_t length);
  virtual bool vbDeverrouille(int64_t offset, int64_t length);
  virtual bool vbVerrouilleBrut(int64_t offset, int64_t length);
  virtual bool vbDeverrouilleBrut(int64_t offset, int64_t length);
  // Null without a stream.
  virtual const char16_t* vpszChemin() const;
  virtual int64_t vnPosition() const;
  virtual bool vbEstOuvert() const;
  // Null without a stream.
  virtual CXError* vpclErreur() const;
  // Lets go of the stream.
  virtual void vDetache();
  // The stream that vbOuvre makes: a file stream.
  virtual Ref<CXFlux> vpclCreeFlux();
  virtual CXError* vpclErreurHote() const;
  // A wide line, whatever its ending.
  virtual bool vbLitLigne(std::span<char16_t> line, bool* truncated);
  virtual FileAccess vnAcces() const;

  // Opens what exists, for reading, without keeping others out.
  bool OpenToRead(std::u16string_view path = {});

 private:
  Ref<CXFlux> stream_;
  bool made_stream_ = false;
};

}  // namespace kz
