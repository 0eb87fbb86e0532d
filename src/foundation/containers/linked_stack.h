#pragma once

#include <utility>

namespace kz {

// A stack of nodes that it does not own, chained through their member `kLink`.
template <class Node, Node* Node::*kLink = &Node::next>
class CPileChainee {
 public:
  bool empty() const { return top_ == nullptr; }
  Node* Top() const { return top_; }

  // Answers the node that was on top.
  Node* Empile(Node& node) { return node.*kLink = std::exchange(top_, &node); }

  // Takes the top node off and clears its link; null when the stack is empty.
  Node* pDepile() { return top_ ? std::exchange(top_, std::exchange(top_->*kLink, nullptr)) : nullptr; }

 private:
  Node* top_ = nullptr;
};

}  // namespace kz
