#pragma once

#include <vector>

#include "component/module/host_components.h"
#include "component/value/value.h"

namespace kz::host {

// The component "PageGate". There is no page to update, so it keeps a record of its calls. A module closes it by
// releasing it.
class PageGate final : public IPageGate {
 public:
  void Open(IGestionnaireComposantsHote& /*manager*/) override { ++open_count_; }
  void Notify(const CXValeur& value, IContexteProprieteVM* /*vm*/, CXError* /*error*/) override {
    notices_.push_back(value);
  }

  int OpenCount() const { return open_count_; }
  const std::vector<CXValeur>& Notices() const { return notices_; }

 private:
  int open_count_ = 0;
  std::vector<CXValeur> notices_;
};

}  // namespace kz::host
