/*
 * Checks file streams on real files in a temporary folder: opening, reading, writing, resizing,
 * locking and reading lines, plus the helpers that load and inspect whole files. A failed
 * operation returns false and leaves an error with message ids, a system error number, a detail
 * text and the file name as parameter 1. The numbers follow Windows, so a missing file gives 2 and
 * a denied access 5. The fixture's stream is opened again and again, so the tests also show what
 * must not carry over from one file to the next.
 */
#include "foundation/streams/file_stream.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/errors/error.h"
#include "foundation/platform/file_system.h"
#include "foundation/streams/files.h"
#include "foundation/streams/paths.h"
#include "foundation/text/byte_string.h"
#include "foundation/text/encoding.h"
#include "foundation/text/plain_text.h"
#include "tests/foundation/support/streams.h"
#include "tests/support/temporary_folder.h"

namespace kz {
namespace {

using namespace std::string_literals;
using enum FileDisposition;
using testing::ElementsAre;
using testing::HasSubstr;
using Messages = std::vector<uint32_t>;
using Lines = std::vector<std::u16string>;

// The descriptor that this process holds on the file, or -1.
int DescriptorOf(const std::string& path) {
  struct stat file, held;
  if (stat(path.c_str(), &file) != 0) return -1;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int descriptor = std::stoi(entry.path().filename());
    // Device and inode identify the file however its path is written.
    if (fstat(descriptor, &held) == 0 && held.st_dev == file.st_dev && held.st_ino == file.st_ino) return descriptor;
  }
  return -1;
}

// Gives each test an empty folder and one closed stream, with helpers to open it on known bytes
// and to check its last error.
class FileStreamTest : public testing::Test {
 protected:
  void OpenWith(std::string_view bytes, FileAccess access = FileAccess::kReadWrite) {
    ASSERT_TRUE(Open(stream_, folder_.Write("f", bytes), access, kOpenExisting));
  }

  static void ExpectFailure(const IXStream& stream, const Messages& messages, uint32_t system_error) {
    const CXError& error = *stream.vpclErreur();
    EXPECT_EQ(error.Level(), ErrorLevel::kError);
    EXPECT_EQ(error.MessageIds(), messages);
    EXPECT_EQ(error.SystemError(), system_error);
    // A system text must be present exactly when there is a system error number.
    EXPECT_EQ(error.SystemText().empty(), system_error == 0);
    EXPECT_TRUE(error.Detail().starts_with(u"##(IXStream)-Handle=<"));
  }

  // Needs an error that carries parameter 1, since the result of the lookup is dereferenced
  // unchecked.
  std::u16string NameInError() const { return std::get<std::u16string>(*stream_.vpclErreur()->FindParameter(1)); }

  TemporaryFolder folder_;
  IXStream stream_;
};

// The message depends on the disposition as well as the cause: the same missing folder gives 28140
// with kCreateAlways and 28002 with kOpenAlways. A file that already exists under kCreateNew
// raises an error without any message.
TEST_F(FileStreamTest, AFailedOpenSaysWhy) {
  folder_.Write("there", "x");
  const struct {
    std::u16string path;
    FileDisposition disposition;
    Messages messages;
    uint32_t system_error;
  } cases[] = {
      {folder_.Path("été"), kOpenExisting, {28139}, 2},
      {folder_.Path("no/f"), kCreateAlways, {28140}, 3},
      {folder_.Path("no/f"), kOpenAlways, {28002}, 3},
      {folder_.Path("there"), kCreateNew, {}, 80},
      {folder_.Path(""), kOpenExisting, {28139}, 5},
      {folder_.Path("there\0.txt"s), kOpenExisting, {28139}, 123},
      {u"\\\\" + folder_.Path("there").substr(1), kOpenExisting, {28139}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.path));
    EXPECT_FALSE(Open(stream_, c.path, FileAccess::kRead, c.disposition) || stream_.vbEstOuvert());
    ExpectFailure(stream_, c.messages, c.system_error);
    // Compares up to the first null, so for the path with an embedded one the error names just the
    // part before it.
    EXPECT_EQ(NameInError(), c.path.c_str());
  }
}

