/*
 * Stores entries in zip archives, opens them again and compares what is read, also after the file
 * was cut, altered or made read-only. A test creates or opens an archive, adds entries whole
 * through bEcritEntree or in pieces through BeginEntry and Finish, commits with bValide and closes
 * with Ferme. The file on disk keeps its old bytes when a commit fails. The fixture's one archive
 * object is reused from file to file, and its error is cleared with Efface where a test needs a
 * fresh one.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <random>
#include <string>

#include "foundation/archive/binary_buffer.h"
#include "foundation/errors/error.h"
#include "foundation/streams/buffer_stream.h"
#include "foundation/streams/host_stream.h"
#include "foundation/text/encoding.h"
#include "host/components/zip/zip_archive.h"
#include "host/services/memory_file.h"
#include "tests/support/temporary_folder.h"

namespace kz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Entries = std::vector<std::pair<std::u16string, std::string>>;

// Where fields lie in an entry's record of the central directory.
constexpr size_t kChecksumField = 16;
// The size of the entry once inflated, as the directory declares it.
constexpr size_t kSizeField = 24;

// The generator has its default seed, so each call gives the same bytes, and a short result is the
// beginning of a longer one. Such bytes hardly deflate, which lets tests count on the size of an
// entry in the file.
std::string Noise(size_t size) {
  std::minstd_rand random;
  std::string bytes(size, 0);
  for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
  return bytes;
}

std::string WithField(std::string zip, size_t field, uint32_t value) {
  // The search from the end finds the directory's last record, so a zip with a single entry is
  // what callers pass. The entry's local header and data stay as they were.
  std::memcpy(&zip[zip.rfind("PK\1\2") + field], &value, sizeof value);
  return zip;
}

class ZipArchiveTest : public testing::Test {
 protected:
  // A failed ASSERT_TRUE leaves this function only; the calling test goes on.
  void Store(const Entries& entries) {
    for (const auto& [name, bytes] : entries) ASSERT_TRUE(archive_->bEcritEntree(bytes, name, error_));
  }

  // Makes the file "a.zip", and answers its bytes.
  std::string Save(const Entries& entries) {
    EXPECT_TRUE(archive_->bCreeFichier(error_, path_));
    Store(entries);
    EXPECT_TRUE(archive_->bValide(error_));
    archive_->Ferme();
    return folder_.Read("a.zip");
  }

  // Gives a marker instead of failing the test, so that a read expected to fail can be compared
  // like any other. The reason stays in error_.
  std::string Read(std::u16string_view name) {
    CXChaineAnsi bytes;
    return archive_->bLitEntree(error_, name, bytes) ? std::string(bytes.view()) : "(failed)";
  }

  // Comes before path_, which is made from it, and outlives archive_, which is declared after
  // both.
  TemporaryFolder folder_;
  const std::u16string path_ = folder_.Path("a.zip");
  CXError error_;
  Ref<IArchiveZipHote> archive_ = host::ZipComponent().piCreeArchive();
};

// Text that deflates well only where a block can see the one before: lines repeat a few dozen kilobytes apart.
std::string LongText() {
  // A line takes 22 to 24 bytes, so the numbers start again after 23,890 bytes. That is within the
  // 32 KiB that deflate can look back, but far enough for a block that starts without the previous
  // one's text to lose much.
  std::string text;
  for (int line = 0; text.size() < 5'000'000; ++line)
    text += "<w:p>paragraph " + std::to_string(line % 1000) + "</w:p>";
  return text;
}

TEST_F(ZipArchiveTest, EntriesReadBackExactly) {
  const Entries entries = {{u"word\\é.xml", std::string(600'000, 'x')},
                           {u"empty", ""},
                           {u"noise.bin", Noise(600'000)},
                           {u"long.xml", LongText()},
                           {u"long noise.bin", Noise(3'000'000)},
                           {u"picture.png", "\x89PNG" + std::string(100, 'p')}};
  const std::string zip = Save(entries);
  // The backslash of the stored name is a slash in the file.
  EXPECT_THAT(zip, HasSubstr("word/é.xml"));
  // The two noise entries alone take about 3,600,000 bytes, which leaves less than 100,000 for all
  // the others, the 5,000,000 of long.xml included.
  EXPECT_LT(zip.size(), 3'700'000u);
  // Saving again gives the same bytes, so nothing that differs between two saves, such as the
  // time, may get into the file.
  EXPECT_TRUE(Save(entries) == zip);
  EXPECT_THAT(folder_.Names(), ElementsAre("a.zip"));

  ASSERT_TRUE(archive_->bOuvreFichier(error_, path_, false));
  EXPECT_EQ(archive_->nNombreEntrees(), 6);
  for (const auto& [name, bytes] : entries) EXPECT_TRUE(Read(name) == bytes) << Utf16ToUtf8(name);
  EXPECT_FALSE(error_.IsRaised());
  EXPECT_EQ(Read(u"missing"), "(failed)");
  EXPECT_TRUE(error_.IsRaised());
  // The archive was opened with false, so writing cannot begin.
  EXPECT_FALSE(archive_->bDebutEcriture(error_));
}

// An entry is deflated in blocks from 1 MiB on. One written in pieces is deflated so from its first 256 KiB on, and
// inflated back when it ends below 1 MiB.
TEST_F(ZipArchiveTest, AnEntryWrittenInPiecesMakesTheFileThatTheWholeBytesMake) {
  const Entries entries = {{u"small.xml", std::string(600'000, 'x')},
                           {u"empty", ""},
                           {u"just below", LongText().substr(0, (1 << 20) - 1)},
                           {u"from there", LongText().substr(0, 1 << 20)},
                           {u"long.xml", LongText()},
                           {u"long noise.bin", Noise(1'500'000)},
                           {u"picture.png", "\x89PNG" + Noise(1'200'000)}};
  const std::string whole = Save(entries);

  // The expected size is a mere hint: too low or too high, it must not change a byte of the file.
  for (const int64_t expected_size : {0, 800'000, 4'000'000}) {
    ASSERT_TRUE(archive_->bCreeFichier(error_, path_));
    for (const auto& [name, bytes] : entries) {
      const Ref<IEntryWriter> entry = archive_->BeginEntry(name, expected_size, error_);
      ASSERT_TRUE(entry);
      for (size_t at = 0; at < bytes.size(); at += 65'536) {
        ASSERT_TRUE(entry->Write(std::string_view(bytes).substr(at, 65'536), error_));
      }
      // The entry joins the archive at Finish, not before.
      EXPECT_FALSE(archive_->bEntreeExiste(name));
      ASSERT_TRUE(entry->Finish(error_));
      EXPECT_FALSE(entry->Write("more", error_));
      // Read back before the commit, while the archive is still being written.
      EXPECT_TRUE(Read(name) == bytes) << Utf16ToUtf8(name);
    }
    ASSERT_TRUE(archive_->bValide(error_));
    archive_->Ferme();
    EXPECT_TRUE(folder_.Read("a.zip") == whole) << expected_size;
  }
}

TEST_F(ZipArchiveTest, AnEntryLeftUnfinishedLeavesTheArchiveAsItWas) {
  Save({{u"a", "old"}});
  ASSERT_TRUE(archive_->bOuvreFichier(error_, path_, false));
  // Opened with false, the archive hands out no writer.
  EXPECT_FALSE(archive_->BeginEntry(u"a", 0, error_));
  EXPECT_TRUE(error_.IsRaised());

  error_.Efface();
  ASSERT_TRUE(archive_->bOuvreFichier(error_, path_, true));
  ASSERT_TRUE(archive_->bDebutEcriture(error_));
  EXPECT_FALSE(archive_->BeginEntry(u"", 0, error_));
  for (const std::u16string name : {u"a", u"new"}) {
    // Ten bytes stay below the 256 KiB from which pieces are deflated, and 3,000,000 go past them,
    // so writers are dropped in both states. Each is released at the end of its turn without
    // Finish.
    for (const size_t size : {size_t{10}, size_t{3'000'000}}) {
      const Ref<IEntryWriter> entry = archive_->BeginEntry(name, 0, error_);
      ASSERT_TRUE(entry);
      ASSERT_TRUE(entry->Write(Noise(size), error_));
    }
  }
  EXPECT_EQ(archive_->nNombreEntrees(), 1);
  EXPECT_FALSE(archive_->bEntreeExiste(u"new"));
  ASSERT_TRUE(archive_->bValide(error_));
  archive_->Ferme();

  ASSERT_TRUE(archive_->bOuvreFichier(error_, path_, false));
  EXPECT_EQ(archive_->nNombreEntrees(), 1);
  EXPECT_EQ(Read(u"a"), "old");
}

// A name is decoded to be looked up, and the names in the file never are: whoever knows a name in both spellings can
// so tell which one the file holds.
TEST_F(ZipArchiveTest, NamesMatchExactlyThenByCaseThenDecoded) {
  // Storing cannot make two names that differ only in case, so one is changed in the file.
  std::string zip = Save({{u"d\\one", "lower"}, {u"d\\TWO", "upper"}, {u"a b", "space"}, {u"%C3%A9", "encoded"}});
  // A name stands both in the entry's local header and in the directory, so every occurrence is
  // changed. The new name is as long as the old one, which keeps all offsets right.
  for (size_t at; (at = zip.find("TWO")) != zip.npos;) zip.replace(at, 3, "ONE");
  ASSERT_TRUE(archive_->bOuvreFichier(error_, folder_.Write("a.zip", zip), false));

  // D\One has no exact match and takes the first that fits by case. A%20b is found once decoded,
  // and %c3%a9 by case alone. The name é is not found, because the stored %C3%A9 is not decoded,
  // and a%2 ends in an incomplete escape.
  const Entries cases = {{u"d/one", "lower"},    {u"d\\ONE", "upper"}, {u"D\\One", "lower"}, {u"A%20b", "space"},
                         {u"%c3%a9", "encoded"}, {u"é", "(failed)"},   {u"a%2", "(failed)"}};
  for (const auto& [name, bytes] : cases) {
    EXPECT_EQ(Read(name), bytes);
    EXPECT_EQ(archive_->bEntreeExiste(name), bytes != "(failed)");
  }
}

TEST_F(ZipArchiveTest, SavingInPlaceKeepsAndReplacesEntries) {
  const Entries kept = {{u"text", std::string(5000, 't')}, {u"picture", "GIF89a"}, {u"empty", ""}};
  Entries entries = kept;
  entries.emplace_back(u"changed", "0");
  Save(entries);
  ASSERT_TRUE(archive_->bOuvreFichier(error_, path_, true));
  // The entries that are kept must come from what was opened, not from what the path holds now.
  folder_.Write("a.zip", "somebody else wrote over the file");

  for (const char* version : {"1", "2"}) {
    Store({{u"abandoned", "x"}});
    // Starts the writing afresh and so drops "abandoned", which is why the count below is five:
    // three kept, "changed" and "added". CHANGED replaces "changed" instead of adding a sixth.
    ASSERT_TRUE(archive_->bDebutEcriture(error_));
    Store({{u"changed", "x"}, {u"CHANGED", version}, {u"added", version}});
    EXPECT_EQ(archive_->nNombreEntrees(), 5);
    ASSERT_TRUE(archive_->bValide(error_));
  }
  // Closing a file opened in place discards what was stored since the last commit.
  Store({{u"changed", "never committed"}});
  archive_->Ferme();

  ASSERT_TRUE(archive_->bOuvreFichier(error_, path_, false));
  EXPECT_EQ(archive_->nNombreEntrees(), 5);
  EXPECT_EQ(Read(u"changed") + Read(u"added"), "22");
  for (const auto& [name, bytes] : kept) EXPECT_EQ(Read(name), bytes);
}

TEST_F(ZipArchiveTest, ClosingCompletesAStreamThatAHostFileCanServe) {
  const auto buffer = MakeRef<CXBufferBinaire>();
  ASSERT_TRUE(archive_->bCreeFlux(error_, *MakeRef<CXFluxBufferBinaire>(*buffer)));
  Store({{u"a", "content"}});
  // There is no bValide here: for a stream, closing alone has to complete the archive.
  archive_->Ferme();

  const auto file = MakeRef<host::MemoryFile>(u"a.zip", buffer->Bytes());
  ASSERT_TRUE(archive_->bOuvreFlux(error_, *MakeRef<CXFluxHote>(*file)));
  EXPECT_EQ(Read(u"a"), "content");
}

TEST_F(ZipArchiveTest, RefusesWhatIsNoArchive) {
  const std::string zip = Save({{u"a", "content"}});
  // Opening a pipe for reading waits until somebody writes to it, so an archive that opened one
  // blindly would hang this test.
  mkfifo(folder_.NativePath("pipe").c_str(), S_IRWXU);
  for (const std::u16string& path :
       {std::u16string(), folder_.Path("missing"), folder_.Path(""), folder_.Path("pipe"), folder_.Write("empty", ""),
        folder_.Write("text", "no zip"), folder_.Write("cut", zip.substr(0, zip.size() - 10))}) {
    CXError error;
    EXPECT_FALSE(archive_->bOuvreFichier(error, path, true)) << Utf16ToUtf8(path);
    EXPECT_TRUE(error.IsRaised());
    // The archive object serves all these paths, and a refused one must leave no entries in it.
    EXPECT_EQ(archive_->nNombreEntrees(), 0);
  }
  EXPECT_FALSE(archive_->bCreeFichier(error_, u""));
}

TEST_F(ZipArchiveTest, RefusesDamagedEntriesAndBombs) {
  const std::string zip = Save({{u"a", std::string(10'000, 'x')}});
  const std::pair<std::string, const char*> cases[] = {
      {WithField(zip, kChecksumField, 1), "CRC"},
      {WithField(zip, kSizeField, 0), "a: "},
      {WithField(zip, kSizeField, 9'999), "a: "},
      {WithField(zip, kSizeField, 10'001), "a: "},
      {WithField(zip, kSizeField, 300 << 20), "unreasonable size"},
      {WithField(zip, kSizeField, 0xFFFFFFF0), "unreasonable size"},
  };
  for (const auto& [bytes, reason] : cases) {
    error_.Efface();
    // Opening succeeds, as the directory can still be read; the damage shows when the entry is
    // inflated. Its true size is 10,000, so 9,999 and 10,001 are wrong by one byte either way,
    // while 300 << 20 claims 314,572,800 bytes for an entry that deflates to very few.
    ASSERT_TRUE(archive_->bOuvreFichier(error_, folder_.Write("a.zip", bytes), false));
    EXPECT_EQ(Read(u"a"), "(failed)");
    EXPECT_THAT(Utf16ToUtf8(error_.Detail()), HasSubstr(reason));
  }
}

TEST_F(ZipArchiveTest, AReadOnlyFileOpensAndFailsAtTheCommit) {
  const std::string old = Save({{u"a", "old"}});
  chmod(folder_.NativePath("a.zip").c_str(), S_IRUSR);
  // Asking to write does not fail yet on a file that may only be read; the commit does.
  ASSERT_TRUE(archive_->bOuvreFichier(error_, path_, true));
  Store({{u"a", "new"}});
  EXPECT_FALSE(archive_->bValide(error_));
  EXPECT_EQ(error_.SystemError(), 5u);
  EXPECT_EQ(folder_.Read("a.zip"), old);
}

TEST_F(ZipArchiveTest, ACommitThatFailsOrIsKilledLeavesTheOldFile) {
  const std::string old = Save({{u"a", "old"}});
  ASSERT_TRUE(archive_->bOuvreFichier(error_, path_, true));
  // Noise, because 100,000 repeated letters would deflate to well below the 50,000 bytes allowed.
  Store({{u"a", Noise(100'000)}});
  // Passing the size limit kills the process or, with the signal ignored, fails the write.
  const auto commit_with_little_room = [&](void (*on_signal)(int)) {
    const rlimit little{50'000, 50'000}, no_core{0, 0};
    setrlimit(RLIMIT_FSIZE, &little);
    setrlimit(RLIMIT_CORE, &no_core);
    signal(SIGXFSZ, on_signal);
    // EXPECT_EXIT runs this in a child process, so the limits and the signal handler do not reach
    // the other tests. Code 0 means that the commit failed and raised an error.
    _exit(!archive_->bValide(error_) && error_.IsRaised() ? 0 : 1);
  };

  EXPECT_EXIT(commit_with_little_room(SIG_IGN), testing::ExitedWithCode(0), "");
  // A commit that fails cleans up after itself. The names are not checked again after the kill,
  // since a killed process has no chance to remove anything.
  EXPECT_THAT(folder_.Names(), ElementsAre("a.zip"));
  EXPECT_EXIT(commit_with_little_room(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(folder_.Read("a.zip"), old);
}

// A large entry is deflated on several threads; under the thread sanitizer this shows that they share nothing unsafely.
TEST(ZipThreads, ALargeEntryDeflatedOnSeveralThreadsReadsBack) {
  const TemporaryFolder folder;
  CXError error;
  const std::string text = LongText();
  const Ref<IArchiveZipHote> archive = host::ZipComponent().piCreeArchive();
  ASSERT_TRUE(archive->bCreeFichier(error, folder.Path("a.zip")));
  // At about 5,000,000 bytes the text is well above the 1 MiB from which an entry is deflated in
  // blocks.
  ASSERT_TRUE(archive->bEcritEntree(text, u"long.xml", error));
  ASSERT_TRUE(archive->bValide(error));
  archive->Ferme();

  CXChaineAnsi read;
  ASSERT_TRUE(archive->bOuvreFichier(error, folder.Path("a.zip"), false));
  ASSERT_TRUE(archive->bLitEntree(error, u"long.xml", read));
  EXPECT_TRUE(read.view() == text);
}

}  // namespace
}  // namespace kz
