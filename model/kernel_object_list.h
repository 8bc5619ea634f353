// The kernel object lists of the special categories.
#pragma once

#include <utility>
#include <vector>

#include "core/ptree_helpers.h"

namespace VEMO {

// Appends a new object of the kind with its defaults, read from a VEMO-form
// element; the answer of its Read is not consulted.
template <typename Object>
void AppendKernelObject(std::vector<Object>& list, const PTree& node) {
  Object object;
  object.Read(node, false);
  list.push_back(std::move(object));
}

}  // namespace VEMO