TEST_F(FileStreamTest, OpenAlwaysTellsWhetherItCreated) {
  bool created = false;
  // The folder "no" does not exist, so this opens only because ".." is resolved in the text of the
  // path first.
  ASSERT_TRUE(Open(stream_, folder_.Path("no\\..\\été"), FileAccess::kWrite, kOpenAlways, &created));
  EXPECT_TRUE(created && stream_.vbEcrit(BytesOf("abcd"), nullptr) && stream_.vbVide());
  EXPECT_EQ(stream_.vpszChemin(), folder_.Path("été"));

  // An empty path stands for the file that the stream already has. The open succeeds, and the last
  // system error still says that the file existed.
  ASSERT_TRUE(Open(stream_, {}, FileAccess::kRead, kOpenAlways, &created));
  EXPECT_FALSE(created);
  EXPECT_EQ(LastSystemError(), SystemError::kAlreadyExists);
  EXPECT_EQ(ReadUpTo(stream_, 10), "abcd");

  ASSERT_TRUE(stream_.vbRouvre(FileAccess::kWrite, FileShare::kNone, kTruncateExisting, FileFlags::kNone));
  EXPECT_EQ(folder_.Read("été"), "");
}

TEST_F(FileStreamTest, TheErrorDescribesTheLastOperation) {
  OpenWith("abcd", FileAccess::kRead);
  std::array<uint8_t, 10> bytes;
  // Null for the count demands an exact read: 4 of 10 bytes is a failure, though not one of the
  // system, hence the 0.
  EXPECT_FALSE(stream_.vbLit(bytes, nullptr));
  ExpectFailure(stream_, {28003}, 0);
  EXPECT_THAT(Utf16ToUtf8(stream_.vpclErreur()->Detail()),
              HasSubstr("##(IXStream)-bExact=<1>##\r\n##(IXStream)-A lire=<10>, lu=<4>##"));

  stream_.vbFixeNomAffiche(u"shown");
  EXPECT_FALSE(stream_.vbEcrit(bytes, nullptr));
  ExpectFailure(stream_, {28008}, 5);
  EXPECT_THAT(Utf16ToUtf8(stream_.vpclErreur()->Detail()), HasSubstr("##(IXStream)-Access=<80000000>##"));
  EXPECT_EQ(NameInError(), u"shown");

  // The short read left the position at 4, so going back 5 would end before the start.
  EXPECT_FALSE(stream_.vbDeplace(-5, SeekOrigin::kCurrent));
  ExpectFailure(stream_, {28005}, 131);
  EXPECT_FALSE(stream_.vbFixeFin(1, SeekOrigin::kStart));
  ExpectFailure(stream_, {28004}, 5);

  EXPECT_EQ(stream_.vnTaille(), 4);
  // The failed vbFixeFin had already moved the position to 1, so reading resumes at "b". The
  // successful read then clears the error.
  EXPECT_EQ(ReadUpTo(stream_, 10), "bcd");
  EXPECT_FALSE(stream_.vpclErreur()->IsRaised());

  stream_.vFerme();
  EXPECT_FALSE(stream_.vbVide());
  ExpectFailure(stream_, {28001}, 6);
  // Closing forgets the displayed name, and the error shows the real path again.
  EXPECT_EQ(NameInError(), folder_.Path("f"));
}

// Writes that the system holds back fail only when the file is closed.
TEST_F(FileStreamTest, AFailedCloseReportsAFailedWrite) {
  OpenWith("abcd");
  const int descriptor = DescriptorOf(folder_.NativePath("f"));
  ASSERT_GE(descriptor, 0);
  // Closes the descriptor behind the stream's back, so that its own close fails with 6. No file
  // may be opened before vFerme, because it would get the freed number and that close would
  // succeed.
  ASSERT_EQ(close(descriptor), 0);
  stream_.vFerme();
  EXPECT_FALSE(stream_.vbEstOuvert());
  ASSERT_TRUE(stream_.vpclErreur()->IsRaised());
  ExpectFailure(stream_, {28008}, 6);
  EXPECT_EQ(NameInError(), folder_.Path("f"));
}

