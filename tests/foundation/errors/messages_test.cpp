/*
 * Checks the path from a message id to its text: lookup fills a query with bytes, length and
 * width, unpacking turns those into UTF-16, and formatting replaces the inserts.
 */
#include "foundation/errors/messages.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/text/plain_text.h"
#include "foundation/text/string.h"

namespace kz {
namespace {

TEST(MessageFormat, ReplacesInsertsByPosition) {
  // The first insert looks like a placeholder itself. It must come out as "%2", which shows that
  // inserted text is not expanded again.
  const MessageInsert inserts[] = {u"%2", 255, -7};
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"%3 %1 %2 %1", u"-7 %2 255 %2"}, {u"%2!04x! %3!d! %1!4s!", u"00ff -7   %2"}, {u"%1!d! %2!s!", u"%2 255"},
      {u"<%4><%12!d!>", u"<><>"},        {u"100%% %2!%n50%", u"100% 255!\r\n50%"},
  };
  // Format 04x turns 255 into 00ff, and 4s pads "%2" to four characters. Missing inserts become
  // empty, and an exclamation mark without a partner stays.
  for (const auto& [format, text] : cases) EXPECT_EQ(FormatMessage(format, inserts), text);
}

TEST(Messages, LookupComparesSixteenBits) {
  int found = 0;
  // These ids have bit 16 set, and their low halves run once through 0 to 0xFFFF.
  for (uint32_t id = 0x10000; id < 0x20000; ++id) {
    STRechercheMessage query{.id = id};
    found += pChercheMessage(query);
  }
  EXPECT_EQ(found, 122 + 1);  // The stop marker answers too.

  STRechercheMessage known{.id = 836}, unknown{.id = 257};
  EXPECT_TRUE(pChercheMessage(known));
  EXPECT_EQ(known.attribute, 0);
  EXPECT_FALSE(pChercheMessage(unknown));
  EXPECT_EQ(unknown.attribute, -1);
}

// The five UTF-8 bytes make three characters, so capacity 4 holds them with the terminator and 3
// cuts to two. The length goes in as capacity and comes back as 3 either way.
TEST(Messages, UnpackingCutsToTheBufferAndTellsTheWholeLength) {
  STRechercheMessage query{.text = "été", .length = 5, .width = STRechercheMessage::kUtf8};
  const struct {
    uint32_t capacity;
    int code;
    std::u16string_view text;
  } cases[] = {{4, kMessageComplete, u"été"}, {3, kMessageCut, u"ét"}, {1, kMessageCut, u""}, {0, kMessageCut, u""}};
  for (const auto& c : cases) {
    std::vector<char16_t> buffer(c.capacity, u'?');
    uint32_t length = c.capacity;
    EXPECT_EQ(nDepaqueteMessage(buffer.data(), length, query), c.code);
    EXPECT_EQ(CXTexte(buffer.data()), c.text);
    EXPECT_EQ(length, 3u);
  }

  query.width = 3;
  uint32_t capacity = 0;
  EXPECT_EQ(nDepaqueteMessage(nullptr, capacity, query), kMessageUnreadable);
}

TEST(Messages, AnUnknownIdLeavesTheTextExceptWhenFormatting) {
  CXChaine shared;
  CXTexte plain;
  EXPECT_TRUE(bChaineMessage(MessageId::kTotalCaption, shared));
  EXPECT_TRUE(bTexteMessage(MessageId::kTotalCaption, plain));
  EXPECT_FALSE(bChaineMessage(MessageId{1}, shared));
  EXPECT_FALSE(bTexteMessage(MessageId{1}, plain));
  EXPECT_EQ(shared, u"Total");
  EXPECT_EQ(plain, u"Total");

  // The formatting call empties its target even when it fails, unlike the two lookups above.
  EXPECT_FALSE(bTexteMessageFormate(gstDescripteurModule, 1, plain, {}));
  EXPECT_EQ(plain, u"");
}

}  // namespace
}  // namespace kz
