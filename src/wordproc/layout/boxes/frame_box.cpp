/*
 * Paints the shading of a paragraph itself and hands its borders to the host's frame painter. The
 * borders are copied out of the document, so painting needs no pointer into it. They and the
 * geometry must be set before bFusionneCadre, which compares the borders and uses the extra
 * height. The host frame is built from them at the first paint and kept until a merge changes
 * which sides are drawn.
 */
#include "wordproc/layout/boxes/frame_box.h"

#include "component/module/host_components.h"
#include "docx/codecs/units.h"

namespace kz {
namespace {

constexpr double kMicrometresPerMillimetre = 1000;

class CContexteUnitesCadre final : public IFrameUnits {
 public:
  int32_t HorizontalPixels(double millimetres) const override {
    // Both steps cut the fraction off: 0.5 mm becomes 500 whole micrometres, then whole pixels.
    return TruncateToInt32(MicrometreVersPixel(TruncateToInt64(millimetres * kMicrometresPerMillimetre)));
  }
  int32_t VerticalPixels(double millimetres) const override { return HorizontalPixels(millimetres); }
};

Ref<IFramePainter> RequestFramePainter() { return RefCast<IFramePainter>(pPeintreServiceEtendu()); }

FrameLineStyle LineStyleOf(BorderStyle style) {
  switch (style) {
    case BorderStyle::kDotted: return FrameLineStyle::kDotted;
    case BorderStyle::kDashed: return FrameLineStyle::kDashed;
    case BorderStyle::kDotDash:
    case BorderStyle::kDotDotDash: return FrameLineStyle::kDashDot;
    // Styles that draw nothing do not get this far, since ConfigureTrait returns first.
    default: return FrameLineStyle::kSolid;
  }
}

void ConfigureTrait(const SBordure& border, FrameSide& side) {
  side.drawn = !bSansBordure(border.style);
  if (!side.drawn) return;
  side.style = LineStyleOf(border.style);
  // In millimetres, the unit that CContexteUnitesCadre converts from: 500 micrometres give 0.5.
  side.width = static_cast<uint32_t>(border.width) / kMicrometresPerMillimetre;
  side.color = BlackIfAutomatic(border.color);
  side.alpha = kOpaque;
}

}  // namespace

void SBordure::LitBordure(const IBordureDocx* border) {
  if (border) {
    *this = {border->vnGetStyle(), border->vnGetCouleur(), border->vnGetLargeur()};
  } else {
    // Color and width keep their values, and still count when two frames are compared.
    style = BorderStyle::kNone;
  }
}

CBoiteCadre::CBoiteCadre(const CBoiteCadre& other)
    : CBoiteEnLigne(other),
      carried_over(other.carried_over),
      shading_(other.shading_),
      borders_(other.borders_),
      joined_above_(other.joined_above_),
      joined_below_(other.joined_below_),
      extra_height_(other.extra_height_) {
  // The copy gets a host frame of its own, so that a merge or paint of one box leaves the other's
  // alone. If none can be made here, the first paint tries again.
  if (!other.host_frame_) return;
  if (const Ref<IFramePainter> painter = RequestFramePainter()) host_frame_ = painter->CreateFrame();
  if (host_frame_) host_frame_->CopyFrom(*other.host_frame_);
}

void CBoiteCadre::DefinitBordures(const ParagraphBorders& borders) {
  borders_.left.LitBordure(borders.left);
  borders_.right.LitBordure(borders.right);
  borders_.top.LitBordure(borders.top);
  borders_.bottom.LitBordure(borders.bottom);
  borders_.between.LitBordure(borders.between);
}

void CBoiteCadre::DefinitGeometrie(const SRectangleReel& area, CXChemin floats, double extra_height) {
  rectangle = area;
  floats_ = std::move(floats);
  extra_height_ = extra_height;
}

bool CBoiteCadre::bFusionneCadre(CBoiteCadre& next) {
  if (!bBorduresEgales(next)) return false;
  joined_below_ = next.joined_above_ = true;
  // Closes the gap to the next frame. With a bottom at 100.4 and the next paragraph at 112.7,
  // ReachDownTo keeps 112 - 100.4 = 11.6, and the bottom moves to 112.
  rectangle.height += extra_height_;
  // A page is shown before the pass has reached the paragraph that follows its last.
  host_frame_ = nullptr;
  return true;
}

void CBoiteCadre::Peint(IDrawingSurface& surface) const {
  // The clip must not reach what is painted after this box, so the state is saved here and
  // restored at the end under the same condition.
  if (!floats_.empty()) {
    surface.SaveState();
    surface.ClipToPath(floats_, ClipMode::kExclude);
  }
  shading_.Paint(surface, rectangle);
  // Without the painter service the shading still shows, but no borders.
  if (const Ref<IFramePainter> painter = RequestFramePainter()) {
    if (!host_frame_) host_frame_ = ConstruitCadreHote(*painter);
    if (host_frame_)
      painter->Draw(surface, RectangleEntier(rectangle).VersBords(), *host_frame_, CContexteUnitesCadre());
  }
  if (!floats_.empty()) surface.RestoreState();
}

Ref<IHostFrame> CBoiteCadre::ConstruitCadreHote(IFramePainter& painter) const {
  Ref<IHostFrame> frame = painter.CreateFrame();
  if (!frame) return nullptr;
  frame->SetValues({});
  ConfigureTrait(borders_.left, frame->Side(FrameEdge::kLeft));
  ConfigureTrait(borders_.right, frame->Side(FrameEdge::kRight));
  // The border between joined frames is drawn once, by the upper one, as its bottom side.
  if (!joined_above_) ConfigureTrait(borders_.top, frame->Side(FrameEdge::kTop));
  ConfigureTrait(joined_below_ ? borders_.between : borders_.bottom, frame->Side(FrameEdge::kBottom));
  return frame;
}

}  // namespace kz
