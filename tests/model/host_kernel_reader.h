// What a host reads of a kernel object that the module lends it. Built as a
// library of its own that links against nothing of the module, so it can
// only reach a lent object as the host does: its fields and its table of
// virtual operations.
#pragma once

#include <string>

#include <tavwin/win_types.h>

namespace hostreader {

// One line with every value of the object, the base ones taken through
// its virtual Write; an unknown kind gives "kind <n>".
std::string DescribeKernelObject(WPARAM kind, LPARAM object);

}  // namespace hostreader
