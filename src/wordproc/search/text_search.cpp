#include "wordproc/search/text_search.h"

#include <algorithm>
#include <string>
#include <utility>

#include "wordproc/search/text_matcher.h"
#include "wordproc/search/word_splitter.h"
#include "wordproc/text/counting_visitor.h"

namespace kz {
namespace {

// Gathers each stretch of text that nothing interrupts, and searches it as a whole.
class CVisiteurRecherche final : public CountingVisitor {
 public:
  explicit CVisiteurRecherche(TextMatcher matcher) : matcher_(std::move(matcher)) {}

  std::vector<TextSpan> Search(IStoryDocx& story) && {
    story.vnAccepteVisiteur(*this);
    return std::move(results_);
  }

 private:
  void VisitRunContent(IContenuRunDocx& content) override {
    const RunContentKind kind = content.vnGetGenre();
    if (kind == RunContentKind::kText) {
      if (stretch_.empty()) start_ = Position();
      stretch_ += content.Text();
    } else if (kind == RunContentKind::kSoftHyphen) {
      if (!stretch_.empty()) soft_hyphens_.push_back(stretch_.size());
    } else if (nAvanceContenuRun(content) > 0) {
      SearchStretch();
    }
  }
  void VisitPicture() override { SearchStretch(); }
  void VisitParagraphMark() override { SearchStretch(); }

  void SearchStretch() {
    for (const auto [begin, end] : matcher_.FindAll(stretch_)) {
      const int first = PositionAt(begin);
      results_.push_back({first, PositionAt(end - 1) - first + 1});
    }
    stretch_.clear();
    soft_hyphens_.clear();
  }

  int PositionAt(size_t offset) const {
    const auto hyphens_before = std::ranges::upper_bound(soft_hyphens_, offset) - soft_hyphens_.begin();
    return AddPositions(start_, static_cast<int64_t>(offset) + hyphens_before);
  }

  TextMatcher matcher_;
  std::u16string stretch_;
  int start_ = 0;
  // For each soft hyphen of the stretch, the offset of the character after it.
  std::vector<size_t> soft_hyphens_;
  std::vector<TextSpan> results_;
};

// Lists the words of a window, and visits only the paragraphs that it touches. A caret stands in the word that begins
// there, whether or not a run or a paragraph begins there too.
class CVisiteurMotsPlage final : private ItemVisitor {
 public:
  explicit CVisiteurMotsPlage(TextSpan window) : window_(window.Normalized()) {}

  std::vector<TextSpan> Collect(ParagraphIndex& index) && {
    auto place = index.Containing(std::max(window_.start, 0));
    for (; place && !IsPastWindow(place->start); place = index.At(place->number + 1)) {
      position_ = place->content_start;
      place->paragraph->VisitContent(*this);
    }
    return std::move(words_);
  }

 private:
  bool IsPastWindow(int position) const {
    return position > window_.end() || (position == window_.end() && window_.length > 0);
  }

  bool VisitItem(IParagraphItem& item, int length) override {
    if (IsPastWindow(position_)) return false;
    if (const CElementDocxT* text = AsText(&item); text && window_.Reaches({position_, length})) {
      DecoupeTexte(text->Text(), [this](TextPiece piece, int first, int last) {
        const TextSpan word{AddPositions(position_, first), last - first + 1};
        if (piece == TextPiece::kWord && window_.Reaches(word)) words_.push_back(word);
      });
    }
    position_ = AddPositions(position_, length);
    return true;
  }

  const TextSpan window_;
  int position_ = 0;
  std::vector<TextSpan> words_;
};

}  // namespace

std::vector<TextSpan> FindOccurrences(IStoryDocx& story, std::u16string_view pattern, uint32_t mapping_flags,
                                      bool whole_word) {
  return CVisiteurRecherche(TextMatcher(pattern, mapping_flags, whole_word)).Search(story);
}

std::vector<TextSpan> FindWords(ParagraphIndex& index, TextSpan window) {
  return CVisiteurMotsPlage(window).Collect(index);
}

}  // namespace kz
