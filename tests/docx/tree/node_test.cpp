/*
 * Exercises the element tree from several sides: schema order, the array of children, attributes,
 * handles, copying, undo and saving. Several tests on bare elements name the children with single
 * letters and compare their order as a string. The tests on a font table load XML into a document,
 * edit its tree and mostly compare the XML that a save writes, so reading and writing are checked
 * along with the edit. The long random run keeps a plain list of the expected nodes beside the
 * real array and compares the two after every step.
 */
#include <atomic>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "docx/package/relationships.h"
#include "docx/tree/copy_callback.h"
#include "docx/tree/handle.h"
#include "docx/tree/snapshot.h"
#include "docx/tree/text_element.h"
#include "tests/docx/support/docx_test.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// The last value is the answer when the text is no integer: for w:val="50%" Get gives -1, while
// Has is still true.
constexpr AttributeRule kNumber{Wml("val"), IntegerCodec<int32_t>{}, -1};

// An element whose schema consists of single letters, so a test can spell its children as a string
// and read their order back through Names.
class Properties final : public CElementDocx {
 public:
  // The children are read from their names.
  explicit Properties(std::string_view names = {}) : CElementDocx(kUnknown) {
    for (const char& name : names) {
      const auto qualified = MakeRef<QualifiedName>(XmlName{{&name, 1}});
      OwnedElement child = vpclCreeEnfant(*qualified);
      child->SetName(*qualified);
      vbAjouteEnfant(std::move(child));
    }
  }

  // "k" has a place and no class; other letters have neither.
  ChildRules ChildSchema() const override {
    // The order of this table is the schema order, and it is not alphabetical: k stands before c.
    // That is why adding "c" to "ak" gives "akc", and adding "b" to "kx" gives "bkx".
    static constexpr ChildRule kChildren[] = {{"a", kValue}, {"b", kValue}, {"k"}, {"c", kValue}};
    return kChildren;
  }
};

std::string Names(const CNoeudDocx& node) {
  std::string names;
  for (const OwnedElement& child : node.Children()) names += child->LocalName();
  return names;
}

TEST(DocxSchema, ANewChildTakesItsPlaceAmongKnownAndUnknownOnes) {
  // A new child goes right behind the known ones that precede it, and so in front of an unknown
  // one that follows them: "axc" with b gives "abxc". In the last case b exists already, so it is
  // returned where it stands and the wrong order "cb" is left alone.
  const struct {
    std::string_view before, added, after;
  } cases[] = {
      {"", "b", "b"},     {"ac", "b", "abc"}, {"axc", "b", "abxc"}, {"xc", "a", "axc"},
      {"ak", "c", "akc"}, {"kx", "b", "bkx"}, {"cb", "b", "cb"},
  };
  for (const auto& c : cases) {
    Properties properties(c.before);
    EXPECT_EQ(properties.EnsureChild(c.added).Parent(), &properties);
    EXPECT_EQ(Names(properties), c.after) << c.before;
  }
}

TEST(DocxSchema, SortingKeepsAnUnknownChildBehindTheOneItFollowed) {
  // y follows c and z follows k, so they travel as the pairs "cy" and "kz"; x follows nothing and
  // stays in front. The sorted order a, b, kz, cy then gives "xabkzcy".
  Properties properties("xcybkza");
  properties.SortChildren();
  EXPECT_EQ(Names(properties), "xabkzcy");
}

TEST(DocxSchema, ARepeatedChildOverridesAndIsRemovedWithTheEarlierOne) {
  Properties properties("bkab");
  EXPECT_EQ(properties.Child("b")->IndexInParent(), 3);
  // A k is among the children, but a name without a class is not found by Child.
  EXPECT_EQ(properties.Child("k"), nullptr);
  properties.RemoveChildren("b");
  EXPECT_EQ(Names(properties), "ka");
}

