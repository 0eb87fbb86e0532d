/*
 * Holds a latitude and longitude pair as a VM object; assignment from another VM object goes
 * through AssignWith, which is given CopyFrom as its copying step.
 */
#pragma once

#include "component/object/object_base.h"

namespace kz::host {

// The VM's type "géoPosition", in degrees.
class GeoPosition final : public VmObject<GeoPosition, ghTypeGeoPosition> {
 public:
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&GeoPosition::CopyFrom>(call, error, source);
  }

  double latitude = 0;
  double longitude = 0;

 private:
  void CopyFrom(const GeoPosition& other) {
    latitude = other.latitude;
    longitude = other.longitude;
  }
};

}  // namespace kz::host
