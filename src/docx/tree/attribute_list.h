#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "docx/tree/names.h"

namespace kz {

// One attribute of a list, valid until the list changes. The value is UTF-8.
struct CAttributBrutDocx {
  const QualifiedName& name;
  std::string_view value;
};

// The attributes of one element, as text and in the order they came, packed in a single block. A copy shares the
// block until one of them changes.
class ListeAttributsBrutsDocx {
 public:
  class Iterator {
   public:
    explicit Iterator(const std::byte* position) : position_(position) {}
    CAttributBrutDocx operator*() const;
    Iterator& operator++();
    bool operator==(const Iterator&) const = default;

   private:
    const std::byte* position_;
  };

  ListeAttributsBrutsDocx() = default;
  ListeAttributsBrutsDocx(const ListeAttributsBrutsDocx& other) noexcept;
  ListeAttributsBrutsDocx(ListeAttributsBrutsDocx&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  ListeAttributsBrutsDocx& operator=(ListeAttributsBrutsDocx other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }
  ~ListeAttributsBrutsDocx() { LibereAttributsBruts(); }

  Iterator begin() const;
  Iterator end() const;
  bool empty() const { return begin() == end(); }

  // The attribute of that name or, failing that, the first of that local name in any namespace.
  std::optional<std::string_view> Find(KnownName name) const;
  // Replaces the value of the attribute of exactly that name, or appends the attribute. An empty list that takes a
  // short value shares its block with the others that took the same.
  void Set(KnownName name, std::string_view value);
  // Removes what Find would find, until it finds nothing.
  void Remove(KnownName name);

  // Appends, without looking for an attribute of the same name. The value must not lie in this list.
  void AjouteAttributBrut(const QualifiedName& name, std::string_view value);
  // Appends the attributes of another list.
  void CopieAttributsBruts(const ListeAttributsBrutsDocx& source);
  void LibereAttributsBruts() noexcept;

 private:
  friend class SharedAttributeLists;
  struct Block;

  // A list of that one attribute.
  static ListeAttributsBrutsDocx Common(KnownName name, std::string_view value);

  // Adds `extra` bytes, not yet written, to the end of a block of this list's own.
  void Extend(size_t extra);

  Block* block_ = nullptr;
};

// The lists of the elements of one reading, so that equal lists share one block: most elements of a kind bear the same
// few attributes with the same values. Names are equal only as the same object, as the names of one reading are.
class SharedAttributeLists {
 public:
  // Makes the list share the block of an equal one that came before, or keeps its block for those that follow.
  void Share(ListeAttributsBrutsDocx& list);

 private:
  struct Bytes {
    size_t operator()(const ListeAttributsBrutsDocx& list) const;
    bool operator()(const ListeAttributsBrutsDocx& first, const ListeAttributsBrutsDocx& second) const;
  };

  std::unordered_set<ListeAttributsBrutsDocx, Bytes, Bytes> lists_;
};

}  // namespace kz
