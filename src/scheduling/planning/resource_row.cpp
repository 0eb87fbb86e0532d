#include "scheduling/planning/resource_row.h"

#include <algorithm>
#include <utility>

#include "component/module/host_components.h"
#include "foundation/streams/memory_stream.h"
#include "foundation/text/text_service.h"
#include "scheduling/items/marked_text.h"

namespace kz {
namespace {

// The flag of a source whose bytes count although it has a file name.
constexpr uint32_t kImageInBytes = 0x20;
// Bytes that a path could fill are not taken for an image.
constexpr size_t kLongestPath = 260;

bool Load(IResourceImage& image, const CXFicheTextes& source, IContexteProprieteVM* vm) {
  const TextView file_name = source.Text1();
  const std::span<const uint8_t> bytes = source.Bytes().bytes();
  const bool in_bytes = file_name.empty() || (source.Flags() & kImageInBytes);
  if (!in_bytes || bytes.size() <= kLongestPath) return image.LoadByName(file_name, vm);

  CXFluxMemoire stream;
  return stream.vbAffecteDonnees(bytes) &&
         stream.vbOuvre({}, FileAccess::kRead, {}, FileDisposition::kOpenExisting, {}, nullptr) &&
         image.LoadFromStream(stream);
}

}  // namespace

CLigneRessource::CLigneRessource(TextView name) : name_(name) {
  if (!bSepareTexteMarque(name, key_, caption_)) key_ = caption_ = name_;
}

void CLigneRessource::CopieTextes(const ILigneRessource& source) {
  name_ = source.pTexte(ResourceText::kName);
  caption_ = source.pTexte(ResourceText::kCaption);
  SetKey(source.pTexte(ResourceText::kKey));
}

bool CLigneRessource::bMemeNom(const ILigneRessource& other) const {
  return nCompareTexteSansCasse(name_, other.pTexte(ResourceText::kName)) == 0;
}

const CXChaine& CLigneRessource::pTexte(ResourceText which) const {
  switch (which) {
    case ResourceText::kCaption: return caption_;
    case ResourceText::kKey: return key_;
    default: return name_;
  }
}

void CLigneRessource::Rename(const CXChaine& caption) {
  const bool follows = nCompareTexteSansCasse(caption_, name_) == 0;
  caption_ = caption;
  if (!follows) return;
  name_ = caption_;
  SetKey(caption_);
}

void CLigneRessource::EffaceTextes() {
  name_ = caption_ = CXChaine();
  SetKey(name_);
  image_ = nullptr;
}

void CLigneRessource::SetKey(const CXChaine& key) {
  if (key == key_) return;
  const CXChaine old_key = std::exchange(key_, key);
  for (KeyWatcher* const watcher : watchers_) watcher->OnKeyChanged(*this, old_key);
}

void CLigneRessource::RemoveKeyWatcher(KeyWatcher& watcher) { watchers_.erase(std::ranges::find(watchers_, &watcher)); }

void CLigneRessource::SetImage(const CXFicheTextes* source, IContexteProprieteVM* vm) {
  image_source_ = source;
  image_ = source ? RefCast<IResourceImage>(pclPeintreObtientObjet(nullptr, 0, nullptr)) : nullptr;
  if (image_ && !Load(*image_, *source, vm)) image_ = nullptr;
}

bool CLigneRessource::bIndisponible(const CXHorodatage& moment, AbsenceTest test) const {
  return test == AbsenceTest::kWholeDay ? absences_.bJourEntierIndisponible(moment) : absences_.bIndisponible(moment);
}

}  // namespace kz
