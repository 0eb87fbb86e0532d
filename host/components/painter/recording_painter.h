#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "component/module/host_components.h"
#include "wordproc/api/drawing_surface.h"

// The painter's back end for tests, which depends on no installed font.
namespace kz::host {

// Writes down what is drawn, a line for each call. In any font each UTF-16 unit is 10 pixels wide, the ascent is 16
// and the descent 4.
//
//   text "ab" 0,16 #000000          stroke 0,18 50,18 #ff0000 width 1 dash 2
//   fill [0,0 50x20] #44a5ff/100    image PNG [0,0 96x48]
//
// Colours read red first, and are followed by their alpha unless they are opaque. A brush of hatches is followed by
// "hatch" and the number of its pattern.
class RecordingSurface final : public IDrawingSurface {
 public:
  // The one face that is not available.
  static constexpr std::u16string_view kMissingFace = u"Missing";

  // The lines since the last call.
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }
  // Is added to all coordinates from now on.
  void SetOrigin(RealPoint origin) { origin_ = origin; }

  void DrawLine(const CXStylo& pen, Point from, Point to) override;
  void DrawRectangle(const CXStylo& pen, const CXRectangle& rectangle) override;
  void FillRectangle(const CXPinceau& brush, const CXRectangle& rectangle) override;
  void ClipToRectangle(const CXRectangle& rectangle, ClipMode mode) override;
  void SaveState() override { lines_.emplace_back("save"); }
  void RestoreState() override { lines_.emplace_back("restore"); }
  Ref<Counted> MetricsContext() override { return nullptr; }
  Ref<IFont> CreateFont() override;
  void DrawImage(IImageHote& image, COptionsDessinImage& options, const CXRectangle& rectangle) override;
  void StrokePath(const CXStylo& pen, const CXChemin& path) override;
  void FillPath(const CXDescriptionRemplissage& fill, const CXChemin& path) override;
  void ClipToPath(const CXChemin& path, ClipMode mode) override;
  CXRectangle Bounds(const CXChemin& path, const CXMatrice& transform) override;
  Ref<ITextObject> MeasureText(IFont& font, std::u16string_view text, bool in_place) override;
  void DrawText(const ITextObject& text, const CXPinceau& brush, RealPoint origin) override;

  // The characters of a text that such a surface has measured.
  static std::u16string_view CharactersOf(const ITextObject& text);

 private:
  std::string Describe(RealPoint point) const;
  std::string Describe(const CXChemin& path) const;
  std::string Describe(const CXRectangle& rectangle) const;

  RealPoint origin_;
  std::vector<std::string> lines_;
};

// Hands out recording surfaces. Its images are real ones, except that bytes which begin with "EMF" load as that format.
class RecordingPainter final : public IPeintreHote {
 public:
  int Version() const override { return 2; }
  Ref<Counted> CreateMeasuringSurface(Size, int, int) override;
  Ref<Counted> CreateImage(Counted* surface, int, CXError*) override;
  Ref<Counted> CreateFramePainter() override;
};

}  // namespace kz::host
