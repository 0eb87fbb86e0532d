#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace kz {

class CPartieDocx;
class PackageDocx;

// The paths that are taken in a package: those of its parts, and the entries of the file it holds.
class PartNames {
 public:
  explicit PartNames(const PackageDocx& package);

  // Counts in the part and all that it refers to.
  void AddTree(const CPartieDocx& part);
  // Counts in the part alone.
  void Add(const CPartieDocx& part);
  bool Knows(const CPartieDocx& part) const { return parts_.contains(&part); }

  // The first free path of the form stem, number from 1, extension.
  std::u16string Numbered(std::u16string_view stem, std::u16string_view extension) const;
  // The path itself when it is free; else the same with the first free number in place of its own.
  std::u16string Like(std::u16string_view path) const;

 private:
  bool IsFree(std::u16string_view path) const;

  const PackageDocx& package_;
  std::unordered_set<const CPartieDocx*> parts_;
  std::unordered_set<std::u16string> keys_;
};

}  // namespace kz
