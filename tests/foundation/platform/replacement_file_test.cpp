/*
 * Checks that new content stays apart from the target until Commit, which puts it in place, and
 * that Begin refuses targets that could not be overwritten directly.
 */
#include "foundation/platform/replacement_file.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "foundation/platform/system_error.h"
#include "tests/foundation/support/streams.h"
#include "tests/support/temporary_folder.h"

namespace kz {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Starts a replacement and writes "new" without committing, so the caller decides how it ends.
bool Begin(ReplacementFile& file, std::u16string_view target) {
  size_t written = 0;
  return file.Begin(target) && file.Content().Write(BytesOf("new"), written);
}

TEST(ReplacementFile, ChangesNothingUntilItIsCommitted) {
  TemporaryFolder folder;
  {
    // Leaves scope without a commit; the folder must then list no file besides "f".
    ReplacementFile abandoned;
    ASSERT_TRUE(Begin(abandoned, folder.Write("f", "old")));
  }
  EXPECT_THAT(folder.Names(), ElementsAre("f"));

  ReplacementFile file;
  ASSERT_TRUE(Begin(file, folder.Path("f")));
  EXPECT_EQ(folder.Read("f"), "old");
  EXPECT_TRUE(file.Commit());
  EXPECT_EQ(folder.Read("f"), "new");
  EXPECT_THAT(folder.Names(), ElementsAre("f"));
}

TEST(ReplacementFile, KeepsLinksAndPermissions) {
  TemporaryFolder folder;
  constexpr auto kPermissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
  folder.Write("f", "old");
  fs::permissions(folder.NativePath("f"), kPermissions);
  // The link's target is relative, so it resolves from the folder that holds the link.
  fs::create_symlink("f", folder.NativePath("link"));

  ReplacementFile file;
  // Goes through the link: the file behind it gets the new content and keeps its mode, and the
  // link stays a link.
  ASSERT_TRUE(Begin(file, folder.Path("link")) && file.Commit());
  EXPECT_TRUE(fs::is_symlink(folder.NativePath("link")));
  EXPECT_EQ(folder.Read("f"), "new");
  EXPECT_EQ(fs::status(folder.NativePath("f")).permissions(), kPermissions);
}

TEST(ReplacementFile, RefusesWhatCouldNotBeWrittenInPlace) {
  TemporaryFolder folder;
  folder.Write("read-only", "old");
  // On POSIX, renaming over a file needs write access to the folder, not to the file, so this
  // refusal takes a check of its own.
  fs::permissions(folder.NativePath("read-only"), fs::perms::owner_read);
  const std::pair<std::u16string, SystemError> cases[] = {
      {folder.Path("read-only"), SystemError::kAccessDenied},
      {folder.Path(""), SystemError::kAccessDenied},
      {u"/dev/null", SystemError::kAccessDenied},
      {folder.Path("no/f"), SystemError::kPathNotFound},
  };
  for (const auto& [path, reason] : cases) {
    EXPECT_FALSE(ReplacementFile().Begin(path));
    EXPECT_EQ(LastSystemError(), reason);
  }
}

}  // namespace
}  // namespace kz