TEST(DocxChildren, MovingChangesParentsAndRevisions) {
  Properties source("abcx"), target("k");
  const uint64_t revision = source.ChildrenRevision();
  // Moves everything from index 2 on, which leaves "ab" in the source and makes the target "kcx".
  source.Enfants().MoveTail(2, target.Enfants());
  EXPECT_NE(source.ChildrenRevision(), revision);
  EXPECT_EQ(target.Child("c")->Parent(), &target);

  // An index past the end appends, so 99 puts a behind x.
  target.Enfants().Insere(source.Child("a")->Detach(), 99);
  target.Enfants().Insere(source.Enfants().Detache(0), 0);
  EXPECT_EQ(Names(target), "bkcxa");
  // Both remaining children have been taken out by now; an index without a child gives null.
  EXPECT_EQ(source.Enfants().Detache(0), nullptr);
  // k goes together with x: having a place in the schema is not enough to count as known.
  target.Enfants().SupprimeInconnus();
  EXPECT_EQ(Names(target), "bca");
}

// Inserts, detaches, moves, clears and compacts against a plain list: in arrays that stay small and in arrays that grow
// past the sizes at which their storage moves, and in arrays whose revision is watched at every step and never.
TEST(DocxChildren, EditsKeepOrderParentsAndRevisionsAsAPlainListWould) {
  // Letters are drawn evenly, so repeating one makes its step more frequent. The first kind
  // inserts on half of its steps and rarely empties the array, which lets it grow; the second
  // carries out each clear and removal it draws, which keeps it small.
  const struct {
    std::string_view steps;  // Insert, detach, move the tail, clear, remove the unknown ones, compact.
    unsigned rarity;         // One in how many of the moves, clears and removals is made.
  } kinds[] = {{"iiiiidmcuk", 20}, {"iiiddmcuk", 1}};
  for (const auto& [steps, rarity] : kinds) {
    for (const bool watched : {true, false}) {
      std::mt19937 random(7);
      Properties node, other;
      std::vector<const CElementDocx*> expected;
      std::vector<OwnedElement> loose;
      // The unwatched run does not read the revision until all its steps are done, so the edits
      // are also made while nobody has asked for one. Even that first late read must not give
      // zero.
      uint64_t revision = watched ? node.ChildrenRevision() : 0;
      // Expects the revision to have grown since it was last recorded, then records the new one.
      // Equality is not enough, as a holder of an old revision could then miss the change.
      auto changed = [&](const char* step) {
        if (!watched) return;
        EXPECT_GT(node.ChildrenRevision(), revision) << step;
        revision = node.ChildrenRevision();
      };
      for (int step = 0; step < 3000; ++step) {
        CTableauEnfantsDocx& children = node.Enfants();
        const int count = children.Count();
        // Runs from -1 to count, so it goes one step outside the valid indexes at both ends.
        const int index = static_cast<int>(random() % (count + 2)) - 1;
        // An insert at an invalid index appends. With five children, both -1 and 5 give place 5.
        const int place = index >= 0 && index < count ? index : count;
        switch (steps[random() % steps.size()]) {
          case 'i': {
            OwnedElement element =
                loose.empty() ? CreateElement(step % 3 ? kUnknown : kValue) : std::move(loose.back());
            if (!loose.empty()) loose.pop_back();
            // The address has to be noted before the insert, because the element is moved away
            // there.
            expected.insert(expected.begin() + place, element.get());
            EXPECT_EQ(&children.Insere(std::move(element), index), expected[place]);
            changed("insert");
            break;
          }
          case 'd':
            // For -1 or count nothing comes out, and the checks that would index the plain list
            // must be skipped.
            if (OwnedElement element = children.Detache(index)) {
              EXPECT_EQ(element.get(), expected[index]);
              EXPECT_EQ(element->Parent(), nullptr);
              expected.erase(expected.begin() + index);
              loose.push_back(std::move(element));
              changed("detach");
            }
            break;
          case 'm':
            if (index >= 0 && index < count && random() % rarity == 0) {
              children.MoveTail(index, other.Enfants());
              // The other array was emptied after the previous move, so it holds just this tail:
              // moving from index 4 of 7 children leaves 3 there.
              ASSERT_EQ(other.Children().size(), expected.size() - index);
              EXPECT_EQ(other.Children().back().get(), expected.back());
              expected.resize(index);
              changed("move");
              while (!other.Children().empty()) loose.push_back(other.Enfants().Detache(0));
            }
            break;
          case 'c':
            if (random() % rarity == 0) {
              children.SupprimeTout();
              expected.clear();
              // Expected even if the array was empty before: a clear raises the revision whether
              // or not it removed something.
              changed("clear");
            }
            break;
          case 'k': children.Compact(); break;
          default:
            if (random() % rarity == 0) {
              // The plain list is filtered first because it holds bare pointers: once the array
              // has destroyed its unknown elements, their type can no longer be asked.
              std::erase_if(expected, [](const CElementDocx* element) { return element->vnGetType() == kUnknown; });
              children.SupprimeInconnus();
              changed("remove unknown");
            }
        }
        ASSERT_EQ(node.Children().size(), expected.size()) << step;
        for (size_t at = 0; at < expected.size(); ++at) {
          ASSERT_EQ(node.Children()[at].get(), expected[at]) << step;
          ASSERT_EQ(expected[at]->Parent(), &node) << step;
        }
        if (!expected.empty()) {
          // The place was drawn for the array as it was before the step and may lie past its
          // present end, so the remainder brings it back into range.
          const int looked_up = place % static_cast<int>(expected.size());
          EXPECT_EQ(expected[looked_up]->IndexInParent(), looked_up);
        }
      }
      if (!watched) {
        EXPECT_NE(node.ChildrenRevision(), 0u);
      }
    }
  }
}

