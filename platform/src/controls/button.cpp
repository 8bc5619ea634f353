// The Button class: push buttons, check boxes, radio buttons and group boxes.
#include <algorithm>

#include "controls/control_procs.h"
#include "tavwin/control_messages.h"
#include "tavwin/window_table.h"
#include "window_slots.h"

namespace tavwin {
namespace {

// State kept per button window, from WM_NCCREATE on. The kind is not stored here but read from the
// style each time, so BM_SETSTYLE takes effect at once and leaves check as it was.
struct ButtonState final : WindowClassState {
  int check = BST_UNCHECKED;
  bool pushed = false;

  void Describe(const WindowRecord& record, std::string& out) const override;
};

DWORD KindOf(const WindowRecord& record) { return record.style & BS_TYPEMASK; }

// The highest check state the kind keeps; 0 for buttons without one.
int MaxCheckState(DWORD kind) {
  switch (kind) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return BST_CHECKED;
    case BS_3STATE:
    case BS_AUTO3STATE: return BST_INDETERMINATE;
    default: return BST_UNCHECKED;
  }
}

const char* KindName(DWORD kind) {
  switch (kind) {
    case BS_PUSHBUTTON: return "push";
    case BS_DEFPUSHBUTTON: return "default push";
    case BS_CHECKBOX: return "check box";
    case BS_AUTOCHECKBOX: return "auto check box";
    case BS_RADIOBUTTON: return "radio";
    case BS_3STATE: return "3-state";
    case BS_AUTO3STATE: return "auto 3-state";
    case BS_GROUPBOX: return "group box";
    case BS_AUTORADIOBUTTON: return "auto radio";
    default: return "button";
  }
}

void ButtonState::Describe(const WindowRecord& record, std::string& out) const {
  out += ' ';
  out += KindName(KindOf(record));
  if (check == BST_CHECKED) out += " checked";
  if (check == BST_INDETERMINATE) out += " indeterminate";
}

// The class is tested as well, because the same low style bits mean other things in other control
// classes.
bool IsAutoRadio(HWND window) {
  const WindowRecord* record = FindRecord(window);
  return record && IsWindowOfClass(window, WC_BUTTONA) && KindOf(*record) == BS_AUTORADIOBUTTON;
}

bool StartsGroup(HWND window) { return (GetWindowLongPtrA(window, GWL_STYLE) & WS_GROUP) != 0; }

// Unchecks the other automatic radio buttons of the button's group: from the
// nearest sibling at or before it that starts a group, up to the next one, in
// z-order, hidden and disabled buttons included.
void UncheckAutoRadioGroup(HWND button) {
  const WindowRecord* parent = FindRecord(GetParent(button));
  if (!parent) return;
  const std::vector<ChildEntry>& siblings = parent->children;
  const auto self =
      std::find_if(siblings.begin(), siblings.end(), [&](const ChildEntry& child) { return child.handle == button; });
  if (self == siblings.end()) return;
  // With siblings A (WS_GROUP), B, C, D (WS_GROUP) and C clicked, the walk back stops at A, then A
  // and B are unchecked and D ends the loop. If no sibling before the button starts a group, the
  // group begins at the first child.
  auto first = self;
  while (first != siblings.begin() && !StartsGroup(first->handle)) --first;
  for (auto it = first; it != siblings.end(); ++it) {
    if (it != first && StartsGroup(it->handle)) break;
    // BM_SETCHECK does not come back to this function, so unchecking a sibling cannot start
    // another pass over the group.
    if (it->handle != button && IsAutoRadio(it->handle)) SendMessageA(it->handle, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

}  // namespace

void ClickButton(HWND button) {
  WindowRecord* record = FindRecord(button);
  auto* state = StateOf<ButtonState>(FindRecord(button));
  if (!record || !state) return;
  switch (KindOf(*record)) {
    case BS_GROUPBOX: return;
    // An indeterminate state also goes to checked here, as only BST_CHECKED is turned off.
    case BS_AUTOCHECKBOX: state->check = state->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED; break;
    // Cycles 0, 1, 2 and back to 0: unchecked, checked, indeterminate.
    case BS_AUTO3STATE: state->check = (state->check + 1) % (BST_INDETERMINATE + 1); break;
    case BS_AUTORADIOBUTTON:
      state->check = BST_CHECKED;
      UncheckAutoRadioGroup(button);
      break;
    // Plain check boxes and radio buttons keep their state; the parent changes it on BN_CLICKED if
    // it wants to.
    default: break;
  }
  // Comes last because the parent's handler may destroy the button; record and state are not used
  // after it.
  NotifyParentCommand(button, BN_CLICKED);
}

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Installed before the lookups below, so that WM_NCCREATE itself already finds the state.
  if (message == WM_NCCREATE) InstallWindowState<ButtonState>(window);
  WindowRecord* record = FindRecord(window);
  auto* state = StateOf<ButtonState>(record);
  if (!record) return 0;
  if (!state) return DefWindowProcOf(*record, message, wParam, lParam);
  switch (message) {
    case BM_GETCHECK: return state->check;
    // The value is limited to what the kind can hold: 2 sent to a two-state check box stores 1,
    // and a push button stays at 0.
    case BM_SETCHECK:
      // Programmatic: no notification, and a radio button's group is left alone.
      state->check = static_cast<int>(std::min<WPARAM>(wParam, MaxCheckState(KindOf(*record))));
      return 0;
    case BM_GETSTATE: return state->check | (state->pushed ? BST_PUSHED : 0);
    case BM_SETSTATE: state->pushed = wParam != 0; return 0;
    // The low word holds the button's own style bits; the high word, with WS_GROUP and WS_VISIBLE
    // among others, is kept.
    case BM_SETSTYLE: record->style = (record->style & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFFu); return 0;
    case BM_CLICK: ClickButton(window); return 0;
    default: return DefWindowProcOf(*record, message, wParam, lParam);
  }
}

}  // namespace tavwin
