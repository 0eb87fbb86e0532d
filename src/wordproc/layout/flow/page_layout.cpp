#include "wordproc/layout/flow/page_layout.h"

#include <algorithm>
#include <utility>

#include "docx/codecs/one_value.h"
#include "docx/document/document.h"
#include "docx/sections/section_geometry.h"
#include "docx/text/paragraph.h"
#include "wordproc/context/document_context.h"
#include "wordproc/layout/flow/line_items.h"
#include "wordproc/layout/flow/tab_stops.h"
#include "wordproc/text/counting.h"

namespace kz {
namespace {

// Each break carries at least one item to a line of its own; far more than a paragraph's last line holds.
constexpr int kMaxBreaks = 10000;

double Pixels(int32_t micrometres) { return MicrometreVersPixel(micrometres); }

// A border that draws a line; null for one that is absent or draws nothing.
const IBordureDocx* Shown(const IBordureDocx* border) {
  return border && !bSansBordure(border->vnGetStyle()) ? border : nullptr;
}

double Thickness(const IBordureDocx& border) { return Pixels(border.vnGetLargeur() + border.vnGetEspace()); }

bool IsFloatingPicture(const CBoite* box) {
  const CBoiteEnLigne* picture = pclEnLigne(box);
  return picture && picture->wrap != WrapMode::kInline;
}

}  // namespace

CVisiteurMiseEnPage::CVisiteurMiseEnPage(IContexteDocument& document, ILayoutPassOwner& owner, IDrawingSurface& surface,
                                         PageFieldHook refresh_fields, const RealRectangle& previous_extent, Role role)
    : document_(document),
      owner_(owner),
      surface_(&surface),
      refresh_fields_(refresh_fields),
      previous_extent_(previous_extent),
      role_(role) {
  state_.surface = &surface;
}

CBoiteZone& CVisiteurMiseEnPage::vpclGetZone() const {
  switch (role_) {
    case Role::kHeader: return state_.page->header;
    case Role::kFooter: return state_.page->footer;
    default: return state_.page->body;
  }
}

WalkStep CVisiteurMiseEnPage::nDebutDocument(CDocumentDocx& model) {
  state_.model = &model;
  return WalkStep::kEnter;
}

WalkStep CVisiteurMiseEnPage::nFinDocument(CDocumentDocx&, bool) {
  if (CBoitePage* page = state_.page) {
    state_.extent_width += page->rectangle.width;
    state_.extent_height += page->rectangle.height;
    SetPageStart(*page);
  }
  if (state_.extent_height != previous_extent_.height || state_.extent_width != previous_extent_.width) {
    document_.pclGetObservateurs().display.Notifie();
  }
  return WalkStep::kStop;
}

// Sections and pages.

WalkStep CVisiteurMiseEnPage::nSection(IGeometrieSectionDocx& section) {
  state_.section = &section;
  if (!IsBody()) return WalkStep::kNext;
  if (!state_.page) {
    CBoitePage* page = owner_.pclNouvellePage(section, true);
    if (!page) {
      return WalkStep::kStop;
    }
    DefinitPage(*page);
    PasseEnteteEtPied();
    return WalkStep::kNext;
  }

  const bool continuous = section.vnGetTypeSaut() == SectionBreak::kContinuous;
  // A section that holds no paragraph of its own ends on the mark of the section before it.
  if (state_.HasLine() && !state_.section_mark_in_paragraph) {
    // Like the paragraph's mark, the section's comes after a floating picture placed since the line's last box.
    CBoiteParagraphe* box = vpclGetZone().Last() == state_.last_box ? state_.LastParagraphBox() : nullptr;
    if (!box) {
      box = &vpclGetZone().pclAjouteParagraphe();
      box->paragraph_start = state_.paragraph_start;
      box->offset = state_.paragraph_count;
      box->rectangle = {state_.pen_x, state_.pen_y, 0, state_.line_height};
      box->baseline = state_.baseline;
      state_.last_box = box;
    }
    box->AjouteMarqueSection(state_.pclPoliceCourante());
    ++state_.paragraph_count;
    state_.section_mark_in_paragraph = true;
  }
  if (state_.HasLine() && !continuous) {
    ResoudTabulation();
    NouvelleLigne(nullptr, state_.dLimiteDroite());
  }
  // Even and odd page breaks start one page, like any other.
  if (!continuous) NouvellePage(true);
  return WalkStep::kNext;
}

void CVisiteurMiseEnPage::DefinitPage(CBoitePage& page) {
  state_.page = &page;
  state_.zone = &page.body;
  state_.lines_on_page = 0;
}

void CVisiteurMiseEnPage::SetPageStart(CBoitePage& page) const {
  for (const CBoite* box = page.body.First(); box; box = box->Next()) {
    if (const std::optional<TextSpan> positions = box->Positions(); positions && positions->start >= 0) {
      page.SetDebut(positions->start);
      return;
    }
  }
  page.SetDebut(AddPositions(state_.paragraph_start, int64_t{state_.paragraph_count} + state_.run_count));
}

void CVisiteurMiseEnPage::NouvellePage(bool first_of_section) {
  // Only the body starts pages: a header that asks for one, or does not fit, stays on its page.
  if (!IsBody() || !state_.page) return;
  CBoitePage& old_page = *state_.page;
  CBoitePage* page = owner_.pclNouvellePage(*state_.section, first_of_section);
  if (!page) return;

  CBoite* const carried_first = state_.first_box;
  CBoite* const carried_last = state_.last_box;
  state_.ClearLine();
  state_.extent_width += old_page.rectangle.width;
  state_.extent_height += old_page.rectangle.height;

  // The frame of a paragraph that has ended stays whole on its page, and the next paragraph's does not join it there.
  if (!state_.paragraph_open) state_.frame = nullptr;
  if (state_.frame && state_.paragraph) {
    // The frame ends where the text that stays on the page does: the line under construction goes on.
    double after = 0;
    SRectangleReel area;
    const double line_height = std::exchange(state_.line_height, 0.0);
    CalculeCadre(*state_.paragraph, after, area, true);
    state_.line_height = line_height;
    CBoiteCadre* copy = page->body.pclAjouteCopieCadre(state_.frame);
    copy->carried_over = true;
    copy->rectangle = {};
    DefinitCadre(copy);
  }

  DefinitPage(*page);
  state_.pen_y = 0;
  state_.floats.Vide();
  PasseEnteteEtPied();

  if (carried_first) {
    old_page.body.DeplaceBoites(page->body, carried_first, carried_last);
    state_.first_box = carried_first;
    state_.last_box = carried_last;
    for (CBoite* box : LineBoxes()) box->rectangle.y = state_.pen_y;
  }
  SetPageStart(old_page);
}

namespace {

// The header or footer that a page asks its section for: the first of the section, an even page number, any other. The
// first page of a section that asks for no title page is an even or odd page like the others.
PageKind KindOfPage(const CBoitePage& page, IGeometrieSectionDocx& section) {
  constexpr ChildValue kTitlePage{"titlePg", kOnOffVal};
  if (page.IsFirstOfSection() && kTitlePage.Get(&section.Element())) return PageKind::kFirst;
  return page.Index() % 2 == 1 ? PageKind::kEven : PageKind::kOther;
}

}  // namespace

void CVisiteurMiseEnPage::PasseEnteteEtPied() {
  PasseEntete();
  PassePied();
}

void CVisiteurMiseEnPage::PasseEntete() {
  CBoitePage& page = *state_.page;
  IReferenceEnTetePiedDocx* part = state_.section->vpiGetEntete(KindOfPage(page, *state_.section));
  if (!part) {
    page.body.rectangle.x = 0;
    page.body.rectangle.y = page.header_extent;
    return;
  }
  const double height = std::max(page.header_extent, PassePartie(*part, Role::kHeader));
  page.header.rectangle.width = page.dGetLargeurCorps();
  page.header.rectangle.height = height;
  page.body.rectangle.x = 0;
  // Under a negative top margin the body keeps its place, over the header where that is taller. A header taller than
  // the page pushes the body down only as far as the body's bottom, which keeps its lines on the paper.
  if (!page.HasFixedTop()) {
    page.header_extent =
        std::max(page.header_extent, std::min(height, page.dGetHauteurEntreDistances() - page.footer_extent));
  }
  page.body.rectangle.y = page.header_extent;
}

void CVisiteurMiseEnPage::PassePied() {
  CBoitePage& page = *state_.page;
  IReferenceEnTetePiedDocx* part = state_.section->vpiGetPied(KindOfPage(page, *state_.section));
  if (!part) return;
  PassePartie(*part, Role::kFooter);
  const SRectangleReel footer = page.footer.rectangle;
  const double room = page.dGetHauteurEntreDistances() - footer.height;
  page.footer.rectangle = {footer.x, footer.y + room, page.dGetLargeurCorps(), footer.height};
  // What was placed against the page stays where it was on the page.
  for (CBoite* box = page.footer.First(); box; box = box->Next()) {
    const CBoiteImage* picture = BoxAs<CBoiteImage>(box);
    if (picture && IsFloatingPicture(box) && picture->Placement() &&
        picture->Placement()->nGetOrigineVerticale() == VerticalOrigin::kPage) {
      box->rectangle.y -= room;
    }
  }
  if (page.HasFixedBottom()) {
    page.body.rectangle.height = page.dGetHauteurEntreDistances() - page.footer_extent - page.body.rectangle.y;
    return;
  }
  page.body.rectangle.height = room - page.body.rectangle.y;
  page.footer_extent = std::max(page.footer_extent, footer.height);
}

void CVisiteurMiseEnPage::ActualiseChampsPartie(IReferenceEnTetePiedDocx& part) {
  if (refresh_fields_ && (refresh_fields_(document_, part, state_.page->Index() + 1) & kPageCountFieldBit)) {
    shows_page_count_ = true;
  }
}

double CVisiteurMiseEnPage::PassePartie(IReferenceEnTetePiedDocx& part, Role role) {
  ActualiseChampsPartie(part);
  CVisiteurMiseEnPage visitor(document_, owner_, *surface_, nullptr, previous_extent_, role);
  visitor.state_.section = state_.section;
  visitor.state_.page = state_.page;
  visitor.state_.zone = &visitor.vpclGetZone();
  visitor.state_.model = state_.model;
  visitor.VisiteEnTetePied(part);
  // The zone reaches the far corner of its last box, floating pictures aside. One that shows nothing takes no room: it
  // would otherwise keep the whole height that a new page gives it, and leave the body none.
  CBoiteZone& zone = visitor.vpclGetZone();
  const CBoite* last = zone.Last();
  while (last && IsFloatingPicture(last)) last = last->Previous();
  zone.rectangle.width = last ? last->rectangle.right() : 0;
  zone.rectangle.height = last ? last->rectangle.bottom() : 0;
  return visitor.state_.pen_y;
}

void CVisiteurMiseEnPage::ControleFinPage() {
  // A line that is already the first of its page stays there, however tall it is or the space above it.
  if (IsBody() && state_.bPageOccupee() && state_.pen_y + state_.line_height > state_.page->dGetHauteurCorps()) {
    NouvellePage(false);
  }
}

void CVisiteurMiseEnPage::vTermineSautEnAttente() {
  if (!state_.page_break_pending) return;
  state_.page_break_pending = false;
  if (!IsBody()) return;
  if (state_.HasLine()) NouvelleLigne(nullptr, state_.floats.dBordSegment({state_.pen_x, state_.pen_y}));
  NouvellePage(false);
}

// Paragraphs.

WalkStep CVisiteurMiseEnPage::nDebutParagraphe(IParagrapheDocx& paragraph) {
  // A story whose first paragraph comes before any section has nowhere to go.
  if (!state_.page) {
    return WalkStep::kStop;
  }
  IFormatParagrapheDocx& format = *paragraph.vpiGetFormatParagraphe();
  if (format.vbGetSautPageAvant()) NouvellePage(false);
  const double left = Pixels(format.vnGetRetraitGauche());
  state_.pen_x = state_.LineStart(left);
  state_.paragraph_origin = {state_.pen_x, state_.pen_y};
  state_.space_before = dEspaceAvant(previous_paragraph_, paragraph);
  state_.pen_y += state_.space_before;
  if (const IBordureDocx* top = Shown(format.vpiGetBordure(BorderSide::kTop))) {
    state_.pen_y += Pixels(top->vnGetLargeur()) + Pixels(top->vnGetEspace());
  }
  state_.pen_x = state_.LineStart(left + Pixels(format.vnGetRetraitPremiereLigne()));

  const ParagraphBorders borders{format.vpiGetBordure(BorderSide::kLeft), format.vpiGetBordure(BorderSide::kRight),
                                 format.vpiGetBordure(BorderSide::kTop), format.vpiGetBordure(BorderSide::kBottom),
                                 format.vpiGetBordure(BorderSide::kBetween)};
  DefinitCadre(vpclGetZone().pclAjouteCadre(borders, format.vpiGetOmbrage()));
  DefinitParagraphe(paragraph);
  LibelleListe();
  return WalkStep::kEnter;
}

void CVisiteurMiseEnPage::DefinitParagraphe(IParagrapheDocx& paragraph) {
  state_.paragraph_count = 0;
  state_.run_count = 0;
  state_.section_mark_in_paragraph = false;
  state_.paragraph = &paragraph;
  state_.paragraph_open = true;
  state_.right_limit = -1;
  InitialiseMetriques(paragraph);
}

void CVisiteurMiseEnPage::DefinitCadre(CBoiteCadre* frame) {
  if (state_.frame && frame) state_.frame->bFusionneCadre(*frame);
  state_.frame = frame;
}

double CVisiteurMiseEnPage::dEspaceAvant(IParagrapheDocx* previous, IParagrapheDocx& current) {
  const IFormatParagrapheDocx& format = *current.vpiGetFormatParagraphe();
  const LineRule rule = format.vnGetRegleInterligne();
  const double line = rule == LineRule::kExact || rule == LineRule::kAtLeast ? Pixels(format.vnGetInterligne()) : 0;
  if (!previous) {
    // The story's first line has no line above it: an exact or least line value takes it down by what the value
    // adds to the height of the line's own font, as it takes down every later line.
    if (line <= 0) return 0;
    const Ref<IFont> font = pclPolicePourFormat(state_, current.vpiGetFormatRun());
    const Ref<Counted> context = state_.surface->MetricsContext();
    return std::max(0.0, line - (font ? font->Metrics(context.get()).height : 0.0));
  }
  const double after = dEspaceApres(*previous, &current);
  const double before = !format.vbGetEspaceAvantAuto() ? Pixels(format.vnGetEspaceAvant()) : 0;
  // The space after the previous paragraph is already below it: the two overlap.
  return std::max(std::max(after, state_.font_height + before), line) - after;
}

double CVisiteurMiseEnPage::dEspaceApres(IParagrapheDocx& paragraph, IParagrapheDocx* next) const {
  const IFormatParagrapheDocx& format = *paragraph.vpiGetFormatParagraphe();
  const double font_height = state_.font_height;
  const double base = format.vnGetRegleInterligne() == LineRule::kAuto ? font_height * LinesOf(format) : font_height;
  constexpr double kAutomaticSpace = 19;
  double space = Pixels(format.vnGetEspaceApres());
  if (format.vbGetEspaceApresAuto()) {
    space = bEstNumerote(paragraph) && next && bEstNumerote(*next) ? 0 : kAutomaticSpace;
  }
  return std::max(font_height + space, base);
}

void CVisiteurMiseEnPage::LibelleListe() {
  IParagrapheDocx& paragraph = *state_.paragraph;
  if (!bEstNumerote(paragraph)) return;
  INumerotationDocx& numbering = *paragraph.vpiGetFormatParagraphe()->vpiGetNumerotation();
  CBoitePuce& box = vpclGetZone().pclAjoutePuce();
  counters_.ConstruitLibelle(*this, paragraph, numbering, box);
  // A picture bullet taller than the line makes it as high as itself, with the picture's bottom on the baseline.
  if (const double height = box.PicturesHeight(); height > state_.line_height) {
    const double previous_baseline = state_.baseline;
    state_.line_height = state_.baseline = height;
    AjusteLigne(state_.baseline - previous_baseline);
  }
  // The label is as high as the line it begins; a taller run or picture later on raises them together.
  box.rectangle.height = state_.line_height;
  // The separator is the line's first tab, which goes to the first stop.
  if (box.bSeparateurTabulation()) ++state_.line_tabs;
  if (!state_.first_box) state_.first_box = &box;
  state_.last_box = &box;
  state_.pen_x = box.rectangle.right();
  box.paragraph_start = state_.paragraph_start;
  box.offset = state_.paragraph_count;
  ++state_.paragraph_count;
  // The label may be all its line ever holds.
  ControleFinPage();
}

void CVisiteurMiseEnPage::TexteLibelle(CBoiteParagraphe& box, std::u16string_view text, const IFormatRunDocx* format) {
  SMetriquesSegment metrics;
  RemplitSegment(box, format, CConstructeurElementsLigne(state_).ConstruitTexte(text, format), metrics);
}

WalkStep CVisiteurMiseEnPage::nContenuRun(IContenuRunDocx& content) {
  state_.run_count = 0;
  state_.run_content = &content;
  ConstruitLignes(content);
  state_.paragraph_count = AddPositions(state_.paragraph_count, state_.run_count);
  state_.run_count = 0;
  if (IsBody() && owner_.bEstInterrompue()) {
    return WalkStep::kStop;
  }
  return WalkStep::kNext;
}

WalkStep CVisiteurMiseEnPage::nImage(IPlacementImageDocx& picture) {
  CBoiteImage& box = vpclGetZone().pclAjouteImage(&picture);
  box.paragraph_start = state_.paragraph_start;
  box.offset = state_.paragraph_count;
  ++state_.paragraph_count;
  if (box.wrap != WrapMode::kInline) {
    state_.floats.AjouteImage(box);
    return WalkStep::kNext;
  }

  SRectangleReel area;
  SRectangleReel wrap;
  state_.floats.PlaceImage(picture, area, wrap);
  const auto edge = [&] { return state_.floats.dBordSegment({state_.pen_x, state_.pen_y}); };
  bool closed = false;
  // After a tab, the picture is fitted where the tab's stop will put it.
  SRectangleReel fitted = area;
  if (state_.line_tabs > 0) fitted.x += TabShift({}, area.width);
  // A picture taller than the body has its line to itself: text beside it would stand on its baseline, below the
  // paper. What came before it ends the line before, and what follows it begins the next one.
  const bool taller_than_body = IsBody() && area.height > state_.page->dGetHauteurCorps();
  const bool line_holds_text =
      std::ranges::any_of(LineBoxes(), [](CBoite* other) { return !IsFloatingPicture(other); });
  if (state_.HasLine() &&
      (!state_.bTientSansFlottant(fitted) || (line_holds_text && (taller_than_body || state_.tall_picture_on_line)))) {
    ResoudTabulation();
    NouvelleLigne(&box, edge());
    closed = true;
  }
  if (IsBody() && state_.bPageOccupee() && state_.pen_y + area.height > state_.page->dGetHauteurCorps()) {
    // The picture begins the line that the new page takes over, even when nothing came before it. What came before
    // it stays behind on a line of its own, unless that line does not fit the page either.
    const bool line_fits = state_.pen_y + state_.line_height <= state_.page->dGetHauteurCorps();
    if (!closed && state_.HasLine() && line_fits) {
      ResoudTabulation();
      NouvelleLigne(&box, edge());
    } else {
      if (!state_.HasLine()) state_.first_box = &box;
      state_.last_box = &box;
    }
    NouvellePage(false);
  }
  area.x = state_.pen_x;
  area.y = state_.pen_y;
  if (area.height > state_.line_height) {
    const double previous_baseline = state_.baseline;
    state_.line_height = state_.baseline = area.height;
    AjusteLigne(state_.baseline - previous_baseline);
  }
  // The picture stands on the baseline.
  area.y += std::max(0.0, state_.baseline - area.height);
  box.rectangle = area;
  state_.pen_x += area.width;
  // Judged again on the page that the picture went to, whose header and footer may leave the body less room.
  if (IsBody() && area.height > state_.page->dGetHauteurCorps()) state_.tall_picture_on_line = true;
  if (!state_.first_box) state_.first_box = &box;
  state_.last_box = &box;
  return WalkStep::kNext;
}

WalkStep CVisiteurMiseEnPage::nFinParagraphe(IParagrapheDocx& paragraph, IParagrapheDocx* next, bool empty) {
  // A floating picture placed after the line's last box takes the position before the mark, which so needs a box of
  // its own. A section mark that ends the line stands in the mark's position: the mark joins it.
  CBoiteParagraphe* const last = vpclGetZone().Last() == state_.last_box ? state_.LastParagraphBox() : nullptr;
  const bool after_section_mark = last && !last->items.empty() && last->items.back().kind == LineItemKind::kSectionMark;
  if (!after_section_mark && (empty || !last)) LigneVide();
  if (CBoiteParagraphe* box = state_.LastParagraphBox(); box && !(box->items.empty() && state_.section_mark_ended)) {
    box->AjouteMarqueParagraphe(state_.pclPoliceCourante());
  }
  // The next paragraph starts after this one's mark, whatever boxes it took.
  const int32_t next_start = AddPositions(
      state_.paragraph_start, int64_t{state_.paragraph_count} + 1 - (state_.section_mark_in_paragraph ? 1 : 0));

  state_.section_mark_ended = false;
  ResoudTabulation();
  const double limit = state_.dLimiteDroite();
  // A tab carried to the new line goes to its stop from where it is now, which may take what follows it past the
  // edge again.
  for (int breaks = 0; breaks < kMaxBreaks && TextPassesLimit(limit) && bCoupeLigne(limit); ++breaks) {
    ResoudTabulation();
    ControleFinPage();
  }
  AligneLigne(limit);
  if (CBoiteParagraphe* last = state_.LastParagraphBox()) last->ends_line = true;

  double after = dEspaceApres(paragraph, next);
  SRectangleReel frame;
  CalculeCadre(paragraph, after, frame, false);
  if (after > 0) {
    const double text_height = state_.line_height;
    state_.line_height = state_.line_height - state_.font_height + after;
    AjusteLigne(0);
    for (CBoite* box : LineBoxes()) {
      if (CBoiteParagraphe* paragraph_box = pclEnParagraphe(box))
        paragraph_box->space_below = state_.line_height - text_height;
    }
  }
  // The rules reach down to where the next paragraph begins: the space after counts, the font height in it does not.
  frame.height = state_.pen_y + state_.line_height - frame.y;
  // So does a frame that the next paragraph's frame joins: the space between them is inside the group. The end of the
  // body cuts that space, and the frame with it.
  if (state_.frame) {
    const double reach = state_.pen_y + state_.line_height;
    state_.frame->ReachDownTo(IsBody() ? std::min(reach, state_.page->dGetHauteurCorps()) : reach);
  }
  DessineBarres(frame);
  state_.pen_y += state_.line_height;
  ++state_.lines_on_page;
  state_.ClearLine();
  state_.paragraph_open = false;
  previous_paragraph_ = &paragraph;
  state_.paragraph_start = next_start;
  state_.paragraph_count = 0;
  vTermineSautEnAttente();
  return WalkStep::kEnter;
}

void CVisiteurMiseEnPage::LigneVide() {
  CBoiteParagraphe& box = vpclGetZone().pclAjouteParagraphe();
  const SRectangleReel probe{state_.pen_x, state_.pen_y, 1, state_.line_height};
  RealPoint edge;
  RealPoint place;
  if (!state_.bTientSansFlottant(probe) && state_.floats.bChercheEspace(probe, edge, place)) {
    state_.pen_x = place.x;
    state_.pen_y = place.y;
  }
  box.rectangle = {state_.pen_x, state_.pen_y, 0, state_.line_height};
  box.paragraph_start = state_.paragraph_start;
  box.offset = state_.paragraph_count;
  box.baseline = state_.baseline;
  if (!state_.first_box) state_.first_box = &box;
  state_.last_box = &box;
  ControleFinPage();
}

void CVisiteurMiseEnPage::CalculeCadre(IParagrapheDocx& paragraph, double& after, SRectangleReel& out, bool continued) {
  CBoiteCadre* frame = state_.frame;
  // A frame that joins the one above begins where that one ends.
  double top = frame && frame->IsJoinedAbove() ? std::floor(state_.paragraph_origin.y)
                                               : state_.paragraph_origin.y + state_.space_before;
  if (frame && frame->carried_over) top = frame->rectangle.y;
  const double limit = state_.dLimiteDroite();
  out = {state_.paragraph_origin.x, top, limit - state_.paragraph_origin.x, state_.pen_y + state_.line_height - top};
  if (!frame) return;

  const IFormatParagrapheDocx& format = *paragraph.vpiGetFormatParagraphe();
  if (const IBordureDocx* left = Shown(format.vpiGetBordure(BorderSide::kLeft))) {
    out.x -= Thickness(*left);
    out.width += Thickness(*left);
  }
  if (const IBordureDocx* right = Shown(format.vpiGetBordure(BorderSide::kRight))) out.width += Thickness(*right);
  // The bottom border lies below its spacing, and the next paragraph below it.
  double border = 0;
  if (const IBordureDocx* bottom = Shown(format.vpiGetBordure(BorderSide::kBottom)); bottom && !continued) {
    out.height += Pixels(bottom->vnGetEspace());
    border = Pixels(bottom->vnGetLargeur());
    after += Pixels(bottom->vnGetEspace()) + border;
  }
  CXChemin floats;
  state_.floats.ContourFlottants({out.x, out.y, out.width, out.height + after}, floats);
  frame->DefinitGeometrie(out, std::move(floats), border);
}

void CVisiteurMiseEnPage::DessineBarres(const SRectangleReel& frame) {
  const CTabulations tabs(state_.model, state_.paragraph ? state_.paragraph->vpiGetFormatParagraphe() : nullptr);
  const int count = tabs.nGetNombreBarres();
  for (int index = 0; index < count; ++index) {
    CBoiteMarque& mark = vpclGetZone().pclAjouteMarque();
    mark.rectangle = {tabs.GetBarre(index).position, frame.y, 1.0, frame.height};
  }
}

// The pass.

bool RunLayoutPass(IContexteDocument& document, ILayoutPassOwner& owner, IDrawingSurface& surface,
                   const RealRectangle& previous_extent, PageFieldHook refresh_fields) {
  const CVerrouDocument lock(document);
  IStoryDocx* story = document.piGetModele();
  if (!story) return false;
  CVisiteurMiseEnPage visitor(document, owner, surface, refresh_fields, previous_extent);
  visitor.VisiteDocument(*story);
  return visitor.ShowsPageCount();
}

}  // namespace kz