// The last index found is kept only roughly past the first million children: lookups there still answer each child's
// own index, as they move by a detach, and whichever place they start from.
TEST(DocxChildren, ChildrenPastTheExactHintsAreFoundAtTheirIndex) {
  constexpr int kCount = (1 << 21) + 5000;
  Properties node;
  std::vector<const CElementDocx*> children;
  children.reserve(kCount);
  for (int index = 0; index < kCount; ++index) {
    OwnedElement child = CreateElement(kValue);
    children.push_back(child.get());
    node.Enfants().nAjoute(std::move(child));
  }
  // The places lie on both sides of 1 << 20 and 1 << 21, and the order jumps between the ends, so
  // an index remembered from one lookup is a poor start for many of the next.
  for (const int index : {kCount - 1, 0, (1 << 20) - 1, 1 << 20, (1 << 20) + 2047, (1 << 20) + 2048, (1 << 21) - 1,
                          1 << 21, (1 << 21) + 1, kCount - 2, 7}) {
    EXPECT_EQ(children[index]->IndexInParent(), index) << index;
  }
  const int gone = (1 << 21) + 3;
  // The detached element is destroyed at the end of this statement, so from here on children[gone]
  // must not be followed. Its later neighbours have moved down by one, while the earlier ones keep
  // their index.
  EXPECT_EQ(node.Enfants().Detache(gone).get(), children[gone]);
  EXPECT_EQ(children[gone + 1]->IndexInParent(), gone);
  EXPECT_EQ(children[gone - 1]->IndexInParent(), gone - 1);
  EXPECT_EQ(children[kCount - 1]->IndexInParent(), kCount - 2);
}

// Joins the attributes as name=value in list order, with a space behind each, the last one
// included; an empty list gives an empty string.
std::string Listed(const ListeAttributsBrutsDocx& attributes) {
  std::string listed;
  for (const CAttributBrutDocx attribute : attributes) {
    listed += std::string(attribute.name.qualified()) + "=" + std::string(attribute.value) + " ";
  }
  return listed;
}

