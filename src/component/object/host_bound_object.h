#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/core/ref.h"

namespace kz {

class CXError;
class CXValeur;

// The host's side of a CObjetHoteLie: it binds one expression and evaluates it on the elements of a source.
class ILiaisonHote : public virtual Counted {
 public:
  // Each answers 0 on failure.
  virtual int Bind(Counted* element, std::u16string_view source, std::u16string_view expression, uintptr_t& cookie,
                   CXError* error) = 0;
  virtual void EndBinding() = 0;
  virtual int Evaluate(Counted* element, CXValeur& value, CXError* error, int option) = 0;
};

// The base of the objects that bind themselves to the host, through the type registry, when they first need it.
class CObjetHoteLie : public virtual Counted {
 public:
  // What the host evaluates this object's expression in.
  virtual Ref<Counted> ValueContext() const { return nullptr; }

  // Null when there is no registry, or it has nothing for this object.
  ILiaisonHote* piInterfaceHote();
  // Binds the expression; 0 on failure and without host interface.
  int nAppelAvecCookie(Counted* element, std::u16string_view source, std::u16string_view expression, CXError* error);
  // Evaluates the bound expression; 0 on failure. Before any binding it answers 1 and leaves the value alone.
  int nAppelSansCookie(Counted* element, CXValeur& value, CXError* error);
  // Ends the binding.
  void Libere();

 private:
  Ref<ILiaisonHote> host_interface_;
  uintptr_t cookie_ = 0;
};

}  // namespace kz
