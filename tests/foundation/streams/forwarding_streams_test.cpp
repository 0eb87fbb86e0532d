/*
 * Checks two streams that pass their work on: CXFluxHote reads from a host file, and
 * CXFluxReference forwards to a stream it was given or to one it makes when asked to open a path.
 * Failures are read back through vpclErreur(), which is null on a reference that holds no stream.
 * The last test combines the two and depends on how their references are counted.
 */
#include <gmock/gmock.h>

#include <functional>

#include "foundation/errors/error.h"
#include "foundation/platform/system_error.h"
#include "foundation/streams/host_stream.h"
#include "foundation/streams/memory_stream.h"
#include "foundation/streams/stream_reference.h"
#include "host/services/memory_file.h"
#include "tests/foundation/support/streams.h"
#include "tests/support/temporary_folder.h"

namespace kz {
namespace {

using testing::ElementsAre;

Ref<CXFluxHote> HostStream(std::string_view bytes) {
  // The inner Ref is a temporary that ends with this statement, so the stream must keep its own
  // hold on the host file for later reads to work.
  return MakeRef<CXFluxHote>(*MakeRef<host::MemoryFile>(u"library/a.txt", BytesOf(bytes)));
}

TEST(HostStream, ReadsThroughTheHostWhateverTheDisposition) {
  const auto stream = HostStream("ab\ncd");
  stream->vFerme();
  EXPECT_EQ(ReadUpTo(*stream, 1), "(failed)");
  EXPECT_TRUE(stream->vpclErreur()->IsRaised());

  // Starts out true so that the check below proves the call wrote it. The host file already
  // exists, hence false and kAlreadyExists even under kOpenAlways.
  bool created = true;
  SetLastSystemError(SystemError::kNone);
  ASSERT_TRUE(Open(*stream, u"", FileAccess::kRead, FileDisposition::kOpenAlways, &created));
  EXPECT_FALSE(created);
  EXPECT_EQ(LastSystemError(), SystemError::kAlreadyExists);
  char line[10];
  EXPECT_TRUE(stream->vbLitLigneAnsi(line, nullptr, LineEnding::kAny));
  EXPECT_STREQ(line, "ab");
  EXPECT_EQ(ReadUpTo(*stream, 10), "cd");
}

TEST(HostStream, RefusesToWrite) {
  const std::pair<std::function<bool(CXFlux&)>, uint32_t> cases[] = {
      {[](CXFlux& s) { return s.vbEcrit(BytesOf("x"), nullptr); }, 28881},
      {[](CXFlux& s) { return s.vbEcritA(99, BytesOf("x"), nullptr); }, 28881},
      {[](CXFlux& s) { return s.vbFixeFin(0, SeekOrigin::kStart); }, 28881},
      {[](CXFlux& s) { return s.vbAgrandit(1); }, 28881},
      {[](CXFlux& s) { return s.EcritFormate(u"x"); }, 28881},
      {[](CXFlux& s) { return s.OpenToWrite(u"library/a.txt"); }, 28996},
      {[](CXFlux& s) { return s.vbRouvre(FileAccess::kReadWrite, {}, FileDisposition::kOpenExisting, {}); }, 28996},
  };
  for (const auto& [operation, message] : cases) {
    const auto stream = HostStream("abc");
    EXPECT_FALSE(operation(*stream));
    const CXError& error = *stream->vpclErreur();
    EXPECT_EQ(error.Level(), ErrorLevel::kError);
    EXPECT_THAT(error.MessageIds(), ElementsAre(message));
    EXPECT_EQ(std::get<std::u16string>(*error.FindParameter(1)), u"library/a.txt");
  }
}

TEST(StreamReference, OpensAFileWhenItHoldsNoStream) {
  TemporaryFolder folder;
  CXFluxReference reference;
  reference.vFerme();
  EXPECT_FALSE(reference.vbEstOuvert() || reference.vpszChemin() || reference.vpclErreur());

  EXPECT_FALSE(reference.OpenToRead(folder.Path("missing")));
  EXPECT_TRUE(reference.vpclErreur()->IsRaised());
  ASSERT_TRUE(reference.OpenToRead(folder.Write("a", "abc")));
  EXPECT_TRUE(reference.MadeItsStream());
  EXPECT_EQ(reference.vnTaille(), 3);
  reference.vDetache();
  EXPECT_FALSE(reference.vbEstOuvert() || reference.MadeItsStream());
}

TEST(StreamReference, HoldsItsStreamAndCopiesEvenFromTheHost) {
  const auto memory = MakeRef<CXFluxMemoire>();
  memory->OpenToWrite({}, FileAccess::kReadWrite);
  // Detach() hands over the one reference as a raw pointer; the Release() below balances it once
  // `source` has taken its own.
  CXFluxHote* const host_stream = HostStream("abc").Detach();
  EXPECT_FALSE(host_stream->vbCopieVers(*memory, CXFlux::kRest));

  CXFluxReference source(host_stream), target(memory.get());
  host_stream->Release();
  // Attaching the stream already held must not release it before taking it again: with a count of
  // one, that would destroy it.
  source.Attache(host_stream);  // Its only holder.
  EXPECT_TRUE(source.vbCopieVers(target, CXFlux::kRest) && target.vbDeplace(0, SeekOrigin::kStart));
  EXPECT_EQ(ReadUpTo(*memory, 10), "abc");
}

}  // namespace
}  // namespace kz
