/*
 * Drives the document objects with pseudorandom moves and compares the stored document with a list
 * of recorded states after each one. Take fills a pool of held objects, Write and ReadAll use
 * them, and Play mixes these with undo, redo, release and reload. The number of steps in the
 * history is the index into the recorded states, so the two must be kept in line. A second test
 * drops the document and goes on using the pool.
 */
#include <functional>
#include <random>

#include "tests/wordproc/types/types_test.h"

namespace kz {
namespace {

// Plays seeded sequences of reads, writes, undos, redos, loads and releases of the document types, in any order, and
// checks that every state that the history gives back is the one it recorded.
class RandomObjectsTest : public TypesTest {
 protected:
  // Gives a number from 0 up to but not including the limit, and 0 for an empty range, which
  // avoids a division by zero. Plain modulo keeps the sequence the same everywhere, whereas the
  // results of the standard distributions differ between libraries.
  int Below(size_t limit) { return limit == 0 ? 0 : static_cast<int>(random_() % limit); }
  // Picks one of the held objects of the given type, or null when there is none, so callers test
  // the result. The raw pointer stays good while the pool holds the object; growth of the pool
  // moves the references and not the objects.
  template <class Object>
  Object* Any() {
    std::vector<Object*> found;
    for (const Ref<CXObjetBase>& object : pool_) {
      if (auto* typed = dynamic_cast<Object*>(object.get())) found.push_back(typed);
    }
    return found.empty() ? nullptr : found[Below(found.size())];
  }
  // Objects that no longer stand for anything may hand out null, which is left out of the pool.
  void Keep(Ref<CXObjetBase> object) {
    if (object) pool_.push_back(std::move(object));
  }
  template <class Object>
  void KeepAll(const Ref<ICollectionVM>& collection) {
    for (const Ref<Object>& item : ItemsOf<Object>(collection)) Keep(item);
  }

  // The body has a list item, a tab, a link, a picture, a paragraph with a tab stop and an empty
  // paragraph, so the object kinds below have something to stand for. The pool is kept on purpose:
  // objects of the former content stay in use, now unbound.
  void Reload() {
    const std::string body = P(R("ab"), Numbered()) + P(R("c") + kTab + Link(R("de")) + Picture("none")) +
                             P(R("fg"), R"(<w:tabs><w:tab w:val="left" w:pos="567"/></w:tabs>)") + P("");
    Load(WithList(body));
    states_ = {Stored()};
  }

  // Takes objects from those held.
  void Take() {
    switch (Below(7)) {
      case 0: KeepAll<CDocParagraphe>(Value()->pclGetParagraphes()); break;
      case 1:
        if (auto* paragraph = Any<CDocParagraphe>()) {
          Keep(paragraph->pclGetStyle());
          Keep(paragraph->pclGetMiseEnPage());
          Keep(paragraph->pclGetNumerotation());
          Keep(paragraph->pclGetSection());
          KeepAll<CDocElement>(paragraph->pclGetElements());
        }
        break;
      case 2:
        if (auto* element = Any<CDocElement>()) {
          Keep(element->pclGetElementTexte(nullptr));
          Keep(element->pclGetElementImage(nullptr));
          Keep(element->pclGetParagraphe(nullptr));
        }
        break;
      // Starts run from -2 to 13 and lengths from -2 to 5, which brings in starts counted from the
      // end, position 0, carets, negative lengths and ranges that run past the text.
      case 3: Keep(Fragment(Below(16) - 2, Below(8) - 2)); break;
      case 4:
        if (auto* fragment = Any<CDocFragment>()) {
          Keep(fragment->pclGetStyle());
          KeepAll<CDocElement>(fragment->pclGetElements());
          KeepAll<CDocFragment>(fragment->pclGetFragments());
          KeepAll<CDocParagraphe>(fragment->pclGetParagraphes());
        }
        break;
      case 5:
        if (auto* layout = Any<CDocMiseEnPage>()) {
          KeepAll<CDocTabulation>(layout->pclGetTabulations());
          // The frame comes as an interface and is cast to the base type of the pool. The
          // temporary reference lives until Keep returns, and a null from the cast is dropped
          // there.
          Keep(dynamic_cast<CXObjetBase*>(layout->pclGetCadre(&call_).get()));
        }
        break;
      default: Keep(Value()->pclGetSection()); break;
    }
  }

  // Writes through an object that is held; the write may change nothing.
  void Write() {
    // The value is drawn before the choice, so it uses up a random number even when no object of
    // the chosen type is held.
    const int value = Below(4);
    switch (Below(15)) {
      case 0:
        if (auto* style = Any<CDocStyle>()) style->SetGras(value % 2);
        break;
      case 1:
        if (auto* style = Any<CDocStyle>()) style->SetTaille(8 + value);
        break;
      case 2:
        if (auto* layout = Any<CDocMiseEnPage>()) layout->SetRetraitGauche(value * 2.5);
        break;
      case 3:
        if (auto* layout = Any<CDocMiseEnPage>()) layout->SetEspaceAvant(value);
        break;
      case 4:
        if (auto* stop = Any<CDocTabulation>()) stop->SetPosition(10 + value);
        break;
      case 5:
        if (auto* numbering = Any<CDocParagrapheNumerotation>()) numbering->SetNiveau(value);
        break;
      case 6:
        if (auto* section = Any<CDocSection>()) section->SetOrientation(value % 2);
        break;
      case 7:
        if (auto* image = Any<CDocElementImage>()) image->SetLargeur(10 + value);
        break;
      case 8:
        if (auto* fragment = Any<CDocFragment>()) fragment->SetTexte(value ? u"xy" : u"");
        break;
      case 9:
        if (auto* stop = Any<CDocTabulation>()) stop->SetPointilles(value ? u"_" : u".");
        break;
      case 10:
        if (auto* section = Any<CDocSection>()) section->SetMargeHaut(5 + value);
        break;
      case 11:
        if (auto* element = Any<CDocElement>()) element->SetType(value);
        break;
      case 12:
        if (auto* frame = Any<CCadre>()) frame->Border(CCadre::Side::kLeft)->SetStyle(value);
        break;
      // Two of the fifteen choices, 13 and 14, end here, so copies come up twice as often as a
      // single kind of write.
      default: Copy(); break;
    }
  }

