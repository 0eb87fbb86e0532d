#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/core/ref.h"

namespace kz {

class CXError;
class CXValeur;
class IContexteProprieteVM;

// Hands out the host's components by name; null when it has none of that name. The numbers belong to the name.
class IGestionnaireComposantsHote {
 public:
  virtual Ref<Counted> Request(uint32_t family, uint32_t kind, std::u16string_view name, CXError* error) = 0;
  virtual Ref<Counted> RequestVersioned(const std::array<uint32_t, 4>& numbers, std::u16string_view name,
                                        uint32_t requester, CXError* error) = 0;

 protected:
  ~IGestionnaireComposantsHote() = default;
};

// The two requests, on the module's component manager. Null without manager.
Ref<Counted> RequestComponent(uint32_t family, uint32_t kind, std::u16string_view name, CXError* error);
Ref<Counted> RequestComponent(const std::array<uint32_t, 4>& numbers, std::u16string_view name, CXError* error);

// The same, as the interface that the component is known to have: `RequestComponent<IZip>({3, 42, 2, 1}, u"MainZip",
// e)`.
template <class Interface>
Ref<Interface> RequestComponent(uint32_t family, uint32_t kind, std::u16string_view name, CXError* error) {
  return RefCast<Interface>(RequestComponent(family, kind, name, error));
}
template <class Interface>
Ref<Interface> RequestComponent(const std::array<uint32_t, 4>& numbers, std::u16string_view name, CXError* error) {
  return RefCast<Interface>(RequestComponent(numbers, name, error));
}

// The painter. What it creates has the interfaces that its users declare: take each answer with RefCast.
class IPeintreHote : public virtual Counted {
 public:
  static constexpr std::u16string_view kName = u"MainPnt";

  struct Size {
    int32_t width = 0;
    int32_t height = 0;
  };

  virtual int Version() const = 0;
  virtual Ref<Counted> CreateMeasuringSurface(Size size, int mode, int value) = 0;
  // An empty image, for use on that surface when one is given.
  virtual Ref<Counted> CreateImage(Counted* surface, int value, CXError* error) = 0;
  // Only from version 2 on.
  virtual Ref<Counted> CreateFramePainter() = 0;
};

// Each asks for the painter and answers what it creates; null without painter. Any thread may call them.
// A surface to measure text on.
Ref<Counted> nPeintreAppelSimple(IPeintreHote::Size size, int value);
// A new image.
Ref<Counted> pclPeintreObtientObjet(Counted* surface, int value, CXError* error);
// The frame painter; null too when the painter is too old to have one.
Ref<Counted> pPeintreServiceEtendu();

// Makes the painter calls take the current component manager at their next use.
void ForgetPainterManager();

// The component that is told when the value of a marker changes.
class IPageGate : public virtual Counted {
 public:
  static constexpr std::u16string_view kName = u"PageGate";

  virtual void Open(IGestionnaireComposantsHote& manager) = 0;
  virtual void Notify(const CXValeur& value, IContexteProprieteVM* vm, CXError* error) = 0;
};

// Set while the component is open.
extern Ref<IPageGate> gpiPageGate;
// The opens not yet closed.
extern int32_t gnUtilisationsPageGate;

// Opens the component, or counts one more use of it. Only an open that succeeded is to be closed.
bool bOuvrePageGate(CXError* error);
void FermePageGate();

}  // namespace kz
