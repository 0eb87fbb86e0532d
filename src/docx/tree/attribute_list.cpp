#include "docx/tree/attribute_list.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "docx/tree/node_memory.h"

namespace kz {
namespace {

// A record is the address of its name, on which it holds a reference, then the length of its value, then the value.
// Nothing is aligned.
constexpr size_t kLengthOffset = sizeof(const QualifiedName*);
constexpr size_t kValueOffset = kLengthOffset + sizeof(uint32_t);

template <class T>
T Load(const std::byte* position) {
  T value;
  std::memcpy(&value, position, sizeof value);
  return value;
}

bool HasLocalName(const CAttributBrutDocx& attribute, KnownName name) {
  return attribute.name.local() == name.local && attribute.name.ns() != XmlNamespace::kDeclaration;
}

}  // namespace

struct ListeAttributsBrutsDocx::Block {
  uint32_t size;
  uint32_t capacity;

  std::byte* records() { return reinterpret_cast<std::byte*>(this + 1); }
};

CAttributBrutDocx ListeAttributsBrutsDocx::Iterator::operator*() const {
  return {*Load<const QualifiedName*>(position_),
          {reinterpret_cast<const char*>(position_ + kValueOffset), Load<uint32_t>(position_ + kLengthOffset)}};
}

ListeAttributsBrutsDocx::Iterator& ListeAttributsBrutsDocx::Iterator::operator++() {
  position_ += kValueOffset + Load<uint32_t>(position_ + kLengthOffset);
  return *this;
}

ListeAttributsBrutsDocx::Iterator ListeAttributsBrutsDocx::begin() const {
  return Iterator(block_ ? block_->records() : nullptr);
}

ListeAttributsBrutsDocx::Iterator ListeAttributsBrutsDocx::end() const {
  return Iterator(block_ ? block_->records() + block_->size : nullptr);
}

std::optional<std::string_view> ListeAttributsBrutsDocx::Find(KnownName name) const {
  std::optional<std::string_view> namesake;
  for (const CAttributBrutDocx attribute : *this) {
    if (!HasLocalName(attribute, name)) continue;
    if (attribute.name.ns() == name.ns) return attribute.value;
    if (!namesake) namesake = attribute.value;
  }
  return namesake;
}

void ListeAttributsBrutsDocx::Set(KnownName name, std::string_view value) {
  ListeAttributsBrutsDocx changed;
  bool replaced = false;
  for (const CAttributBrutDocx attribute : *this) {
    const bool matches = HasLocalName(attribute, name) && attribute.name.ns() == name.ns;
    changed.AjouteAttributBrut(attribute.name, matches ? value : attribute.value);
    replaced |= matches;
  }
  if (!replaced) changed.AjouteAttributBrut(*QualifiedName::Of(name), value);
  *this = std::move(changed);
}

void ListeAttributsBrutsDocx::Remove(KnownName name) {
  if (!Find(name)) return;
  ListeAttributsBrutsDocx kept;
  for (const CAttributBrutDocx attribute : *this) {
    if (!HasLocalName(attribute, name)) kept.AjouteAttributBrut(attribute.name, attribute.value);
  }
  *this = std::move(kept);
}

void ListeAttributsBrutsDocx::AjouteAttributBrut(const QualifiedName& name, std::string_view value) {
  Reserve(kValueOffset + value.size());
  const QualifiedName* held = Ref<const QualifiedName>(&name).Detach();
  const auto length = static_cast<uint32_t>(value.size());
  std::byte* record = block_->records() + block_->size;
  std::memcpy(record, &held, sizeof held);
  std::memcpy(record + kLengthOffset, &length, sizeof length);
  value.copy(reinterpret_cast<char*>(record + kValueOffset), length);
  block_->size += kValueOffset + length;
}

void ListeAttributsBrutsDocx::CopieAttributsBruts(const ListeAttributsBrutsDocx& source) {
  if (source.empty()) return;
  Reserve(source.block_->size);
  for (const CAttributBrutDocx attribute : source) AjouteAttributBrut(attribute.name, attribute.value);
}

void ListeAttributsBrutsDocx::LibereAttributsBruts() noexcept {
  for (const CAttributBrutDocx attribute : *this) Ref<const QualifiedName>::Adopt(&attribute.name);
  if (!block_) return;
  FreeNodeMemory(block_, sizeof(Block) + block_->capacity);
  block_ = nullptr;
}

void ListeAttributsBrutsDocx::Reserve(size_t extra) {
  const size_t size = block_ ? block_->size : 0;
  if (block_ && size + extra <= block_->capacity) return;
  const size_t capacity = std::max(size + extra, 2 * size);
  if (capacity > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();

  auto* grown = new (AllocateNodeMemory(sizeof(Block) + capacity))
      Block{static_cast<uint32_t>(size), static_cast<uint32_t>(capacity)};
  if (block_) {
    std::memcpy(grown->records(), block_->records(), size);
    FreeNodeMemory(block_, sizeof(Block) + block_->capacity);
  }
  block_ = grown;
}

}  // namespace kz
