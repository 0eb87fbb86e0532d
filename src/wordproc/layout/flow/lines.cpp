#include <algorithm>
#include <ranges>

#include "docx/text/paragraph.h"
#include "docx/text/run_content.h"
#include "wordproc/layout/flow/line_items.h"
#include "wordproc/layout/flow/page_layout.h"
#include "wordproc/layout/flow/tab_stops.h"
#include "wordproc/text/counting.h"

// The lines of a paragraph: placing items, breaking, spacing and aligning lines, and giving tabs their width.
namespace kz {
namespace {

// A retry follows a move of the pen or a new line. Far more than any line needs, so that no input can hold a pass.
constexpr int kMaxRetries = 10000;

bool IsFloating(const CBoite* box) {
  const CBoiteEnLigne* inline_box = pclEnLigne(box);
  return inline_box && inline_box->wrap != WrapMode::kInline;
}

double dMoyenne(double a, double b) { return a == 0.0 ? b : a + (b - a) * 0.5; }

bool HasUnderline(UnderlineStyle style) { return style != UnderlineStyle::kNone && style != UnderlineStyle::kWords; }

void Widen(CBoite& box, double by) {
  box.rectangle.width += by;
  if (CBoitePuce* label = BoxAs<CBoitePuce>(&box); label && label->Text()) label->Text()->rectangle.width += by;
}

}  // namespace

std::vector<CBoite*> CVisiteurMiseEnPage::LineBoxes() const {
  std::vector<CBoite*> boxes;
  for (CBoite* box = state_.first_box; box; box = box->Next()) {
    boxes.push_back(box);
    if (box == state_.last_box) break;
  }
  return boxes;
}

double CVisiteurMiseEnPage::LinesOf(const IFormatParagrapheDocx& format) {
  // No lines at all would stack every line on the one before: such spacing is single.
  const double lines = format.vfGetInterligneMultiple();
  return lines > 0 ? lines : 1.0;
}

void CVisiteurMiseEnPage::InitialiseMetriques(IParagrapheDocx& paragraph) {
  state_.first_line = true;
  state_.tall_picture_on_line = false;
  state_.ClearLine();
  state_.line_height = state_.baseline = 0;
  state_.line_tabs = state_.tabs_before_segment = 0;
  state_.line_start_x = 0;
  const Ref<IFont> font = pclPolicePourFormat(state_, paragraph.vpiGetFormatRun());
  if (font) UseMetricsOf(font.get());
}

void CVisiteurMiseEnPage::UseMetricsOf(const IFont* font) {
  const Ref<Counted> context = state_.surface->MetricsContext();
  const FontMetrics metrics = font ? font->Metrics(context.get()) : FontMetrics();
  state_.line_height = metrics.height + metrics.external_leading;
  state_.font_height = metrics.height;
  state_.baseline = metrics.ascent + metrics.external_leading;
}

void CVisiteurMiseEnPage::ConstruitLignes(IContenuRunDocx& content) {
  const std::vector<CLigneTexte> items = CConstructeurElementsLigne(state_).Construit(content);
  std::vector<CLigneTexte> pending;
  double pending_width = 0;
  int retries = 0;
  for (size_t index = 0; index < items.size();) {
    const CLigneTexte& item = items[index];
    Placement placement = nPlaceElement(item, pending, pending_width);
    if (placement == Placement::kRetry && ++retries > kMaxRetries) {
      pending.push_back(item);
      placement = Placement::kAccepted;
    }
    switch (placement) {
      case Placement::kBreakBefore:
        FermeSegment(content, pending);
        pending_width = 0;
        break;
      case Placement::kLineBreak:
      case Placement::kPageBreak:
        FermeSegment(content, pending);
        pending_width = 0;
        if (placement == Placement::kLineBreak) {
          NouvelleLigne(nullptr, state_.floats.dBordSegment({state_.pen_x, state_.pen_y}));
        } else {
          state_.page_break_pending = true;
        }
        ++index;
        break;
      case Placement::kAccepted:
        pending_width += item.Width();
        ++index;
        break;
      case Placement::kSplit:
        SplitWord(content, item, pending, pending_width);
        ++index;
        break;
      case Placement::kRetry: break;
    }
    if (placement != Placement::kRetry && placement != Placement::kBreakBefore) retries = 0;
  }
  if (!pending.empty()) FermeSegment(content, pending);
}

void CVisiteurMiseEnPage::SplitWord(IContenuRunDocx& content, const CLigneTexte& word,
                                    std::vector<CLigneTexte>& pending, double& pending_width) {
  CConstructeurElementsLigne builder(state_);
  std::optional<CLigneTexte> piece;
  int first = word.first;
  int retries = 0;
  // A piece that begins a line whether it fits or not may pass the line's edge, but not the paper's.
  const auto place_anyway = [&](const CLigneTexte& forced) {
    if (const double room = state_.PaperRight() - forced.Width();
        pending.empty() && !state_.HasLine() && state_.pen_x > room) {
      state_.pen_x = std::max(room, state_.PaperLeft());
    }
    pending.push_back(forced);
  };
  // The line's last tab takes its width from the pieces placed after it before the line closes.
  const auto close_line = [&] {
    ResoudTabulation();
    NouvelleLigne(nullptr, state_.dLimiteDroite());
  };
  while (first <= word.last) {
    // A piece cut for one line is cut again when it does not fit the next, which may be narrower.
    bool carried = piece.has_value();
    if (!piece) piece = builder.pclCoupe(content, first, word.last);
    if (!piece) {
      // No character fits at the pen: the word goes on on a fresh line, or below the float that blocks it, or else
      // one character is placed anyway. None of it is ever dropped.
      if (!pending.empty()) {
        FermeSegment(content, pending);
        pending_width = 0;
        close_line();
        continue;
      }
      if (state_.HasLine()) {
        close_line();
        continue;
      }
      int blocking = -1;
      const SRectangleReel probe{state_.pen_x, state_.pen_y, 1, std::max(state_.line_height, 1.0)};
      if (state_.floats.bPremierEnCollision(probe, blocking)) {
        state_.pen_y = state_.floats.pRectangle(blocking)->bottom();
        state_.pen_x = state_.line_start_x = state_.paragraph_origin.x;
        continue;
      }
      piece = builder.FirstCharacter(content, first, word.last);
      place_anyway(*piece);
    } else {
      const Placement placement = nPlaceElement(*piece, pending, pending_width);
      if (placement == Placement::kBreakBefore) {
        FermeSegment(content, pending);
        pending_width = 0;
        close_line();
        continue;
      }
      if (placement == Placement::kRetry) {
        if (++retries <= kMaxRetries) {
          piece.reset();
          continue;
        }
        pending.push_back(*piece);
      } else if (placement == Placement::kSplit && carried) {
        piece.reset();
        continue;
      } else if (placement != Placement::kAccepted) {
        place_anyway(*piece);
      }
    }
    pending_width += piece->Width();
    first = piece->last + 1;
    piece.reset();
  }
}

CVisiteurMiseEnPage::Placement CVisiteurMiseEnPage::nPlaceElement(const CLigneTexte& item,
                                                                  std::vector<CLigneTexte>& pending,
                                                                  double pending_width) {
  // Nothing but spaces and breaks joins a picture taller than the body on its line: the next line takes the rest.
  if (state_.tall_picture_on_line && item.kind != LineItemKind::kSpace && item.kind != LineItemKind::kLineBreak &&
      item.kind != LineItemKind::kPageBreak) {
    if (!pending.empty()) return Placement::kBreakBefore;
    ResoudTabulation();
    NouvelleLigne(nullptr, state_.floats.dBordSegment({state_.pen_x, state_.pen_y}));
    return Placement::kRetry;
  }
  switch (item.kind) {
    case LineItemKind::kLineBreak:
    case LineItemKind::kPageBreak:
      ResoudTabulation();
      pending.push_back(item);
      return item.kind == LineItemKind::kLineBreak ? Placement::kLineBreak : Placement::kPageBreak;
    case LineItemKind::kTab:
      // Each tab begins a box of its own, so that it is resolved once the text after it is in place.
      if (!pending.empty()) return Placement::kBreakBefore;
      if (state_.line_tabs > 0) ResoudTabulation();
      ++state_.line_tabs;
      pending.push_back(item);
      return Placement::kAccepted;
    default: break;
  }

  const bool space = item.kind == LineItemKind::kSpace;
  const double width = pending_width + (space ? 0 : item.Width());
  const double tab_shift = state_.line_tabs > 0 ? TabShift(pending, width) : 0;
  const SRectangleReel area{state_.pen_x + tab_shift, state_.pen_y, width,
                            item.text ? item.MeasuredExtent().height : 1.0};
  const double limit = state_.dLimiteDroite();
  if (state_.bTientSansFlottant(area) || (space && area.right() > limit)) {
    // Spaces at the end of a line hang past its edge.
    pending.push_back(item);
    return Placement::kAccepted;
  }
  if (!pending.empty()) return Placement::kBreakBefore;

  RealPoint edge;
  RealPoint place;
  if (state_.floats.bChercheEspace(area, edge, place)) {
    ResoudTabulation();
    if (place.y > state_.pen_y && state_.HasLine()) {
      // The room lies below a float: the line ends here, and the next one looks again.
      NouvelleLigne(nullptr, edge.x);
      return Placement::kRetry;
    }
    AligneLigne(edge.x);
    if (CBoiteParagraphe* last = state_.LastParagraphBox()) last->ends_line = true;
    state_.tabs_before_segment = state_.line_tabs;
    state_.pen_x = state_.line_start_x = place.x;
    state_.pen_y = place.y;
    return Placement::kRetry;
  }
  if (state_.HasLine()) {
    ResoudTabulation();
    if (bCoupeLigne(edge.x)) {
      // What the break carried may already reach past the page, and be broken again before any of it is closed.
      ControleFinPage();
      return Placement::kRetry;
    }
  }
  return Placement::kSplit;
}

void CVisiteurMiseEnPage::FermeSegment(IContenuRunDocx& content, std::vector<CLigneTexte>& pending) {
  CBoiteParagraphe& box = vpclGetZone().pclAjouteParagraphe();
  SMetriquesSegment metrics;
  RemplitSegment(box, content.vpiGetFormatRun(), std::move(pending), metrics);
  pending.clear();
  if (!state_.first_box) state_.first_box = &box;
  state_.last_box = &box;
  state_.pen_x += metrics.width;
  state_.run_count = AddPositions(state_.run_count, metrics.characters);
  ControleFinPage();
}

void CVisiteurMiseEnPage::RemplitSegment(CBoiteParagraphe& box, const IFormatRunDocx* format,
                                         std::vector<CLigneTexte> items, SMetriquesSegment& metrics) {
  box.source = format;
  box.items = std::move(items);
  box.rectangle.x = state_.pen_x;
  box.rectangle.y = state_.pen_y;
  box.paragraph_start = state_.paragraph_start;
  box.offset = state_.paragraph_count;
  if (format) {
    box.text_color = format->vnGetCouleur();
    box.underline_color = format->vnGetCouleurSoulignement();
    box.highlight_color = format->vnGetSurlignage();
    if (const IOmbrageDocx* shading = format->vpiGetOmbrage()) box.DefinitTrame(shading);
    box.underline = format->vnGetSoulignement();
    box.vertical_position = format->vnGetPositionVerticale();
    if (format->vbGetBarre() && !box.items.empty() && box.items.front().font) {
      box.strike_offset = box.items.front().font->Metrics(nullptr).descent;
    }
  }
  metrics = MesureSegment(box);
  box.underline_position = metrics.underline_position;
  box.underline_thickness = metrics.underline_thickness;

  // Underlined runs that follow each other share one line.
  CBoiteParagraphe* previous = state_.LastParagraphBox();
  if (HasUnderline(box.underline) && previous && previous != &box && previous->underline == box.underline) {
    const double position = dMoyenne(previous->underline_position, metrics.underline_position);
    const double thickness = dMoyenne(previous->underline_thickness, metrics.underline_thickness);
    for (CBoiteParagraphe* merged = previous; merged && merged->underline == box.underline;
         merged = pclEnParagraphe(merged->Previous())) {
      merged->underline_position = position;
      merged->underline_thickness = thickness;
    }
    box.underline_position = position;
    box.underline_thickness = thickness;
  }

  if (metrics.height > state_.line_height) {
    const double previous_baseline = state_.baseline;
    state_.line_height = metrics.height;
    state_.baseline = metrics.ascent;
    state_.font_height = metrics.font_height;
    AjusteLigne(metrics.ascent - previous_baseline);
  }
  box.rectangle = {state_.pen_x, state_.pen_y, metrics.width, state_.line_height};
  box.baseline = state_.baseline;
}

SMetriquesSegment CVisiteurMiseEnPage::MesureSegment(const CBoite& box) const {
  SMetriquesSegment metrics;
  const CBoiteParagraphe* paragraph_box = pclEnParagraphe(&box);
  const bool underlined = paragraph_box && paragraph_box->underline != UnderlineStyle::kNone;
  double position = 0;
  double thickness = 0;
  const IFont* last_font = nullptr;
  const Ref<Counted> context;
  for (const CLigneTexte& item : const_cast<CBoite&>(box).Items()) {
    if (item.text) {
      metrics.width += item.Width();
      const IFont* font = &item.text->Font();
      if (font != last_font) {
        last_font = font;
        const FontMetrics font_metrics = font->Metrics(context.get());
        metrics.height = std::max(metrics.height, font_metrics.height + font_metrics.external_leading);
        metrics.font_height = font_metrics.height;
        metrics.ascent = font_metrics.ascent + font_metrics.external_leading;
        if (underlined) {
          position = dMoyenne(position, font_metrics.descent);
          thickness = std::max(dMoyenne(thickness, metrics.font_height / 24.0), 1.0);
        }
      }
    } else {
      // A tab's width is all gap.
      metrics.width += item.extra_width;
    }
    metrics.characters = AddPositions(metrics.characters, LongueurElementLigne(item));
    metrics.tabs += item.kind == LineItemKind::kTab;
  }
  if (underlined) {
    metrics.underline_position = std::max(position, 2.0);
    metrics.underline_thickness = std::max(thickness, 1.0);
  }
  if (const CBoitePuce* label = BoxAs<CBoitePuce>(&box); label && label->PicturesHeight() > metrics.height) {
    metrics.height = metrics.ascent = label->PicturesHeight();
  }
  return metrics;
}

void CVisiteurMiseEnPage::NouvelleLigne(CBoite* first, double edge) {
  AligneLigne(edge);
  if (CBoiteParagraphe* last = state_.LastParagraphBox()) last->ends_line = true;
  const double font_height = state_.font_height;
  state_.line_start_x = state_.paragraph_origin.x;
  const IFormatParagrapheDocx* format = state_.paragraph ? state_.paragraph->vpiGetFormatParagraphe() : nullptr;
  state_.pen_x = format ? state_.LineStart(MicrometreVersPixel(format->vnGetRetraitGauche())) : 0;

  state_.pen_y += state_.line_height;
  ++state_.lines_on_page;
  if (format) {
    const double line = MicrometreVersPixel(format->vnGetInterligne());
    switch (format->vnGetRegleInterligne()) {
      case LineRule::kAuto: state_.pen_y += LinesOf(*format) * font_height - font_height; break;
      case LineRule::kExact: state_.pen_y += line - font_height; break;
      case LineRule::kAtLeast:
        if (line > font_height) state_.pen_y += line - font_height;
        break;
    }
  }
  if (const CBoiteParagraphe* last = state_.LastParagraphBox();
      last && !last->items.empty() && last->items.back().kind == LineItemKind::kSectionMark) {
    state_.section_mark_ended = true;
  }
  state_.first_line = false;
  state_.tall_picture_on_line = false;

  state_.first_box = first;
  state_.last_box = nullptr;
  for (CBoite* box = first; box; box = box->Next()) state_.last_box = box;

  // The carried boxes go to the pen, one after the other. Floating pictures stay where they were placed.
  double height = 0;
  double baseline = 0;
  double fonts = 0;
  int tabs = 0;
  bool measured = false;
  for (CBoite* box : LineBoxes()) {
    if (IsFloating(box)) continue;
    box->rectangle.x = state_.pen_x;
    box->rectangle.y = state_.pen_y;
    if (CBoiteParagraphe* paragraph_box = pclEnParagraphe(box)) {
      // A carried tab keeps the gap it took on the line before, which may begin further left than this one: it ends
      // at this line's edge at most, and where no room is left it takes none. Only the line's last tab is resolved
      // again.
      const double limit = state_.dLimiteDroite();
      double x = state_.pen_x;
      for (CLigneTexte& item : paragraph_box->items) {
        if (item.kind == LineItemKind::kTab && x >= limit) {
          item.extra_width = 0;
          item.text = nullptr;
        } else if (item.kind == LineItemKind::kTab && x + item.Width() > limit) {
          item.extra_width -= x + item.Width() - limit;
        }
        x += item.Width();
      }
    }
    if (pclEnParagraphe(box) || BoxAs<CBoitePuce>(box)) {
      const SMetriquesSegment metrics = MesureSegment(*box);
      if (pclEnParagraphe(box)) box->rectangle.width = metrics.width;
      if (!measured || metrics.height > height) {
        height = metrics.height;
        baseline = metrics.ascent;
        fonts = metrics.font_height;
        measured = true;
      }
      tabs += metrics.tabs;
    }
    state_.pen_x += box->rectangle.width;
  }
  // A line that carries no measured text, as a tab alone, is as high as the current font, not of no height.
  if (first && height > 0) {
    state_.line_height = height;
    state_.baseline = baseline;
    state_.font_height = fonts;
  } else {
    const Ref<IFont> font = state_.pclPoliceCourante();
    UseMetricsOf(font.get());
  }
  state_.line_tabs = first ? tabs : 0;
  state_.tabs_before_segment = 0;
  // A carried picture may be the tallest thing on the line.
  for (CBoite* box : LineBoxes()) {
    if (const CBoiteEnLigne* picture = pclEnLigne(box); picture && !IsFloating(box)) {
      if (picture->rectangle.height > state_.line_height)
        state_.line_height = state_.baseline = picture->rectangle.height;
    }
  }
  AjusteLigne(0);
  for (CBoite* box : LineBoxes()) {
    if (pclEnLigne(box) && !IsFloating(box)) {
      box->rectangle.y = state_.pen_y + std::max(0.0, state_.baseline - box->rectangle.height);
    }
  }
}

void CVisiteurMiseEnPage::AjusteLigne(double delta) {
  for (CBoite* box : LineBoxes()) {
    if (CBoiteEnLigne* picture = pclEnLigne(box)) {
      if (picture->wrap == WrapMode::kInline) picture->rectangle.y += delta;
    } else if (CBoiteParagraphe* paragraph_box = pclEnParagraphe(box)) {
      paragraph_box->rectangle.height = state_.line_height;
      paragraph_box->baseline = state_.baseline;
    } else {
      box->rectangle.height = state_.line_height;
      if (CBoitePuce* label = BoxAs<CBoitePuce>(box); label && label->Text()) {
        label->Text()->rectangle.height = state_.line_height;
        label->Text()->baseline = state_.baseline;
      }
    }
  }
}

bool CVisiteurMiseEnPage::TextPassesLimit(double limit) const {
  std::vector<CBoite*> boxes = LineBoxes();
  std::erase_if(boxes, IsFloating);
  for (CBoite* box : std::views::reverse(boxes)) {
    // A picture or a label cannot be broken: what follows it would go on alone.
    const CBoiteParagraphe* paragraph_box = pclEnParagraphe(box);
    if (!paragraph_box) return false;
    double right = box->rectangle.right();
    for (const CLigneTexte& item : std::views::reverse(paragraph_box->items)) {
      if (item.kind != LineItemKind::kSpace && !item.IsMark()) return right > limit;
      right -= item.Width();
    }
  }
  return false;
}

bool CVisiteurMiseEnPage::bCoupeLigne(double limit) {
  if (!state_.HasLine()) return false;
  const std::vector<CBoite*> boxes = LineBoxes();
  const auto first_paragraph = std::ranges::find_if(boxes, [](CBoite* box) { return pclEnParagraphe(box); });
  if (first_paragraph == boxes.end()) return false;
  const CBoiteParagraphe& head = *pclEnParagraphe(*first_paragraph);
  const int line_first = AddPositions(head.offset, head.items.empty() ? 0 : head.items.front().first);
  int walk = AddPositions(state_.paragraph_count, state_.run_count);

  int number = static_cast<int>(boxes.size()) - 1;
  while (number >= 0 && !(boxes[number]->rectangle.x < limit)) --number;
  if (number < 0) return false;

  // Splits the line after an item of a box, or after the whole box for -1.
  const auto split = [&](CBoite& box, int item) {
    CBoite* const old_next = box.Next();
    CBoite* next = item >= 0 ? vpclGetZone().pclCoupeParagraphe(box, item) : old_next;
    // Nothing of the line follows its last box unless that was cut.
    if (&box == state_.last_box && next == old_next) next = nullptr;
    state_.last_box = &box;
    NouvelleLigne(next, limit);
    return true;
  };

  // A word that the next line has no room for, where its indents make it narrower than this one, stays on this line:
  // the break would carry it past the next line's edge, where nothing could break it again.
  const IFormatParagrapheDocx* format = state_.paragraph ? state_.paragraph->vpiGetFormatParagraphe() : nullptr;
  const double next_room =
      state_.dLimiteDroite() - (format ? state_.LineStart(MicrometreVersPixel(format->vnGetRetraitGauche())) : 0);
  double following_word = 0;

  for (; number >= 0; --number) {
    CBoite& box = *boxes[number];
    if (IsFloating(&box)) continue;
    CBoiteParagraphe* paragraph_box = pclEnParagraphe(&box);
    if (!paragraph_box) {
      if (following_word > next_room) return false;
      return split(box, -1);
    }
    double right = box.rectangle.right();
    bool before_limit = false;
    for (int item = paragraph_box->nGetNombreElements() - 1; item >= 0; --item) {
      const CLigneTexte& current = paragraph_box->items[item];
      const double left = right - current.Width();
      if (left < limit) before_limit = true;
      if (current.kind == LineItemKind::kTab && before_limit) {
        if (following_word > next_room) return false;
        if (item > 0) return split(box, item - 1);
        // A tab that begins the line stays on it, alone: what follows it goes on to the next line.
        if (std::all_of(boxes.begin(), boxes.begin() + number, IsFloating)) return split(box, 0);
        return split(*boxes[number - 1], -1);
      }
      if (current.kind == LineItemKind::kSpace && before_limit) {
        if (following_word > next_room) return false;
        return split(box, item);
      }
      following_word = current.kind == LineItemKind::kWord ? current.Width() : 0;
      walk -= LongueurElementLigne(current);
      if (walk <= line_first) return false;
      right = left;
    }
  }
  return false;
}

void CVisiteurMiseEnPage::AligneLigne(double edge) {
  const IFormatParagrapheDocx* format = state_.paragraph ? state_.paragraph->vpiGetFormatParagraphe() : nullptr;
  if (!format || !state_.HasLine()) return;
  const ParagraphAlignment alignment = format->vnGetAlignement();
  if (alignment == ParagraphAlignment::kLeft) return;

  std::vector<CBoite*> boxes = LineBoxes();
  std::erase_if(boxes, IsFloating);
  if (boxes.empty()) return;

  // The line ends where its last text or tab does: a tab that ends a line, and its leader, are aligned with the text
  // before it. A mark that a float moved aside, or below it, is no end of the line.
  const double untrimmed = boxes.back()->rectangle.right();
  double end = untrimmed;
  bool word_seen = false;
  for (auto box = boxes.rbegin(); box != boxes.rend() && !word_seen; ++box) {
    if (!pclEnParagraphe(*box)) {
      word_seen = true;
      end = (*box)->rectangle.right();
      break;
    }
    double right = (*box)->rectangle.right();
    const std::span<CLigneTexte> items = (*box)->Items();
    for (auto& item : std::views::reverse(items)) {
      if (item.kind == LineItemKind::kWord || item.kind == LineItemKind::kTab) {
        word_seen = true;
        end = right;
        break;
      }
      end -= item.MeasuredExtent().width;
      right -= item.MeasuredExtent().width;
    }
  }
  if (!word_seen && alignment != ParagraphAlignment::kRight) end = untrimmed;
  // A line that reaches past its edge, as where a float came to lie over text already placed, stays where it begins.
  const double slack = std::max(0.0, edge - end);

  if (alignment == ParagraphAlignment::kRight || alignment == ParagraphAlignment::kCenter) {
    const double shift = alignment == ParagraphAlignment::kRight ? slack : slack * 0.5;
    for (CBoite* box : std::views::reverse(boxes)) {
      if (box->rectangle.right() < state_.line_start_x) break;
      box->rectangle.x += shift;
    }
    return;
  }
  if (alignment != ParagraphAlignment::kJustified) return;

  int spaces = 0;
  bool seen = false;
  bool tab_passed = false;
  int earliest = -1;
  int last_stretched = -1;
  for (int number = static_cast<int>(boxes.size()) - 1; number >= 0 && !tab_passed; --number) {
    CBoite* box = boxes[number];
    if (box->rectangle.right() < state_.line_start_x) break;
    const std::span<CLigneTexte> items = box->Items();
    for (auto& item : std::views::reverse(items)) {
      // What comes after a tab stays where its stop put it: only the spaces after the line's last tab are stretched.
      if (item.kind == LineItemKind::kTab && seen) {
        tab_passed = true;
        break;
      }
      switch (item.kind) {
        case LineItemKind::kWord: seen = true; [[fallthrough]];
        case LineItemKind::kLineBreak:
          earliest = number;
          if (last_stretched < 0) last_stretched = number;
          break;
        case LineItemKind::kSpace:
          // A space before the line's first word counts, and so is given its share, even in a box of its own. A
          // list label keeps its spaces as they are.
          if (seen && pclEnParagraphe(box)) {
            ++spaces;
            earliest = number;
          }
          break;
        // The last line of a paragraph is never stretched, whichever mark ends it.
        case LineItemKind::kParagraphMark:
        case LineItemKind::kSectionMark: return;
        default: break;
      }
    }
  }
  if (spaces == 0 || earliest < 0) return;
  const double gap = slack / spaces;
  int given = 0;
  double shift = 0;
  for (int number = earliest; number <= last_stretched; ++number) {
    CBoite* box = boxes[number];
    box->rectangle.x += shift;
    CBoiteParagraphe* paragraph_box = pclEnParagraphe(box);
    if (!paragraph_box) continue;
    for (CLigneTexte& item : paragraph_box->items) {
      if (item.kind != LineItemKind::kSpace || given == spaces) continue;
      item.extra_width = gap;
      ++given;
      paragraph_box->rectangle.width += gap;
      shift += gap;
    }
  }
  // What follows the last word, such as trailing spaces or a tab, moves along with it.
  for (size_t number = last_stretched + 1; number < boxes.size(); ++number) boxes[number]->rectangle.x += shift;
}

// Tabs.

STabulation CVisiteurMiseEnPage::PositionedStop(const SPositionTabulation& tab, const IFormatParagrapheDocx* format) {
  double left = 0;
  double right = state_.page ? state_.page->dGetLargeurCorps() : 0;
  if (tab.from_indents && format) {
    left = MicrometreVersPixel(format->vnGetRetraitGauche());
    right = state_.dLimiteDroite();
  }
  const int32_t kind = static_cast<int32_t>(tab.alignment);
  const double position = tab.alignment == TabKind::kCenter  ? (left + right) * 0.5
                          : tab.alignment == TabKind::kRight ? right
                                                             : left;
  return {position, kind, static_cast<int32_t>(tab.leader)};
}

CBoite* CVisiteurMiseEnPage::pclChercheTabulationLigne(int rank, int& index) const {
  int count = 0;
  for (CBoite* box : LineBoxes()) {
    const std::span<CLigneTexte> items = box->Items();
    for (int number = 0; number < static_cast<int>(items.size()); ++number) {
      if (items[number].kind != LineItemKind::kTab) continue;
      if (count++ == rank) {
        index = number;
        return box;
      }
    }
  }
  index = -1;
  return nullptr;
}

std::optional<CVisiteurMiseEnPage::TabPlace> CVisiteurMiseEnPage::LastTab() {
  const int rank = state_.line_tabs - 1;
  if (rank < state_.tabs_before_segment) return std::nullopt;
  int index = -1;
  CBoite* box = pclChercheTabulationLigne(rank, index);
  if (!box) return std::nullopt;
  TabPlace place{box, index};
  const std::span<CLigneTexte> items = box->Items();
  const CLigneTexte& tab = items[index];

  // A label's text, and so its separator, comes after its pictures.
  place.x = box->rectangle.x;
  if (const CBoitePuce* label = BoxAs<CBoitePuce>(box)) place.x += label->PicturesWidth();
  for (int number = 0; number < index; ++number) place.x += items[number].Width();
  place.stop = StopFor(tab, rank, place.x);

  // Only a left stop leaves the text after it where it falls; any other keeps it within the line.
  if (place.stop.kind == 1) return place;
  const std::vector<CBoite*> line = LineBoxes();
  const auto following = std::ranges::find(line, box) + 1;
  for (int number = index + 1; number < static_cast<int>(items.size()); ++number) place.after += items[number].Width();
  for (auto other = following; other != line.end(); ++other) {
    if (!IsFloating(*other)) place.after += (*other)->rectangle.width;
  }
  // What ends the line takes no room at the stop, whether it lies in the tab's box or in a box after it.
  for (auto other = line.rbegin(); other != line.rend(); ++other) {
    CBoiteParagraphe* paragraph_box = pclEnParagraphe(*other);
    if (!paragraph_box) break;
    const bool tab_box = *other == box;
    const std::span<CLigneTexte> trailing_items =
        tab_box ? items.subspan(index + 1) : std::span<CLigneTexte>(paragraph_box->items);
    bool stopped = false;
    for (const CLigneTexte& item : std::views::reverse(trailing_items)) {
      const bool trailing = item.kind == LineItemKind::kSpace || item.kind == LineItemKind::kParagraphMark ||
                            item.kind == LineItemKind::kLineBreak || item.kind == LineItemKind::kPageBreak ||
                            item.kind == LineItemKind::kSectionMark;
      if (!trailing) {
        stopped = true;
        break;
      }
      place.trailing += item.Width();
    }
    if (stopped || tab_box) break;
  }
  return place;
}

double CVisiteurMiseEnPage::TabGap(const TabPlace& place, double after) {
  const double shift = place.stop.kind == 2 ? after * 0.5 : place.stop.kind == 3 ? after : 0;
  const double limit = state_.dLimiteDroite();
  double gap = std::max(0.0, std::min(place.stop.position, limit) - shift - place.x);
  // What follows the tab is taken back to end at the edge, but never back over what comes before the tab.
  if (place.x + gap + after > limit) gap = std::max(0.0, limit - place.x - after);
  return gap;
}

STabulation CVisiteurMiseEnPage::StopFor(const CLigneTexte& tab, int rank, double x) {
  const IFormatParagrapheDocx* format = state_.paragraph ? state_.paragraph->vpiGetFormatParagraphe() : nullptr;
  if (tab.positioned_tab) return PositionedStop(*tab.positioned_tab, format);
  STabulation stop = CTabulations(state_.model, format).ChercheArret(rank, x);
  if (rank == 0 && state_.paragraph && bEstNumerote(*state_.paragraph)) stop.kind = 1;
  return stop;
}

double CVisiteurMiseEnPage::TabShift(const std::vector<CLigneTexte>& pending, double more) {
  // A tab not yet closed into a box begins the pending items, at the pen, and has no width yet.
  if (!pending.empty() && pending.front().kind == LineItemKind::kTab) {
    const TabPlace place{nullptr, 0, state_.pen_x, StopFor(pending.front(), state_.line_tabs - 1, state_.pen_x)};
    return std::max(0.0, TabGap(place, place.stop.kind == 1 ? 0 : more));
  }
  const std::optional<TabPlace> place = LastTab();
  if (!place) return 0;
  // A left stop keeps its place whatever follows it; any other gives room up to the edge.
  const double gap = std::max(0.0, TabGap(*place, place->stop.kind == 1 ? 0 : place->after + more));
  return gap - place->box->Items()[place->index].Width();
}

void CVisiteurMiseEnPage::ResoudTabulation() {
  const std::optional<TabPlace> place = LastTab();
  if (!place) return;
  CBoite* const box = place->box;
  CLigneTexte& tab = box->Items()[place->index];
  const std::vector<CBoite*> line = LineBoxes();
  const auto following = std::ranges::find(line, box) + 1;

  const auto shift_following = [&](double by) {
    Widen(*box, by);
    for (auto other = following; other != line.end(); ++other) {
      if (!IsFloating(*other)) (*other)->rectangle.x += by;
    }
    state_.pen_x += by;
  };
  // A tab resolved again gives its earlier gap back first, and its leader, which may have filled no gap.
  if (const double earlier = tab.Width(); earlier != 0) shift_following(-earlier);
  tab.extra_width = 0;
  tab.text = nullptr;

  const double gap = TabGap(*place, place->after - place->trailing);
  double leader_width = 0;
  if (const std::u16string_view leader = pszCaractereRemplissage(place->stop.leader);
      !leader.empty() && place->stop.leader != 0) {
    if (const Ref<IFont> font = pclPolicePourFormat(state_, box->pGetSource())) {
      tab.text = state_.surface->MeasureText(*font, leader, true);
      leader_width = tab.text->Extent().width;
    }
  }
  tab.extra_width = gap - leader_width;
  shift_following(gap);
}

}  // namespace kz