TEST_F(FileStreamTest, ResizingSparesTheBytesKept) {
  const struct {
    // Failure is expected where the call is negated. vbAgrandit adds to the size and
    // vbReserveTaille sets it, both filling with zeros. Reserving 0 empties the file and yet
    // answers false.
    bool (*resize)(IXStream&);
    std::string bytes;
  } cases[] = {
      {[](IXStream& s) { return s.vbAgrandit(0); }, "abcd"},
      {[](IXStream& s) { return !s.vbAgrandit(-1); }, "abcd"},
      {[](IXStream& s) { return s.vbAgrandit(2); }, "abcd\0\0"s},
      {[](IXStream& s) { return s.vbReserveTaille(4); }, "abcd"},
      {[](IXStream& s) { return s.vbReserveTaille(2); }, "ab"},
      {[](IXStream& s) { return s.vbReserveTaille(5); }, "abcd\0"s},
      {[](IXStream& s) { return !s.vbReserveTaille(0); }, ""},
      {[](IXStream& s) { return s.vbFixeFin(-1, SeekOrigin::kEnd); }, "abc"},
      {[](IXStream& s) { return !s.vbFixeFin(1, SeekOrigin::kCurrent); }, "abcd"},
  };
  for (const auto& c : cases) {
    OpenWith("abcd");
    EXPECT_TRUE(c.resize(stream_)) << &c - cases;
    EXPECT_EQ(folder_.Read("f"), c.bytes) << &c - cases;
  }
}

TEST_F(FileStreamTest, TwoStreamsOfOneProcessLockEachOtherOut) {
  OpenWith("abcd");
  IXStream other;
  ASSERT_TRUE(Open(other, folder_.Path("f"), FileAccess::kReadWrite, kOpenExisting));

  // The first lock covers bytes 10 to 14, so 15 is free and 14 is taken. Locks may lie past the
  // end of the four-byte file.
  EXPECT_TRUE(stream_.vbVerrouille(10, 5) && other.vbVerrouille(15, 1));
  // vbVerrouilleBrut refuses without raising an error, unlike vbVerrouille on the same byte.
  EXPECT_FALSE(other.vbVerrouilleBrut(14, 1) || other.vpclErreur()->IsRaised());
  EXPECT_FALSE(other.vbVerrouille(14, 1));
  ExpectFailure(other, {28145}, 33);
  EXPECT_TRUE(stream_.vbDeverrouille(10, 5) && other.vbVerrouille(14, 1));

  // The first flag locks or unlocks. With the second one false, both streams can hold the file
  // together; with it true, the other stream is shut out until the holder closes.
  EXPECT_TRUE(stream_.vbVerrouilleFichier(true, false) && other.vbVerrouilleFichier(true, false));
  EXPECT_TRUE(other.vbVerrouilleFichier(false, false) && stream_.vbVerrouilleFichier(true, true));
  EXPECT_FALSE(other.vbVerrouilleBrut(1, 1));
  stream_.vFerme();
  EXPECT_TRUE(other.vbVerrouilleBrut(0, 2));
}

TEST_F(FileStreamTest, ReadsLinesAhead) {
  // One character short of 32768, so a two-character separator after it falls across that
  // boundary.
  const std::u16string almost_a_block(32767, u'x');
  const struct {
    std::u16string text;
    std::u16string separator;
    Lines lines;
  } cases[] = {
      {u"", u"", {}},
      {u"a\r\nb", u"", {u"a", u"b"}},
      {u"a\r\nb\r\n", u"", {u"a", u"b", u""}},
      {u"a\nb\rc\nd\r", u"", {u"a\nb", u"c\nd", u""}},
      {u"1234567\n12345678", u"", {u"1234567", u"12345678"}},
      {almost_a_block + u"\r\nb", u"", {almost_a_block, u"b"}},
      {u"a\r\n<>b<", u"<>", {u"a\r\n", u"b<"}},
      {almost_a_block + u"<>b", u"<>", {almost_a_block, u"b"}},
  };
  // Holds seven characters and the terminator: "1234567" fits, while "12345678" has to go to the
  // overflow text.
  std::array<char16_t, 8> line;
  CXTexte overflow;
  for (const auto& c : cases) {
    // What was read ahead in another file must not show.
    OpenWith(WideBytes(u"old\nlines"));
    stream_.vpszLitLigneTampon(line, overflow, {});
    stream_.vFerme();

    OpenWith(WideBytes(c.text));
    Lines lines;
    while (const char16_t* text = stream_.vpszLitLigneTampon(line, overflow, c.separator)) {
      // The returned pointer tells where the line went: into the array when it fits with its
      // terminator, otherwise elsewhere.
      EXPECT_EQ(text == line.data(), lines.emplace_back(text).size() < line.size());
      // Ends the test if the stream keeps returning lines without reaching the end.
      ASSERT_LT(lines.size(), 10u);
    }
    EXPECT_TRUE(lines == c.lines) << &c - cases;
  }
}

