#pragma once

#include "foundation/archive/binary_buffer.h"
#include "pivot/result/result_tree.h"

// A result tree is stored as its number of nodes, the index of its root, then a record for each node:
//
//   leaf flag, index, number of children, the children (a key, then a target), and the target of the total.
//
// A target is the values of a cell in a leaf, else the index of a node. A shared node is stored once.

namespace kz {

void WriteTree(CXBufferBinaire& buffer, const ResultTree& tree);

// Fills an empty tree. False unless the records make a whole tree of that tree's depth.
bool ReadTree(CXBufferBinaire& buffer, ResultTree& tree);

// Puts the keys of each node in the order of the tree's levels, which may have changed since they were stored.
void RestoreKeyOrder(ResultTree& tree);

}  // namespace kz