// Copies share their block: whichever changes, the others keep what they had, and every name is let go once.
TEST(DocxAttributes, CopiesKeepTheirValuesWhicheverOfThemChanges) {
  const Ref<const QualifiedName> space = MakeRef<QualifiedName>(XmlName{"space", "xml"});
  const Ref<const QualifiedName> value = QualifiedName::Of(Wml("val"));
  // The counts are taken outside the inner scope, which ends the life of every list made in it. A
  // name held too long or let go twice would then show as a different count.
  const int32_t space_count = space->ReferenceCount(), value_count = value->ReferenceCount();
  {
    ListeAttributsBrutsDocx original;
    original.AjouteAttributBrut(*space, "preserve");
    // second is made while copy still equals original, so the changes below start from one shared
    // state.
    ListeAttributsBrutsDocx copy = original, second(copy), appended, combined;
    copy.Set(Wml("val"), "1");
    second.AjouteAttributBrut(*value, std::string(300, 'x'));
    appended.CopieAttributsBruts(original);
    // Appending a list to itself doubles it. The entries being read belong to the list that grows,
    // so they must stay readable until they are copied.
    appended.CopieAttributsBruts(appended);
    combined.AjouteAttributBrut(*value, "2");
    combined.CopieAttributsBruts(original);
    ListeAttributsBrutsDocx emptied = original;
    emptied.Remove(Unprefixed("space"));

    EXPECT_EQ(Listed(original), "xml:space=preserve ");
    EXPECT_EQ(Listed(copy), "xml:space=preserve val=1 ");
    EXPECT_EQ(Listed(second), "xml:space=preserve val=" + std::string(300, 'x') + " ");
    EXPECT_EQ(Listed(appended), "xml:space=preserve xml:space=preserve ");
    EXPECT_EQ(Listed(combined), "val=2 xml:space=preserve ");
    EXPECT_TRUE(emptied.empty());
    // Appending to a list that holds its block alone, and then past the sizes that round to the small steps.
    std::string expected = Listed(second);
    for (int count = 0; count < 40; ++count) {
      second.AjouteAttributBrut(*value, std::to_string(count));
      expected += "val=" + std::to_string(count) + " ";
    }
    EXPECT_EQ(Listed(second), expected);
    EXPECT_EQ(Listed(original), "xml:space=preserve ");
  }
  EXPECT_EQ(space->ReferenceCount(), space_count);
  EXPECT_EQ(value->ReferenceCount(), value_count);

  // Lists that take the same short value share it with those that take it later too.
  ListeAttributsBrutsDocx first, second, third;
  first.Set(Wml("val"), "on");
  second.Set(Wml("val"), "on");
  // first took the same "on" and must keep it when second moves to another value.
  second.Set(Wml("val"), "off");
  first.AjouteAttributBrut(*space, "preserve");
  third.Set(Wml("val"), "on");
  EXPECT_EQ(Listed(first), "val=on xml:space=preserve ");
  EXPECT_EQ(Listed(second), "val=off ");
  EXPECT_EQ(Listed(third), "val=on ");
}

TEST(DocxAttributes, IntegersAreReadStrictlyAndWithinRange) {
  // Blanks around the number, a plus sign and a fraction are accepted, and the fraction is cut
  // toward zero: "-7.9" gives -7 and ".5" gives 0. A unit, an exponent, a second sign or a second
  // point gives no value, and neither does a number out of range: 2147483648 is one more than 32
  // signed bits can hold.
  const std::pair<std::string_view, std::optional<int32_t>> cases[] = {
      {"12", 12},
      {" +12 ", 12},
      {"-7.9", -7},
      {".5", 0},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"", {}},
      {"-", {}},
      {"12pt", {}},
      {"1e3", {}},
      {"2147483648", {}},
      {"--1", {}},
      {"1.2.3", {}},
      {"99999999999999999999", {}},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(IntegerCodec<int32_t>().Parse(text), value) << text;
  // A negative number gives no value for an unsigned type, instead of wrapping round to
  // 4294967295.
  EXPECT_EQ(IntegerCodec<uint32_t>().Parse("-1"), std::nullopt);
  // The lowest value has no positive counterpart in its type, so reading the digits first and
  // negating afterwards would overflow here.
  EXPECT_EQ(IntegerCodec<int64_t>().Parse("-9223372036854775808"), std::numeric_limits<int64_t>::min());
}

// The font table has no typed content, which leaves the tree to itself.
class FontTableTest : public DocxTest {
 protected:
  // Opens a document whose font table holds the content, and returns the first element of that
  // part. The reference belongs to the document in document_, so it must not be used after another
  // Load has replaced it.
  CElementDocx& Load(std::string_view content) {
    document_ = Open(TestPackage().Part(kFontTablePart, content));
    return *Part().Children().front();
  }
  // Found anew from document_ on each call, so it follows a document that has been replaced.
  CPartieDocx& Part() const { return *document_->MainPart()->pclChercheRelation("fonts")->TargetPart(); }
  // Saves the whole document to get the text, so a comparison covers the writer as well as the
  // tree.
  std::string Xml() const { return ContentOf(SavedEntry(*document_, "word/fonts.xml"), "w:fonts"); }

  Ref<CDocumentDocx> document_;
};

