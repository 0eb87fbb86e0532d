/*
 * Shows a page, a zone, an inline box or a label to the host through its view interface. The views
 * keep plain references and work out their answers at each call, so a change to the box shows at
 * the next one. A drawable, by contrast, is made from a copy of the box.
 */
#pragma once

#include "wordproc/layout/boxes/page_box.h"

// The host's views of the boxes that hold no text of the document. Each box must outlive its view.
namespace kz {

class CVuePage final : public IVuePage {
 public:
  explicit CVuePage(const CBoitePage& page) : page_(page) {}

  CXRectangle Rectangle() const override { return RectangleEntier(page_.rectangle); }
  CXRectangle MarginRectangle() const override { return RectangleEntier(page_.Margins()); }
  int32_t HeaderExtent() const override;
  int32_t FooterExtent() const override;

 private:
  const CBoitePage& page_;
};

class CVueZone final : public IVueZone {
 public:
  explicit CVueZone(const CBoiteZone& zone) : zone_(zone) {}

  CXRectangle Rectangle() const override { return RectangleEntier(zone_.rectangle); }

 private:
  const CBoiteZone& zone_;
};

class CVueBoite final : public IVueBoite {
 public:
  explicit CVueBoite(const CBoiteEnLigne& box) : box_(box) {}

  CXRectangle Rectangle() const override { return RectangleEntier(box_.rectangle); }
  void Paint(IDrawingSurface& surface) override { box_.Peint(surface); }
  // Takes the box as it is at the call; a rectangle changed later does not reach the drawable.
  Ref<IDrawable> Drawable() const override;
  int Index() const override { return box_.Index(); }
  BoxLayer Layer() const override;

 private:
  const CBoiteEnLigne& box_;
};

class CVuePuce final : public IVuePuce {
 public:
  // Any options but 0 show the formatting marks.
  CVuePuce(const CBoitePuce& box, int32_t options) : box_(box), options_(options) {}

  int Index() const override { return box_.Index(); }
  CXRectangle Rectangle() const override { return RectangleEntier(box_.rectangle); }
  void Paint(IDrawingSurface& surface) override;
  Ref<IDrawable> Drawable() const override;

 private:
  const CBoitePuce& box_;
  // Fixed when the view is made and handed on to its drawables, so other options need a new view.
  const int32_t options_;
};

}  // namespace kz
