/*
 * Tests the path functions: cutting a path into pieces, resolving one against a folder, completing
 * one from the current folder, and CXCheminLong, which prefixes a full path that is too long. Both
 * separators may occur in the same path. Lengths are measured against kMaxPath without the
 * terminator, and a refused resolution leaves its output as it was.
 */
#include "foundation/streams/paths.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "foundation/streams/long_path.h"

namespace kz {
namespace {

TEST(Paths, SplitIntoPieces) {
  // A server without a share is no root, so its name counts as the file name. Dots in a folder or
  // in the root give no extension. c:f.tar.gz and COM1: are not relative, although neither has a
  // folder.
  const struct {
    std::u16string_view path, root, folder, name, extension;
    bool relative;
  } cases[] = {
      {u"", u"", u"", u"", u"", true},
      {uR"(\\srv\share\dir\f.ext)", uR"(\\srv\share)", uR"(\dir\)", u"f.ext", u".ext", false},
      {uR"(\\srv\sh.are)", uR"(\\srv\sh.are)", u"", u"sh.are", u"", false},
      {uR"(\\srv)", u"", uR"(\\)", u"srv", u"", false},
      {uR"(C:\a.b/c)", u"C:", uR"(\a.b/)", u"c", u"", false},
      {u"c:f.tar.gz", u"c:", u"", u"f.tar.gz", u".gz", false},
      {u"/f", u"", u"/", u"f", u"", false},
      {u"d/.x", u"", u"d/", u".x", u".x", true},
      {u"COM1:", u"", u"", u"COM1:", u"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const PathPieces pieces = DecoupeChemin(c.path);
    EXPECT_EQ(pieces.root, c.root);
    EXPECT_EQ(pieces.folder, c.folder);
    EXPECT_EQ(pieces.extension, c.extension);
    EXPECT_EQ(pszNomFichier(c.path), c.name);
    EXPECT_EQ(bCheminRelatif(c.path), c.relative);
    // A drive root has two characters; in this table a longer one is a network share.
    EXPECT_EQ(bCheminUNC(c.path), c.root.size() > 2);
  }
  EXPECT_EQ(ExtraitDossier(u"C:/" + std::u16string(kMaxPath - 3, u'n')), u"C:/");
  EXPECT_EQ(ExtraitDossier(u"C:/" + std::u16string(kMaxPath - 2, u'n')), u"C:/");

  // A folder too long to resolve against is refused, and not taken for the current one.
  const std::u16string deep = u"/" + std::u16string(kMaxPath, u'd') + u"/";
  EXPECT_EQ(ExtraitDossier(deep + u"f.docx"), deep);
  std::u16string resolved = u"untouched";
  EXPECT_FALSE(bResoutChemin(resolved, u"media/a.png", ExtraitDossier(deep + u"f.docx")));
  EXPECT_EQ(resolved, u"untouched");
}

TEST(Paths, ResolveAgainstAFolder) {
  const std::u16string longest_name(kMaxPath - 3, u'n');
  // Extra ".." steps stop at the root, and "..a.png" is an ordinary name. After "D:" and a
  // separator, kMaxPath - 3 characters reach the limit exactly and pass; after "D:x" and a
  // separator they are one over. The last base is itself too long, and is refused although
  // "/long/a" would be short.
  const struct {
    std::u16string path, base, result;
  } cases[] = {
      {u".", uR"(D:\x)", uR"(D:\x)"},
      {u"/a", uR"(D:\x)", u"/a"},
      {u"a", uR"(D:\x)", uR"(D:\x\a)"},
      {u"a", u"/x/", u"/x/a"},
      {uR"(.\a)", uR"(D:\x\\)", uR"(D:\x\a)"},
      {uR"(.\x)", u"", uR"(\x)"},
      {u"./a", uR"(D:\x\)", uR"(D:\x/a)"},
      {uR"(..\a.txt)", uR"(D:\x\y\)", uR"(D:\x\a.txt)"},
      {uR"(..\..\..\a)", uR"(D:\x)", uR"(D:\a)"},
      {u"../../../a", u"/x/y/", u"/a"},
      {u"..", uR"(D:\x\y)", uR"(D:\x\)"},
      {u"..a.png", uR"(D:\x\)", uR"(D:\x\..a.png)"},
      {longest_name, u"D:", u"D:\\" + longest_name},
      {longest_name, u"D:x", u"refused"},
      {u"../a", u"/long/" + longest_name, u"refused"},
  };
  for (const auto& c : cases) {
    std::u16string result = u"refused";
    EXPECT_EQ(bResoutChemin(result, c.path, c.base), c.result != u"refused");
    EXPECT_EQ(result, c.result);
  }
}

TEST(Paths, FullPathsStartFromTheCurrentFolder) {
  const std::u16string expected = (std::filesystem::current_path() / "b").u16string();
  std::array<char16_t, 4096> buffer;
  // A buffer without room for the terminator gets back the size it needs, terminator included; one
  // that is large enough gets the length without it.
  EXPECT_EQ(nCheminComplet(uR"(a\..\.\b)", std::span(buffer).first(expected.size())), expected.size() + 1);
  EXPECT_EQ(nCheminComplet(uR"(a\..\.\b)", buffer), expected.size());
  EXPECT_EQ(buffer.data(), expected);
}

TEST(LongPath, IsPrefixedOnceBeyondTheLimit) {
  const std::u16string longest = u"/d/" + std::u16string(kMaxPath - 3, u'n');
  CXCheminLong path(longest);
  path.AffecteCheminComplet(path.view());
  EXPECT_EQ(path.view(), longest);

  path.AffecteCheminComplet(longest + u"n");
  // The argument lies in the path's own text, and the prefix already there is not added again.
  path.AffecteCheminComplet(path.view());
  EXPECT_EQ(path.view(), uR"(\\?\)" + longest + u"n");

  CXCheminLong name = path;
  name.GardeNomFichier();
  EXPECT_EQ(name.view(), longest.substr(3) + u"n");
  path.GardeDossier();
  path.NormaliseSeparateurs();
  EXPECT_EQ(path.view(), uR"(\\?\\d\)");
}

}  // namespace
}  // namespace kz
