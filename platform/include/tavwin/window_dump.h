// A readable dump of a window tree for failure messages: one line per
// window (class, id, attached MFC class, text, visibility, enabled state,
// focus, and what its class keeps: check state, items and selection, range
// and position, rows), children indented under their parent.
#pragma once

#include <string>

#include "tavwin/win_types.h"

namespace tavwin {

std::string DumpWindowTree(HWND root);

}  // namespace tavwin
