#include "docx/tree/attribute_list.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <new>
#include <string>
#include <utility>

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

// A value that a property element often holds alone, such as an on-off flag, a size or a colour.
constexpr size_t kCommonValueLength = 8;
// The most lists of one attribute that are kept for sharing; they stay until the library goes.
constexpr size_t kCommonListCount = 4096;

bool HasLocalName(const CAttributBrutDocx& attribute, KnownName name) {
  return attribute.name.local() == name.local && attribute.name.ns() != XmlNamespace::kDeclaration;
}

}  // namespace

// A block has no room beyond what its size rounds up to, so that its capacity follows from its size.
struct ListeAttributsBrutsDocx::Block {
  uint32_t size;
  // The lists that share the block. Documents on different threads may share it through a copy.
  std::atomic<uint32_t> holders;

  std::byte* records() { return reinterpret_cast<std::byte*>(this + 1); }
  const std::byte* records() const { return reinterpret_cast<const std::byte*>(this + 1); }
  size_t capacity() const { return BytesFor(size) - sizeof(Block); }

  static size_t BytesFor(size_t size) { return NodeBlockSize(sizeof(Block) + size); }
  static Block* Make(size_t size) {
    if (size > std::numeric_limits<uint32_t>::max() - sizeof(Block)) throw std::bad_alloc();
    return new (AllocateNodeMemory(BytesFor(size))) Block{static_cast<uint32_t>(size), 1};
  }
  static void Free(Block* block) noexcept { FreeNodeMemory(block, BytesFor(block->size)); }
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
  if (empty() && value.size() <= kCommonValueLength) {
    *this = Common(name, value);
    return;
  }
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

ListeAttributsBrutsDocx ListeAttributsBrutsDocx::Common(KnownName name, std::string_view value) {
  // Documents on different threads share the lists, as they share the names.
  // The name first, so that the table of names outlives these lists; they go with the library, and a list still in a
  // document keeps its own hold on the block.
  const Ref<const QualifiedName> qualified = QualifiedName::Of(name);
  static std::mutex mutex;
  static std::map<std::pair<const QualifiedName*, std::string>, ListeAttributsBrutsDocx> lists;

  const std::lock_guard lock(mutex);
  auto key = std::pair(qualified.get(), std::string(value));
  if (const auto found = lists.find(key); found != lists.end()) return found->second;
  ListeAttributsBrutsDocx list;
  list.AjouteAttributBrut(*qualified, value);
  if (lists.size() < kCommonListCount) lists.emplace(std::move(key), list);
  return list;
}

void ListeAttributsBrutsDocx::Remove(KnownName name) {
  if (!Find(name)) return;
  ListeAttributsBrutsDocx kept;
  for (const CAttributBrutDocx attribute : *this) {
    if (!HasLocalName(attribute, name)) kept.AjouteAttributBrut(attribute.name, attribute.value);
  }
  *this = std::move(kept);
}

ListeAttributsBrutsDocx::ListeAttributsBrutsDocx(const ListeAttributsBrutsDocx& other) noexcept : block_(other.block_) {
  if (block_) block_->holders.fetch_add(1, std::memory_order_relaxed);
}

void ListeAttributsBrutsDocx::AjouteAttributBrut(const QualifiedName& name, std::string_view value) {
  const size_t start = block_ ? block_->size : 0;
  Extend(kValueOffset + value.size());
  const QualifiedName* held = Ref<const QualifiedName>(&name).Detach();
  const auto length = static_cast<uint32_t>(value.size());
  std::byte* record = block_->records() + start;
  std::memcpy(record, &held, sizeof held);
  std::memcpy(record + kLengthOffset, &length, sizeof length);
  value.copy(reinterpret_cast<char*>(record + kValueOffset), length);
}

void ListeAttributsBrutsDocx::CopieAttributsBruts(const ListeAttributsBrutsDocx& source) {
  if (source.empty()) return;
  if (!block_) {
    *this = source;
    return;
  }
  // Through a copy, since the source may be this list.
  const ListeAttributsBrutsDocx appended(source);
  for (const CAttributBrutDocx attribute : appended) AjouteAttributBrut(attribute.name, attribute.value);
}

void ListeAttributsBrutsDocx::LibereAttributsBruts() noexcept {
  Block* block = std::exchange(block_, nullptr);
  if (!block || block->holders.fetch_sub(1, std::memory_order_acq_rel) > 1) return;
  for (Iterator at(block->records()), end(block->records() + block->size); at != end; ++at) {
    Ref<const QualifiedName>::Adopt(&(*at).name);
  }
  Block::Free(block);
}

void ListeAttributsBrutsDocx::Extend(size_t extra) {
  const size_t size = block_ ? block_->size : 0;
  const bool shared = block_ && block_->holders.load(std::memory_order_acquire) > 1;
  if (block_ && !shared && size + extra <= block_->capacity()) {
    block_->size = static_cast<uint32_t>(size + extra);
    return;
  }
  if (size + extra < size) throw std::bad_alloc();
  Block* grown = Block::Make(size + extra);
  if (!block_) {
    block_ = grown;
    return;
  }
  std::memcpy(grown->records(), block_->records(), size);
  if (shared) {
    // The copy holds names of its own.
    for (Iterator at(grown->records()), end(grown->records() + size); at != end; ++at) (*at).name.AddRef();
    LibereAttributsBruts();
  } else {
    Block::Free(block_);
  }
  block_ = grown;
}

size_t SharedAttributeLists::Bytes::operator()(const ListeAttributsBrutsDocx& list) const {
  const ListeAttributsBrutsDocx::Block& block = *list.block_;
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(block.records()), block.size});
}

bool SharedAttributeLists::Bytes::operator()(const ListeAttributsBrutsDocx& first,
                                             const ListeAttributsBrutsDocx& second) const {
  return first.block_->size == second.block_->size &&
         std::memcmp(first.block_->records(), second.block_->records(), first.block_->size) == 0;
}

void SharedAttributeLists::Share(ListeAttributsBrutsDocx& list) {
  // A long list is seldom met twice.
  constexpr size_t kLongest = 64;
  if (list.empty() || list.block_->size > kLongest) return;
  const auto [kept, added] = lists_.insert(list);
  if (!added) list = *kept;
}

}  // namespace kz
