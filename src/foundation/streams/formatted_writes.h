#pragma once

#include "foundation/text/format.h"

namespace kz {

// The printf-style writes of a stream class, which gathers the arguments for the class's own vEcritFormateListe and
// vEcritFormateAnsiListe. Nothing is written with a terminator.
template <class Stream>
class FormattedWrites {
 public:
  template <class... Args>
  bool EcritFormate(TextView format, const Args&... args) {
    return self().vEcritFormateListe(format, MakeFormatArguments(args...));
  }
  template <class... Args>
  bool EcritFormateAnsi(AnsiView format, const Args&... args) {
    return self().vEcritFormateAnsiListe(format, MakeFormatArguments(args...));
  }

 protected:
  ~FormattedWrites() = default;

 private:
  Stream& self() { return static_cast<Stream&>(*this); }
};

}  // namespace kz
