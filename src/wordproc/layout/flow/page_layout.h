#pragma once

#include <optional>
#include <vector>

#include "docx/tree/document_visitor.h"
#include "wordproc/layout/boxes/label_box.h"
#include "wordproc/layout/flow/layout_pass.h"
#include "wordproc/layout/flow/layout_state.h"
#include "wordproc/layout/flow/list_labels.h"
#include "wordproc/layout/flow/tab_stops.h"

namespace kz {

struct SMetriquesSegment {
  int32_t characters = 0;
  double width = 0;
  double height = 0;
  double ascent = 0;
  double underline_position = 0;
  double underline_thickness = 0;
  double font_height = 0;
  int32_t tabs = 0;
};

// One pass over a story: the body of the document into pages, or a header or footer into its zone of one page.
class CVisiteurMiseEnPage : public CVisiteurDocument, private ILabelLayout {
 public:
  enum class Role { kBody, kHeader, kFooter };

  CVisiteurMiseEnPage(IContexteDocument& document, ILayoutPassOwner& owner, IDrawingSurface& surface,
                      PageFieldHook refresh_fields, const RealRectangle& previous_extent, Role role = Role::kBody);

  // Whether a header or footer of some page shows the number of pages.
  bool ShowsPageCount() const { return shows_page_count_; }

 protected:
  WalkStep nDebutDocument(CDocumentDocx& model) override;
  WalkStep nFinDocument(CDocumentDocx& model, bool no_paragraph) override;
  WalkStep nDebutParagraphe(IParagrapheDocx& paragraph) override;
  WalkStep nFinParagraphe(IParagrapheDocx& paragraph, IParagrapheDocx* next, bool empty) override;
  WalkStep nContenuRun(IContenuRunDocx& content) override;
  WalkStep nSection(IGeometrieSectionDocx& section) override;
  WalkStep nImage(IPlacementImageDocx& picture) override;
  void AvantElementEnLigne() override { vTermineSautEnAttente(); }

 private:
  enum class Placement { kRetry = 0, kBreakBefore = 1, kAccepted = 2, kSplit = 3, kLineBreak = 5, kPageBreak = 6 };

  CBoiteZone& vpclGetZone() const;
  bool IsBody() const { return role_ == Role::kBody; }

  // Pages, headers and footers.
  void DefinitPage(CBoitePage& page);
  void NouvellePage(bool first_of_section);
  void PasseEnteteEtPied();
  void PasseEntete();
  void PassePied();
  // Brings the fields of a header or footer up to date for the current page.
  void ActualiseChampsPartie(IReferenceEnTetePiedDocx& part);
  // Lays a header or footer out into its zone of the current page; answers where its pen ended.
  double PassePartie(IReferenceEnTetePiedDocx& part, Role role);
  void SetPageStart(CBoitePage& page) const;
  void ControleFinPage();
  void vTermineSautEnAttente();

  // Paragraphs.
  void DefinitParagraphe(IParagrapheDocx& paragraph);
  void DefinitCadre(CBoiteCadre* frame);
  void CalculeCadre(IParagrapheDocx& paragraph, double& after, SRectangleReel& out, bool continued);
  double dEspaceAvant(IParagrapheDocx* previous, IParagrapheDocx& current);
  double dEspaceApres(IParagrapheDocx& paragraph, IParagrapheDocx* next) const;
  void LigneVide();
  void LibelleListe();
  void DessineBarres(const SRectangleReel& frame);

  // Lines.
  void ConstruitLignes(IContenuRunDocx& content);
  void SplitWord(IContenuRunDocx& content, const CLigneTexte& word, std::vector<CLigneTexte>& pending,
                 double& pending_width);
  Placement nPlaceElement(const CLigneTexte& item, std::vector<CLigneTexte>& pending, double pending_width);
  void FermeSegment(IContenuRunDocx& content, std::vector<CLigneTexte>& pending);
  void RemplitSegment(CBoiteParagraphe& box, const IFormatRunDocx* format, std::vector<CLigneTexte> items,
                      SMetriquesSegment& metrics);
  void NouvelleLigne(CBoite* first, double edge);
  void AjusteLigne(double delta);
  bool bCoupeLigne(double limit);
  // Whether text that a break could carry on ends past `limit`; spaces and marks that end the line hang past it.
  bool TextPassesLimit(double limit) const;
  SMetriquesSegment MesureSegment(const CBoite& box) const;
  void AligneLigne(double edge);
  void InitialiseMetriques(IParagrapheDocx& paragraph);
  // The automatic line spacing of a paragraph, in lines.
  static double LinesOf(const IFormatParagrapheDocx& format);
  void UseMetricsOf(const IFont* font);
  // The boxes of the line under construction, from its first to its last.
  std::vector<CBoite*> LineBoxes() const;

  // Tabs.
  // The line's last tab: its box, its index there, where it begins, its stop, and the width of what follows it on the
  // line, of which `trailing` ends the line and takes no room at a centred or right stop.
  struct TabPlace {
    CBoite* box = nullptr;
    int index = -1;
    double x = 0;
    STabulation stop;
    double after = 0;
    double trailing = 0;
  };
  std::optional<TabPlace> LastTab();
  // The gap that takes the tab to its stop with `after` pixels of text behind it, or as near to it as the room left
  // allows; never negative.
  double TabGap(const TabPlace& place, double after);
  // How far what follows the line's last tab moves when the tab is resolved with `more` pixels after what the line
  // holds. Items are fitted at the pen moved by it, so that no text after a tab runs past the line's edge.
  double TabShift(const std::vector<CLigneTexte>& pending, double more);
  STabulation StopFor(const CLigneTexte& tab, int rank, double x);
  void ResoudTabulation();
  // The stop of a tab that goes to a place of its own, against the margins or the indents.
  STabulation PositionedStop(const SPositionTabulation& tab, const IFormatParagrapheDocx* format);
  CBoite* pclChercheTabulationLigne(int rank, int& index) const;

  // What labels need.
  RealPoint Pen() const override { return {state_.pen_x, state_.pen_y}; }
  void TexteLibelle(CBoiteParagraphe& box, std::u16string_view text, const IFormatRunDocx* format) override;

  IContexteDocument& document_;
  ILayoutPassOwner& owner_;
  const Ref<IDrawingSurface> surface_;
  const PageFieldHook refresh_fields_;
  const RealRectangle previous_extent_;
  const Role role_;
  bool shows_page_count_ = false;
  CEtatMiseEnPage state_;
  CTableCompteursListe counters_;
  IParagrapheDocx* previous_paragraph_ = nullptr;

  friend class CPassePartie;
};

}  // namespace kz
