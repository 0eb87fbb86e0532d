/*
 * Exercises the common stream operations (reading lines, formatted writing, copying) through
 * CXFluxMemoire, then the storage rules of that stream and of CXFluxBufferBinaire. A memory stream
 * works either on storage of its own, which grows, or on bytes lent by the caller, which keep
 * their size and are written in place. Lent bytes have to be set while the stream is closed.
 * Content() looks straight at the storage, so it also works after a close.
 */
#include "foundation/streams/memory_stream.h"

#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <vector>

#include "foundation/archive/binary_buffer.h"
#include "foundation/streams/buffer_stream.h"
#include "tests/foundation/support/streams.h"

namespace kz {
namespace {

using enum FileDisposition;
using Lines = std::vector<std::string>;

std::string Content(CXFluxMemoire& stream) {
  return {stream.vpGetDonnees(), stream.vpGetDonnees() + stream.vnTaille()};
}

Ref<CXFluxMemoire> Reading(std::string_view bytes) {
  auto stream = MakeRef<CXFluxMemoire>();
  // The stream does not copy the bytes, so they must outlive it. The order matters too:
  // OpenToRead() fails on a stream that has no data.
  EXPECT_TRUE(stream->vbAffecteDonnees(BytesOf(bytes)) && stream->OpenToRead());
  return stream;
}

// A truncated line is marked by a final '>'.
template <class Char>
Lines LinesOf(const std::string& text, size_t capacity, LineEnding ending) {
  const std::basic_string<Char> data(text.begin(), text.end());
  const auto stream = Reading({reinterpret_cast<const char*>(data.data()), data.size() * sizeof(Char)});
  std::vector<Char> line(capacity);
  bool truncated = false;
  const auto next = [&] {
    if constexpr (sizeof(Char) == 1) {
      return stream->vbLitLigneAnsi(line, &truncated, ending);
    } else {
      return stream->vbLitLigne(line, &truncated, ending);
    }
  };
  Lines lines;
  while (lines.size() < 10 && next()) {
    lines.emplace_back(line.begin(), std::find(line.begin(), line.end(), 0)).append(truncated ? ">" : "");
  }
  return lines;
}

TEST(Stream, ReadsLinesOfEitherWidth) {
  const auto x = [](size_t count) { return std::string(count, 'x'); };
  // Under kAny a CR further on wins over an earlier LF: "a\nb\rc" gives "a\nb" and "c". Under
  // kCrLf a lone CR or LF is plain text. The capacity counts the terminator, so 100 characters
  // read into 50 come out as 49, 49 and 2, while 80 fit 81 exactly and are not marked as cut.
  const struct {
    std::string text;
    Lines lines;
    LineEnding ending = LineEnding::kAny;
    size_t capacity = 300;
  } cases[] = {
      {"", {}},
      {"ab\r\ncd", {"ab", "cd"}},
      {"a\r\rb\r", {"a", "", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\nb\rc", {"a\nb", "c"}},
      {x(79) + "\r\nb", {x(79), "b"}},
      {x(79) + "\r", {x(79)}},
      {x(160), {x(160)}},
      {"a\rb\nc\r\nd\r", {"a\rb\nc", "d\r"}, LineEnding::kCrLf},
      {x(79) + "\r\nb", {x(79), "b"}, LineEnding::kCrLf},
      {x(79) + "\r\r\nb", {x(79) + "\r", "b"}, LineEnding::kCrLf},
      {x(100) + "\nb", {x(49) + ">", x(49) + ">", "xx", "b"}, LineEnding::kAny, 50},
      {x(80) + "\nb", {x(80), "b"}, LineEnding::kAny, 81},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LinesOf<char>(c.text, c.capacity, c.ending), c.lines);
    EXPECT_EQ(LinesOf<char16_t>(c.text, c.capacity, c.ending), c.lines);
  }
}

TEST(Stream, WritesFormattedTextUpToItsLimit) {
  CXFluxMemoire stream;
  stream.OpenToWrite();
  EXPECT_TRUE(stream.EcritFormateAnsi("%s=%03d", "n", 7) && stream.EcritFormate(u"é%d", 1));
  EXPECT_EQ(Content(stream), "n=007" + std::string(WideBytes(u"é1")));

  stream.OpenToWrite();
  // Each call is cut at 1024 characters and still succeeds: 1024 bytes from the narrow one and
  // 2048 from the wide one. Reopening for writing has dropped the 9 bytes written before.
  EXPECT_TRUE(stream.EcritFormateAnsi("%2000d", 1) && stream.EcritFormate(u"%2000d", 1));
  EXPECT_EQ(stream.vnTaille(), 3 * 1024);
}

TEST(Stream, CopiesACountOrTheRest) {
  std::string text;
  for (int i = 0; text.size() < 2000; ++i) text += std::to_string(i);
  for (const int64_t count : {CXFlux::kRest, int64_t{0}, int64_t{512}, int64_t{700}, int64_t{5000}}) {
    const auto source = Reading(text);
    source->vbDeplace(10, SeekOrigin::kStart);
    CXFluxMemoire target;
    EXPECT_EQ(source->vbCopieVers(target, count), count == 0) << "the target is closed";

    source->vbDeplace(10, SeekOrigin::kStart);
    target.OpenToWrite();
    EXPECT_TRUE(source->vbCopieVers(target, count));
    // A count of 5000 exceeds what is left and copies the rest with success. For kRest, substr()
    // gets the constant converted to size_t, which has to reach the end of the text.
    EXPECT_EQ(Content(target), text.substr(10, count));
    EXPECT_EQ(source->vnPosition(), 10 + target.vnTaille());
  }
}

TEST(MemoryStream, GrowsItsOwnStorageAndKeepsItWhenClosed) {
  CXFluxMemoire stream;
  bool created = false;
  ASSERT_TRUE(Open(stream, u"name", FileAccess::kWrite, kCreateAlways, &created));
  EXPECT_TRUE(created);
  // The second write overlaps the end: from offset 8 it replaces "89" and extends the data to 13
  // bytes, "01234567abcde".
  EXPECT_TRUE(stream.vbEcrit(BytesOf("0123456789"), nullptr) && stream.vbEcritA(8, BytesOf("abcde"), nullptr));
  EXPECT_EQ(ReadUpTo(stream, 1), "(failed)");
  // The stream's own bytes, written past its end, outlive the move of its storage.
  stream.vbDeplace(10, SeekOrigin::kStart);
  ASSERT_TRUE(stream.vbEcrit({stream.vpGetDonnees(), 13}, nullptr));
  stream.vFerme();
  EXPECT_FALSE(stream.vbEcrit(BytesOf("x"), nullptr));
  EXPECT_EQ(Content(stream), "01234567ab01234567abcde");
  stream.vLibereDonnees();
  EXPECT_EQ(stream.vnTaille(), 0);
}

TEST(MemoryStream, SeeksWithinItsData) {
  // The position set before each seek, and where a refused seek must leave it; an accepted case
  // therefore may not land on 3.
  constexpr int64_t kRefused = 3;
  // From kEnd the sign is ignored: 2 and -2 both lead to 8. The two int64_t limits would overflow
  // when added to the position or negated, and must be refused. An unknown origin succeeds and
  // goes to 0.
  const struct {
    int64_t offset;
    SeekOrigin origin;
    int64_t position;
  } cases[] = {
      {10, SeekOrigin::kStart, 10},
      {11, SeekOrigin::kStart, kRefused},
      {-3, SeekOrigin::kCurrent, 0},
      {-4, SeekOrigin::kCurrent, kRefused},
      {2, SeekOrigin::kEnd, 8},
      {-2, SeekOrigin::kEnd, 8},
      {11, SeekOrigin::kEnd, kRefused},
      {std::numeric_limits<int64_t>::max(), SeekOrigin::kCurrent, kRefused},
      {std::numeric_limits<int64_t>::min(), SeekOrigin::kEnd, kRefused},
      {5, SeekOrigin{7}, 0},
  };
  for (const auto& c : cases) {
    const auto stream = Reading("0123456789");
    stream->vbDeplace(kRefused, SeekOrigin::kStart);
    EXPECT_EQ(stream->vbDeplace(c.offset, c.origin), c.position != kRefused) << c.offset;
    EXPECT_EQ(stream->vnFin(), 10);
    EXPECT_EQ(stream->vnPosition(), c.position) << c.offset;
  }
}

TEST(MemoryStream, GivenBytesStayTheCallers) {
  std::string given = "abcd";
  CXFluxMemoire stream;
  EXPECT_FALSE(stream.OpenToRead());
  stream.OpenToWrite();
  stream.vbEcrit(BytesOf("own storage"), nullptr);
  EXPECT_FALSE(stream.vbAffecteDonnees(BytesOf(given)));
  EXPECT_FALSE(Open(stream, u"refused", FileAccess::kNone, kCreateAlways));
  EXPECT_EQ(Content(stream), "own storage");
  EXPECT_EQ(stream.vnAcces(), FileAccess::kWrite);

  stream.vFerme();
  ASSERT_TRUE(stream.vbAffecteDonnees(BytesOf(given)) && Open(stream, u"", FileAccess::kReadWrite, kOpenExisting));
  std::array<uint8_t, 6> too_much;
  size_t count = 0;
  // Without a count to report into, a short transfer fails and leaves the position alone; the same
  // write with a count stores the 4 bytes that fit.
  EXPECT_FALSE(stream.vbLit(too_much, nullptr));
  EXPECT_FALSE(stream.vbEcrit(BytesOf("123456"), nullptr));
  EXPECT_TRUE(stream.vbEcrit(BytesOf("123456"), &count));
  EXPECT_EQ(count, 4u);
  // The stream still shows the lent bytes after this call. The next OpenToWrite() switches to its
  // own storage, which keeps `given` intact.
  stream.vLibereDonnees();
  EXPECT_EQ(Content(stream), "1234");

  stream.OpenToWrite();
  stream.vbEcrit(BytesOf("own again"), nullptr);
  EXPECT_EQ(Content(stream), "own again");
  EXPECT_EQ(given, "1234");
}

TEST(BufferStream, WritesReadsAndSeeksInTheBuffer) {
  const auto buffer = MakeRef<CXBufferBinaire>(BytesOf("0123456789"));
  CXFluxBufferBinaire view(*buffer);
  ASSERT_TRUE(view.OpenToWrite({}, FileAccess::kReadWrite));
  EXPECT_TRUE(view.vbEcritA(2, BytesOf("abc"), nullptr));
  EXPECT_EQ(ReadUpTo(view, 20), "56789");
  EXPECT_EQ(Content(view), "01abc56789");

  EXPECT_FALSE(view.vbDeplace(-11, SeekOrigin::kCurrent) || view.vbDeplace(11, SeekOrigin::kEnd));
  EXPECT_EQ(view.vnPosition(), 10);
  // Here the offset is subtracted from the end, so -2 goes two past it, to 12, and the write fills
  // the gap with zeros: 10 + 2 + 1 = 13 bytes. The explicit length keeps the zeros in the expected
  // string.
  EXPECT_TRUE(view.vbDeplace(-2, SeekOrigin::kEnd) && view.vbEcrit(BytesOf("!"), nullptr));
  EXPECT_EQ(Content(view), std::string("01abc56789\0\0!", 13));

  // Empties the buffer and brings the position back to 0, otherwise "new" would not start the
  // buffer.
  view.vLibereDonnees();
  view.vbEcrit(BytesOf("new"), nullptr);
  EXPECT_THAT(buffer->Bytes(), testing::ElementsAre('n', 'e', 'w'));
}

}  // namespace
}  // namespace kz
