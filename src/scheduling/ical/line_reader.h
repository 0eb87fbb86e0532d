#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kz {

// The parameters of a content line. Names keep their case.
class CICalTableProprietes {
 public:
  void Set(std::string_view name, std::string_view value) { parameters_.emplace_back(name, value); }
  // The last value given to that name; empty without one.
  std::string_view Find(std::string_view name) const;
  void Clear() { parameters_.clear(); }

 private:
  std::vector<std::pair<std::string, std::string>> parameters_;
};

// One content line, unfolded and with its escapes undone. Its texts are UTF-8.
struct CLigneICal {
  std::string name;
  std::string value;
  CICalTableProprietes parameters;
};

// The components that are open, outermost first. Names are compared as keywords.
class CICalListeLignes {
 public:
  void Open(std::string_view name);
  // Closes the outermost component of that name, with all that is open inside it.
  void Close(std::string_view name);
  // Whether the innermost component has that name and no other has.
  bool IsDirectlyInside(std::string_view name) const;

 private:
  std::vector<std::string> names_;
  std::unordered_map<std::string, size_t> outermost_;
};

// Cuts iCalendar text, which must outlive it, into content lines. Only CR LF ends a line.
class CLecteurICal {
 public:
  explicit CLecteurICal(std::string_view text) : rest_(text) {}

  // Reads the next line. False at the first one without a name, such as an empty one, and at the last CR LF. The
  // calendar's own VERSION line is not handed out: it selects the escapes.
  bool ICalDecoupeLignes(CLigneICal& line);

 private:
  // The next line with its continuations joined; valid until the next call.
  std::string_view Unfold();
  std::optional<std::string_view> TakePhysicalLine();

  std::string_view rest_;
  std::string unfolded_;
  double version_ = 0;
  CICalListeLignes components_;
};

}  // namespace kz
