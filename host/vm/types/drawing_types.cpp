#include "host/vm/types/drawing_types.h"

namespace kz::host {

CXObjetBase* RgbColour::nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) {
  return AssignWith<&RgbColour::CopyFrom>(call, error, source);
}

void BorderLine::Reset() {
  colour_->SetRgb(0);
  thickness_ = 0;
  style_ = kStyleSingle;
}

void BorderLine::CopyFrom(const BorderLine& other) {
  colour_->SetRgb(other.colour_->Rgb());
  thickness_ = other.thickness_;
  style_ = other.style_;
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