TEST_F(FileStreamTest, SavesAndLoadsAPortion) {
  OpenWith("0123456789");
  // Saving takes 5 bytes from offset 2, "23456". Loading from offset 3 of that file to its end
  // adds "56" after the last byte of "f".
  EXPECT_TRUE(stream_.vbSauveDans(folder_.Path("g"), 2, 5) && stream_.vbChargeDe(folder_.Path("g"), 3, CXFlux::kRest));
  EXPECT_EQ(folder_.Read("g"), "23456");
  EXPECT_EQ(folder_.Read("f"), "012345678956");
  EXPECT_FALSE(stream_.vbChargeDe(folder_.Path("missing"), 0, 1));
  ExpectFailure(stream_, {28139}, 2);

  OpenWith("unreadable", FileAccess::kWrite);
  EXPECT_FALSE(stream_.vbSauveDans(folder_.Path("h"), 0, 1));
  // The failed save leaves no "h" behind.
  EXPECT_THAT(folder_.Names(), ElementsAre("f", "g"));
}

TEST_F(FileStreamTest, LongPathsOpenAndARealPathMustFit) {
  // Pads the name until the whole path is one character longer than kMaxPath, which makes the
  // stream add the long path prefix.
  const std::u16string path = folder_.Write(std::string(kMaxPath + 1 - folder_.Path("").size(), 'n'), "abc");
  ASSERT_TRUE(stream_.OpenToRead(path));
  EXPECT_EQ(stream_.vpszChemin(), u"\\\\?\\" + path);
  EXPECT_EQ(ReadUpTo(stream_, 10), "abc");

  std::array<char16_t, kMaxPath + 2> real;
  // A buffer of exactly the path's length has no room for the terminator.
  EXPECT_FALSE(stream_.vbCheminReel(std::span(real).first(path.size())));
  ASSERT_TRUE(stream_.vbCheminReel(real));
  EXPECT_EQ(real.data(), path);
}

TEST(Files, OnlyRegularFilesThatFitAreLoaded) {
  TemporaryFolder folder;
  CXChaineAnsi bytes = "before";
  // Opening a pipe to read normally waits for a writer, so loading must refuse it without getting
  // stuck there.
  mkfifo(folder.NativePath("pipe").c_str(), S_IRWXU);
  folder.Write("huge", "");
  // Cut to 32 bits this size would be 5, and the file would pass for a tiny one.
  ASSERT_EQ(truncate(folder.NativePath("huge").c_str(), (int64_t{1} << 32) + 5), 0);
  for (const auto& path : {folder.Path("missing"), folder.Path(""), folder.Path("pipe"), folder.Path("huge")}) {
    EXPECT_FALSE(bChargeFichier(path, bytes)) << Utf16ToUtf8(path);
  }
  EXPECT_EQ(bytes, "before");
  EXPECT_TRUE(bChargeFichier(folder.Write("f", "a\0b"s), bytes));
  EXPECT_EQ(bytes, "a\0b"s);
  EXPECT_TRUE(bChargeFichier(folder.Write("f", ""), bytes) && bytes.empty());
}

TEST(Files, ExistHaveAttributesAndAreDeleted) {
  TemporaryFolder folder;
  const std::u16string path = folder.Write("f", "x");
  uint32_t attributes = 0;
  EXPECT_TRUE(bAttributsFichier(folder.Path(""), attributes) && attributes == kFileAttributeFolder);
  // A folder has attributes but does not count as an existing file.
  EXPECT_FALSE(bFichierExiste(folder.Path("")) || bFichierExiste(u""));
  EXPECT_TRUE(bFichierExiste(path) && bSupprimeFichier(path));

  SystemError reason = SystemError::kNone;
  EXPECT_FALSE(bFichierExiste(path) || bSupprimeFichier(path) || bAttributsFichier(path, attributes, &reason));
  EXPECT_EQ(reason, SystemError::kFileNotFound);
}

}  // namespace
}  // namespace kz
