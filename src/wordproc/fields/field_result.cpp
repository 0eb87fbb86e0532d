#include "wordproc/fields/field_result.h"

#include <algorithm>
#include <ranges>

#include "wordproc/editing/editor.h"

namespace kz {
namespace {

// A place in the old result: one of its texts, and an offset in that.
struct Place {
  size_t text = 0;
  size_t offset = 0;

  bool operator==(const Place&) const = default;
};

// A stretch of the old result, and what is to stand there.
struct Segment {
  Place from;
  Place to;
  CXChaine text;
};

class ResultEditor {
 public:
  ResultEditor(IContexteDocument& story, const CChampDocument& field) : story_(story), field_(field) {}

  void RemplaceResultat(const CPiecesResultat& pieces) {
    if (!field_.result.empty()) Replace({{}, End(), {}});
    CElementDocx* anchor = field_.anchor.InTree();
    if (anchor && !pieces.empty()) {
      story_.pclGetEditeur().InsereTexteAvant(*anchor, Joined(pieces), !field_.ReachedResult());
    }
  }

  void FusionneResultat(const CPiecesResultat& pieces) {
    std::vector<Segment> segments = SegmentsFor(pieces);
    // A text inserted at the very start would join the one before the field, so it replaces the first character too.
    if (Segment& first = segments.front(); first.to == Place() && !first.text.empty()) {
      first.text += TextAt(0).substr(0, 1);
      first.to.offset = 1;
    }
    // From the last to the first, so that none disturbs the places of those that remain.
    for (auto& segment : std::views::reverse(segments)) Replace(segment);
  }

 private:
  // What lies before, between and after the literals that the old result has too.
  std::vector<Segment> SegmentsFor(std::span<const ResultPiece> pieces) const {
    std::vector<Segment> segments;
    Place from;
    while (field_.result.size() > 1) {
      const auto literal = std::ranges::find_if(pieces, &ResultPiece::literal);
      const auto found = literal != pieces.end() ? Find(literal->text.view(), from) : std::nullopt;
      if (!found) break;
      segments.push_back({from, *found, Joined({pieces.begin(), literal})});
      from = {found->text, found->offset + literal->text.size()};
      pieces = {literal + 1, pieces.end()};
    }
    segments.push_back({from, End(), Joined(pieces)});
    return segments;
  }

  std::optional<Place> Find(std::u16string_view literal, Place from) const {
    for (; from.text < field_.result.size(); from = {from.text + 1, 0}) {
      const size_t offset = TextAt(from.text).find(literal, from.offset);
      if (offset != literal.npos) return Place{from.text, offset};
    }
    return std::nullopt;
  }

  void Replace(const Segment& segment) {
    const std::optional<int> start = PositionOf(segment.from), end = PositionOf(segment.to);
    if (!start || !end || (start == end && segment.text.empty())) return;
    story_.pclGetEditeur().vRemplaceTexte(segment.text, *start, *end - *start);
  }

  std::optional<int> PositionOf(Place place) const {
    CElementDocxT* text = field_.result[place.text].InTree();
    const auto start = text ? story_.Paragraphs().PositionOf(*text) : std::nullopt;
    return start ? std::optional(AddPositions(*start, static_cast<int64_t>(place.offset))) : std::nullopt;
  }

  std::u16string_view TextAt(size_t index) const {
    const CElementDocxT* text = field_.result[index].InTree();
    return text ? text->Text() : std::u16string_view();
  }

  Place End() const { return {field_.result.size() - 1, TextAt(field_.result.size() - 1).size()}; }

  IContexteDocument& story_;
  const CChampDocument& field_;
};

// The editor would make tabs, breaks and paragraphs of them, which the next refresh would not see as the result.
bool HasControlCharacter(const ResultPiece& piece) {
  return std::ranges::any_of(piece.text.view(), [](char16_t character) { return character < u' '; });
}

}  // namespace

void SetFieldResult(IContexteDocument& story, const CChampDocument& field, const CPiecesResultat& pieces,
                    bool keep_format) {
  ResultEditor editor(story, field);
  if (keep_format && !field.result.empty() && !pieces.empty() && std::ranges::none_of(pieces, HasControlCharacter)) {
    editor.FusionneResultat(pieces);
  } else {
    editor.RemplaceResultat(pieces);
  }
}

}  // namespace kz
