/*
 * Applies changes to the drawing types and passes each change of a line or its colour on to the
 * frame. Assignment hands the type's own CopyFrom to AssignWith.
 */
#include "host/vm/types/drawing_types.h"

#include "component/types/frame.h"

namespace kz::host {

void RgbColour::SetRgb(uint32_t rgb) {
  rgb_ = rgb;
  // No frame is set for a background's colour or an unattached line's, so nothing is told.
  if (frame_) frame_->vModifie();
}

CXObjetBase* RgbColour::nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) {
  return AssignWith<&RgbColour::CopyFrom>(call, error, source);
}

void BorderLine::Set(uint32_t rgb, double thickness, int32_t style) {
  // Written directly, because SetRgb would notify the frame too and one change would count as two.
  colour_->rgb_ = rgb;
  thickness_ = thickness;
  style_ = style;
  if (frame_) frame_->vModifie();
}

CXObjetBase* BorderLine::nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) {
  return AssignWith<&BorderLine::CopyFrom>(call, error, source);
}

void FrameCorner::CopyFrom(const FrameCorner& other) {
  first_ = other.first_;
  second_ = other.second_;
}

CXObjetBase* FrameCorner::nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) {
  return AssignWith<&FrameCorner::CopyFrom>(call, error, source);
}

CXObjetBase* Background::nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) {
  return AssignWith<&Background::CopyFrom>(call, error, source);
}

}  // namespace kz::host