TEST_F(FontTableTest, AValueStaysAsReadUntilItIsSet) {
  CElementDocx& element = Load(R"(<w:e x:val="1" w:val="50%" w:other="&lt;&#10;"/>)");
  // x:val="1" has the same local name but another namespace, so it does not answer for the rule;
  // w:val does, and "50%" is no integer.
  EXPECT_EQ(element.Get(kNumber), -1);
  EXPECT_TRUE(element.Has(kNumber));
  EXPECT_EQ(Xml(), R"(<w:e x:val="1" w:val="50%" w:other="&lt;&#10;"/>)");

  // Two names share the value 1. The first in the table is the one written, so setting 1 gives
  // side="left".
  constexpr EnumName<int> kNames[] = {{"left", 1}, {"start", 1}};
  const AttributeRule side{Unprefixed("side"), EnumCodec(kNames)};
  element.Set(kNumber, 123456);
  element.Set(side, 1);
  EXPECT_EQ(Xml(), R"(<w:e x:val="1" w:val="123456" w:other="&lt;&#10;" side="left"/>)");
  // No name stands for 2, so the attribute is removed; leaving "left" would keep a value that was
  // replaced.
  element.Set(side, 2);
  EXPECT_FALSE(element.Has(side));
}

TEST_F(FontTableTest, ADeclarationIsNotTakenForAnAttribute) {
  const AttributeRule right{Unprefixed("r"), Utf8Codec{}};
  EXPECT_FALSE(Load(R"(<w:e xmlns:r="urn:other"/>)").Has(right));
}

// Elements read with equal attributes share them; those with other values, and one that changes, keep their own.
TEST_F(FontTableTest, ElementsReadWithEqualAttributesKeepTheirOwnValues) {
  Load(R"(<w:e w:a="1" w:b="x"/><w:e w:a="2" w:b="x"/><w:e w:a="1" w:b="x"/><w:e w:b="x" w:a="1"/>)");
  // The first and third elements were read with equal attributes. One is appended to and the other
  // has a value replaced, and neither change may show in the other element.
  Part().Children()[2]->Attributes().AjouteAttributBrut(*QualifiedName::Of(Wml("c")), "3");
  Part().Children()[0]->Attributes().Set(Wml("a"), "4");
  EXPECT_EQ(Xml(), R"(<w:e w:a="4" w:b="x"/><w:e w:a="2" w:b="x"/><w:e w:a="1" w:b="x" w:c="3"/>)"
                   R"(<w:e w:b="x" w:a="1"/>)");
}

TEST_F(FontTableTest, AHandleKnowsWhenItsElementLeavesTheTreeAndWhenItIsGone) {
  CElementDocx& outer = Load("<w:outer><w:inner/></w:outer>");
  // InTree gives the element only while it hangs in a document's tree. The handle itself stays
  // true for a detached element and turns false when the element is destroyed.
  const NodeHandle<CElementDocx> inner(outer.Children().front().get());
  EXPECT_EQ(inner.InTree(), inner.get());
  EXPECT_EQ(inner->pclGetDocument(), document_.get());
  // Passing the part to Clone does not insert the copy into it.
  EXPECT_FALSE(outer.Clone(&Part())->IsInTree());

  OwnedElement detached = outer.Detach();
  EXPECT_EQ(inner.InTree(), nullptr);
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->Package(), nullptr);

  Part().Enfants().nAjoute(std::move(detached));
  EXPECT_NE(inner.InTree(), nullptr);
  document_->Ferme();
  EXPECT_FALSE(inner);
}

// Handles come and go on several threads at once, by more than a chunk of the trackers' table each, and each
// follows its own node whatever number its tracker had before.
TEST(NodeHandles, EachFollowsItsNodeWhileOthersComeAndGoOnOtherThreads) {
  constexpr int kNodes = 20000;
  std::vector<std::thread> threads;
  std::atomic<int> wrong = 0;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&wrong] {
      for (int round = 0; round < 3; ++round) {
        std::vector<OwnedElement> nodes;
        std::vector<NodeHandle<CElementDocx>> handles, more;
        for (int index = 0; index < kNodes; ++index) {
          nodes.push_back(CreateElement(kUnknown));
          handles.emplace_back(nodes.back().get());
          if (index % 3 == 0) more.emplace_back(nodes.back().get());
        }
        // Destroys every second node while its handles still exist, so they have to notice the
        // loss.
        for (int index = 0; index < kNodes; index += 2) nodes[index].reset();
        // Some nodes had a second handle; letting it go must not disturb the first one.
        more.clear();
        for (int index = 0; index < kNodes; ++index) {
          // The same comparison serves both kinds of node: at an even index both sides are null,
          // at an odd one both are the living node.
          if (handles[index].get() != nodes[index].get()) ++wrong;
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0);
}

TEST_F(FontTableTest, ACopyLeavesOutWhatTheCallbackRefuses) {
  struct Callback : IRappelCopieDocx {
    bool bPeutCopierElement(CNoeudDocx*, CElementDocx& element) override { return element.vpszGetNom() != "x:no"; }
    void ElementCopie(CNoeudDocx*, CElementDocx&, CElementDocx& copy) override { copied += copy.LocalName(); }
    std::string copied;
  } callback;
  CElementDocx& source = Load(R"(<w:e w:n="1"><w:a>text</w:a><x:no><w:z/></x:no><w:b/></w:e>)");
  Part().Enfants().nAjoute(source.vpclClone(&Part(), error_, &callback));
  // With the source gone, the copy is what the save writes.
  source.Detach();
  EXPECT_EQ(Xml(), R"(<w:e w:n="1"><w:a>text</w:a><w:b/></w:e>)");
  // Children are reported before their parent, so the outer e comes last. Refusing x:no leaves out
  // its whole subtree: neither it nor z is reported.
  EXPECT_EQ(callback.copied, "abe");
}

TEST_F(FontTableTest, AnElementIsRestoredExactlyAndKeepsItsIdentities) {
  constexpr std::string_view kXml = R"(<w:e w:val="1.0"><w:kept>old</w:kept><w:lost><w:deep/></w:lost></w:e>)";
  CElementDocx& element = Load(kXml);
  auto* kept = element.Children()[0]->As<CElementDocxInconnu>();
  const NodeHandle<CElementDocx> deep(element.Children()[1]->Children()[0].get());
  const auto undo = SaveElement(element);

  element.Rename("renamed");
  element.Set(kNumber, 2);
  kept->SetText("new");
  // Index 1 is w:lost at this point; the insert at 0 below would shift it.
  element.Enfants().Supprime(1);
  element.Enfants().Insere(kept->Clone(), 0);
  undo->Annule();

  EXPECT_EQ(Xml(), kXml);
  // The undo has to bring back the same object, not an equal one, since pointers and handles taken
  // before the edits refer to it.
  EXPECT_EQ(element.Children()[0].get(), kept);
  EXPECT_NE(deep.InTree(), nullptr);
}

TEST(DocxSnapshot, NamedChildrenComeBackAtTheirPlacesThroughSeveralUndos) {
  Properties properties("xbyc");
  properties.Child("b")->Set(kNumber, 1);
  const CElementDocx* c = properties.Child("c");

  const auto first = SaveElement(*properties.Child("b"));
  properties.Child("b")->Set(kNumber, 2);
  // Also covers a name that has no child yet: a is missing now, so the undo removes the one that
  // EnsureChild adds.
  const auto second = SaveChildren(properties, {"a", "b"});
  properties.RemoveChildren("b");
  properties.EnsureChild("a");

  second->Annule();
  EXPECT_EQ(Names(properties), "xbyc");
  EXPECT_EQ(properties.Child("c"), c);
  EXPECT_EQ(properties.Child("b")->Get(kNumber), 2);
  // The snapshots are undone in reverse order. This one was taken of b before b was removed and
  // brought back, and it still reaches it: the value goes from 2 to 1.
  first->Annule();
  EXPECT_EQ(properties.Child("b")->Get(kNumber), 1);
}

TEST_F(FontTableTest, NamesKeepTheirNamespaces) {
  const struct {
    std::string_view name, read, written;
  } cases[] = {
      {"a free prefix moves to the root", R"(<n:e xmlns:n="urn:n" n:a="1"/>)", R"(<n:e n:a="1"/>)"},
      {"a taken one stays", R"(<x:e xmlns:x="urn:n"><x:f/></x:e><x:g/>)", R"(<x:e xmlns:x="urn:n"><x:f/></x:e><x:g/>)"},
      {"so does a default", R"(<e xmlns="urn:n"><f xmlns=""/></e><g/>)", R"(<e xmlns="urn:n"><f xmlns=""/></e><g/>)"},
      {"a hidden prefix is replaced", R"(<x:e xmlns:x="urn:n"><x:f xmlns:x="urn:extension"/></x:e>)",
       R"(<x:e xmlns:x="urn:n"><ns1:f/></x:e>)"},
      {"text stays among the children", R"(<x:e xml:space="preserve">a<x:f/> b</x:e>)",
       R"(<x:e xml:space="preserve">a<x:f/> b</x:e>)"},
  };
  for (const auto& c : cases) {
    Load(c.read);
    EXPECT_EQ(Xml(), c.written) << c.name;
    // The saved file is opened and saved once more, so the written names must also read back with
    // the same meaning.
    document_ = Reopen(*document_);
    EXPECT_EQ(Xml(), c.written) << c.name;
  }
}

TEST_F(FontTableTest, WhatEntersAStrictPartBecomesStrictAndIsDeclared) {
  // The clone is made without a part and kept on its own, so it outlives the document it was
  // loaded from when document_ is replaced below.
  const OwnedElement pasted = Load(R"(<w:e r:id="1" x:a="2"><v:shape/></w:e>)").Clone();
  document_ =
      Open(TestPackage()
               .Part(kFontTablePart, {})
               .Entry("word/fonts.xml",
                      R"(<s:fonts xmlns:s="http://purl.oclc.org/ooxml/wordprocessingml/main" xmlns:x="urn:taken"/>)"));
  Part().Enfants().nAjoute(pasted->Clone());
  Part().AppendChild("new").Set(kNumber, 3);

  // Cut from the root on, which leaves out whatever precedes it. The target binds s to the strict
  // namespace, so w:e becomes s:e. Its x already means urn:taken, so the pasted x:a gets the new
  // prefix ns1, and the prefixes r and v are declared on the root.
  const std::string xml = SavedEntry(*document_, "word/fonts.xml");
  EXPECT_EQ(xml.substr(xml.find("<s:fonts")),
            R"(<s:fonts xmlns:s="http://purl.oclc.org/ooxml/wordprocessingml/main" xmlns:x="urn:taken")"
            R"( xmlns:r="http://purl.oclc.org/ooxml/officeDocument/relationships" xmlns:ns1="urn:extension")"
            R"( xmlns:v="urn:schemas-microsoft-com:vml">)"
            R"(<s:e r:id="1" ns1:a="2"><v:shape/></s:e><s:new s:val="3"/></s:fonts>)");
}

// Text between children stays where it was, through reading, copying and saving; the text in front of them is the
// element's own.
TEST_F(FontTableTest, AnUnknownElementKeepsItsTextAmongItsChildren) {
  // The first string is spelled as XML and the second as the decoded text that Text returns, hence
  // &amp; in one and & in the other.
  std::string read = "head &amp; ", leading = "head & ";
  for (int piece = 0; piece < 200; ++piece) read += "<x:f/>piece " + std::to_string(piece) + " &amp; ";
  const std::string kept[] = {"<x:e>" + read + "</x:e>", "<x:e><x:f>a<x:g/>b<x:g/></x:f> <x:f/>c</x:e>",
                              "<x:e>only</x:e>", "<x:e><x:f/></x:e>"};
  for (const std::string& xml : kept) {
    CElementDocx& outer = Load(xml);
    OwnedElement copy = outer.Clone(&Part());
    // Index 1 is right behind the original, so the saved text must be the same XML twice.
    Part().Enfants().Insere(std::move(copy), 1);
    EXPECT_EQ(Xml(), xml + xml);
  }
  CElementDocx& outer = Load(kept[0]);
  EXPECT_EQ(static_cast<TextElement&>(outer).Text(), leading);
  static_cast<TextElement&>(outer).SetText("");
  // The leading text is cut off by its length as written, counting &amp; as five characters. The
  // 200 pieces behind the children have to stay.
  EXPECT_EQ(Xml(), "<x:e>" + read.substr(std::string_view("head &amp; ").size()) + "</x:e>");
}

TEST_F(FontTableTest, TheDeepestTreeIsCopiedAndSaved) {
  std::string deep;
  // Starting at 2 leaves room for the part's own root, so the loop wraps kMaxXmlDepth - 2 times.
  // The innermost element holds a dot, so there is text at the bottom too.
  for (int level = 2; level < kMaxXmlDepth; ++level) deep = "<x:e>" + (deep.empty() ? "." : deep) + "</x:e>";
  Load(deep);
  document_ = document_->pclCopieSimple(error_);
  EXPECT_EQ(Xml(), deep);
}

}  // namespace
}  // namespace kz
