/*
 * Turns run content or label text into measured line items, and cuts a word that is too wide for
 * its line into pieces. Construit and ConstruitTexte both gather items in one shared list, by way
 * of Cut for text and vAjouteElement for single marks, then hand the list over. Measuring goes
 * through the pass's state, which supplies the surface, the fonts and the pen. Cutting a word
 * works on the pen as it stands at the call, so the pen must be in place first.
 */
#include "wordproc/layout/flow/line_items.h"

#include <cmath>
#include <string>

#include "docx/text/run_content.h"
#include "foundation/text/text_service.h"
#include "wordproc/layout/boxes/paragraph_box.h"
#include "wordproc/layout/flow/layout_state.h"
#include "wordproc/search/word_splitter.h"

namespace kz {
namespace {

// Asks the painter for its best rendering.
constexpr uint8_t kFontQuality = 6;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

// A null format yields a description with nothing but the quality set.
FontDescription DescriptionPourFormat(const IFormatRunDocx* format) {
  FontDescription description{.quality = kFontQuality};
  if (!format) return description;
  description.face = std::u16string(format->vsGetPolice().view().substr(0, FontDescription::kMaxFaceLength));
  description.weight = format->vbGetGras() ? FontDescription::kBoldWeight : FontDescription::kNormalWeight;
  const double divisor = format->vnGetPositionVerticale() == VerticalPosition::kBaseline ? 1 : 2;
  // Points become pixels at 96 per inch, rounded to the nearest and stored negative: 11 points
  // give 14.67, hence -15. Raised or lowered text doubles the divisor, so 12 points give -8
  // instead of -16.
  description.height = -static_cast<int32_t>(std::floor(format->vdGetTaille() * 96 / (72 * divisor) + 0.5));
  description.italic = format->vbGetItalique();
  return description;
}

Ref<IFont> pclPolicePourFormat(CEtatMiseEnPage& state, const IFormatRunDocx* format) {
  return state.FontFor(DescriptionPourFormat(format));
}

std::vector<CLigneTexte> CConstructeurElementsLigne::Construit(IContenuRunDocx& content) {
  items_.clear();
  IFormatRunDocx* format = content.vpiGetFormatRun();
  using enum RunContentKind;
  switch (content.vnGetGenre()) {
    // Empty text makes the last index -1, which Cut turns away, so no item results.
    case kText: Cut(content.Text(), format, 0, static_cast<int>(content.Text().size()) - 1); break;
    case kBreak:
      vAjouteElement(
          content.vnGetTypeSaut() == BreakType::kTextWrapping ? LineItemKind::kLineBreak : LineItemKind::kPageBreak, {},
          format, 0, 0);
      break;
    // A carriage return ends its line, as a text-wrapping break does.
    case kCarriageReturn: vAjouteElement(LineItemKind::kLineBreak, {}, format, 0, 0); break;
    case kNoBreakHyphen: vAjouteElement(LineItemKind::kNonBreakingHyphen, {}, format, 0, 0); break;
    case kTab:
      vAjouteElement(LineItemKind::kTab, {}, format, 0, 0);
      // Relies on the call above having just appended the tab. StopFor later prefers this value to
      // the paragraph's own stops.
      items_.back().positioned_tab = content.PositionedTab();
      break;
    case kSoftHyphen:
      // It takes a position: it has an item, which is as wide as nothing and draws nothing.
      items_.push_back({LineItemKind::kWord, 0, 0, nullptr, pclPolicePourFormat(state_, format)});
      break;
    default: break;
  }
  return std::move(items_);
}

std::vector<CLigneTexte> CConstructeurElementsLigne::ConstruitTexte(std::u16string_view text,
                                                                    const IFormatRunDocx* format) {
  items_.clear();
  Cut(text, format, 0, static_cast<int>(text.size()) - 1);
  return std::move(items_);
}

void CConstructeurElementsLigne::Cut(std::u16string_view text, const IFormatRunDocx* format, int start, int end) {
  if (text.empty() || start > end) return;
  // The splitter reports offsets within the substring; adding `start` turns them back into indices
  // of the whole text, which items carry.
  DecoupeTexte(text.substr(start, end - start + 1), [&](TextPiece piece, int first, int last) {
    const LineItemKind kind = piece == TextPiece::kWord    ? LineItemKind::kWord
                              : piece == TextPiece::kSpace ? LineItemKind::kSpace
                                                           : LineItemKind::kTab;
    vAjouteElement(kind, text, format, start + first, start + last);
  });
}

void CConstructeurElementsLigne::vAjouteElement(LineItemKind kind, std::u16string_view text,
                                                const IFormatRunDocx* format, int start, int end) {
  CLigneTexte item{kind, start, end};
  if (kind == LineItemKind::kTab) {
    // A tab gets no measured text here: its width depends on where it falls, and ResoudTabulation
    // sets it once the text after it is known.
    item.font = state_.pclPoliceCourante();
  } else {
    item.font = FontOf(format);
    // A break stands for no character of the text, and is measured as the empty text.
    std::u16string_view characters;
    if (kind == LineItemKind::kNonBreakingHyphen) {
      characters = u"-";
    } else if (kind != LineItemKind::kLineBreak && kind != LineItemKind::kPageBreak) {
      characters = text.substr(start, end - start + 1);
    }
    // Capitals are measured in upper case, while the item's indices still point into the text as
    // written. `capitals_` is current because FontOf ran just above.
    if (capitals_ && !characters.empty()) {
      item.text = state_.surface->MeasureText(*item.font, MapText(kMapUpperCase, characters), false);
    } else {
      item.text = state_.surface->MeasureText(*item.font, characters, true);
    }
  }
  if (!item.font) item.font = state_.pclPoliceCourante();
  items_.push_back(std::move(item));
}

const Ref<IFont>& CConstructeurElementsLigne::FontOf(const IFormatRunDocx* format) {
  // The test for a missing font matters on first use: `resolved_` starts null, so a null format
  // would otherwise pass for one already resolved.
  if (!font_ || format != resolved_) {
    resolved_ = format;
    font_ = pclPolicePourFormat(state_, format);
    capitals_ = format && format->vbGetMajuscules();
  }
  return font_;
}

// Indices stay relative to the whole content, so SplitWord can resume at `last + 1`.
CLigneTexte CConstructeurElementsLigne::Piece(IContenuRunDocx& content, const Ref<IFont>& font, int first, int last) {
  const std::u16string_view text = content.Text().substr(first, last - first + 1);
  return {LineItemKind::kWord, first, last, state_.surface->MeasureText(*font, text, true), font};
}

std::optional<CLigneTexte> CConstructeurElementsLigne::pclCoupe(IContenuRunDocx& content, int first, int last) {
  const std::u16string_view text = content.Text();
  last = std::min(last, static_cast<int>(text.size()) - 1);
  if (text.empty() || first > last) return std::nullopt;
  const Ref<IFont> font = FontOf(content.vpiGetFormatRun());
  // Only the piece itself is tried at the pen. Items still pending are not counted, which is why
  // SplitWord passes the result through nPlaceElement as well.
  const auto fits = [&](const CLigneTexte& piece) {
    const RealSize size = piece.MeasuredExtent();
    return state_.bTientSansFlottant({state_.pen_x, state_.pen_y, size.width, size.height});
  };

  // Widths grow with the piece, so the longest piece that fits is found by halves.
  std::optional<CLigneTexte> best;
  int low = first;
  int high = last;
  // `best` ends just before `low` once something fits. For indices 0 to 9 the first try ends at 4;
  // if it fits, the next ends at 7, otherwise at 1.
  while (low <= high) {
    int end = low + (high - low) / 2;
    if (end < last && IsHighSurrogate(text[end])) ++end;
    CLigneTexte piece = Piece(content, font, first, end);
    if (fits(piece)) {
      best = std::move(piece);
      low = end + 1;
    } else {
      high = end - 1;
      // Steps back over a whole pair. Without this, a pair at `low` that does not fit would be
      // tried again forever, as `end` is pushed to its second half each time.
      if (end > low && IsHighSurrogate(text[end - 1])) --high;
    }
  }
  return best;
}

CLigneTexte CConstructeurElementsLigne::FirstCharacter(IContenuRunDocx& content, int first, int last) {
  const std::u16string_view text = content.Text();
  const int end = first < last && IsHighSurrogate(text[first]) ? first + 1 : first;
  return Piece(content, FontOf(content.vpiGetFormatRun()), first, end);
}

}  // namespace kz
