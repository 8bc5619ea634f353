// The Static class: a label or frame that shows its text and takes no input.
#include "controls/control_procs.h"
#include "tavwin/window_table.h"
#include "window_slots.h"

namespace tavwin {

LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = FindRecord(window);
  return record ? DefWindowProcOf(*record, message, wParam, lParam) : 0;
}

}  // namespace tavwin