  // Assigns an object to another of its type, or to itself.
  void Copy() {
    // The type is passed as an empty tag argument so that the lambda can deduce it. Target and
    // source are drawn independently and may be the same object, which tests assignment to itself.
    const auto assign = [&]<class Object>(std::type_identity<Object>) {
      Object* target = Any<Object>();
      Object* source = Any<Object>();
      if (target && source) target->CopieVM(*source);
    };
    switch (Below(6)) {
      case 0: assign(std::type_identity<CDocParagraphe>()); break;
      case 1: assign(std::type_identity<CDocElement>()); break;
      case 2: assign(std::type_identity<CDocFragment>()); break;
      case 3: assign(std::type_identity<CDocStyle>()); break;
      case 4: assign(std::type_identity<CDocMiseEnPage>()); break;
      default: assign(std::type_identity<CDocParagrapheNumerotation>()); break;
    }
  }

  // Reads every value of every object held.
  void ReadAll() {
    // The values are discarded: the point is that reading a held object works in any state, bound
    // or not.
    for (const Ref<CXObjetBase>& object : pool_) {
      if (auto* style = dynamic_cast<CDocStyle*>(object.get())) {
        style->bGetGras();
        style->dGetTaille();
        style->sGetPolice();
      } else if (auto* paragraph = dynamic_cast<CDocParagraphe*>(object.get())) {
        paragraph->nGetSautAvant();
        paragraph->nGetSautApres();
      } else if (auto* element = dynamic_cast<CDocElement*>(object.get())) {
        element->nGetType();
      } else if (auto* text = dynamic_cast<CDocElementTexte*>(object.get())) {
        text->sGetTexte();
      } else if (auto* image = dynamic_cast<CDocElementImage*>(object.get())) {
        image->dGetLargeur();
        image->pclGetImage();
      } else if (auto* fragment = dynamic_cast<CDocFragment*>(object.get())) {
        fragment->sGetTexte();
      } else if (auto* layout = dynamic_cast<CDocMiseEnPage*>(object.get())) {
        layout->dGetRetraitGauche();
        layout->nGetAlignement();
      } else if (auto* stop = dynamic_cast<CDocTabulation*>(object.get())) {
        stop->sGetPointilles();
        stop->dGetPosition();
      } else if (auto* numbering = dynamic_cast<CDocParagrapheNumerotation*>(object.get())) {
        numbering->nGetNiveau();
      } else if (auto* section = dynamic_cast<CDocSection*>(object.get())) {
        section->dGetMargeHaut();
      }
    }
  }

  // Of twenty choices, five take, five write, two undo, two redo, three release, one reloads and
  // two read. With an empty pool the release choices read instead. Play stops at the first
  // failure, since later states would only repeat it.
  void Play(int moves) {
    Reload();
    for (int move = 0; move < moves && !HasFailure(); ++move) {
      const int choice = Below(20);
      if (choice < 5) {
        Take();
      } else if (choice < 10) {
        Write();
      } else if (choice < 12) {
        Undo();
      } else if (choice < 14) {
        Redo();
      } else if (choice < 17 && !pool_.empty()) {
        pool_.erase(pool_.begin() + Below(pool_.size()));
      } else if (choice == 17) {
        Reload();
      } else {
        ReadAll();
      }
      const size_t step = Steps();
      // A write cuts off the states beyond it. With three states and two undos the step is 0; a
      // write makes it 1, so the list is cut to one entry and the new state becomes entry 1. A
      // write that changes nothing also cuts the list, though a redo may still be possible, and
      // that redo then finds its step missing and records it again.
      if (step >= states_.size() || choice == 17 || (choice >= 5 && choice < 10)) {
        states_.resize(std::min(states_.size(), step));
        states_.push_back(Stored());
      }
      // After an undo or a redo within the list this compares with the state recorded earlier;
      // after takes, releases and reads it shows that they changed nothing.
      EXPECT_EQ(Stored(), states_.at(step)) << "move " << move;
    }
    ReadAll();
  }

  std::mt19937 random_;
  // Members of this class are destroyed before those of its base, so objects still held at the end
  // go before the fixture's document.
  std::vector<Ref<CXObjetBase>> pool_;
  std::vector<ZipEntries> states_;
};

TEST_F(RandomObjectsTest, AnyOrderOfUseAndReleaseLeavesTheHistoryExact) {
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    random_.seed(seed);
    Play(300);
    // Objects left from one seed would change what the next one picks, and a failure could then
    // not be repeated from its seed alone.
    pool_.clear();
  }
}

TEST_F(RandomObjectsTest, ObjectsMayOutliveTheirDocument) {
  random_.seed(9);
  Play(100);
  // From here on the pool is all that is left. Reads, writes and copies go through objects whose
  // document has been let go, and clearing the pool then releases them last.
  document_ = nullptr;
  ReadAll();
  for (int move = 0; move < 50; ++move) Write();
  pool_.clear();
}

}  // namespace
}  // namespace kz
