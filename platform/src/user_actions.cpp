/*
 * Carries out what a user does to a window, such as clicking, typing or closing, by sending
 * messages, and refuses what a user could not do. An action on a control by id first goes through
 * Reach, which finds the control, checks its class and asks Obstacle whether it can be used now. A
 * refusal goes through Refuse, which joins the reason to a dump of the window tree and passes it
 * to the one handler that Handler() holds. The actions return false after a refusal and true once
 * their messages are sent.
 */
#include "tavwin/user_actions.h"

#include <iostream>
#include <utility>

#include "controls/control_procs.h"
#include "tavwin/babel.h"
#include "tavwin/clipboard.h"
#include "tavwin/control_messages.h"
#include "tavwin/modal_driver.h"
#include "tavwin/window_dump.h"
#include "tavwin/wnd.h"

namespace tavwin {
namespace {

// Allocated once and not destroyed, so a report made while static objects are torn down still
// finds a handler. Until it is replaced, reports go to standard error.
ActionFailureHandler& Handler() {
  static auto* handler = new ActionFailureHandler([](const std::string& report) { std::cerr << report; });
  return *handler;
}

bool IsChildWindow(HWND window) { return (GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) != 0; }

// Climbs until a window lacks WS_CHILD, so an owned popup is its own top level and the climb does
// not go on to its owner.
HWND TopLevelOf(HWND window) {
  while (window && IsChildWindow(window)) window = GetParent(window);
  return window;
}

// Why a user could not act on the window now; empty when they could.
std::string Obstacle(HWND window) {
  if (!IsWindow(window)) return "the window does not exist";
  const std::vector<HWND>& modal = OpenModalDialogs();
  // Only the last dialog in the list, taken as the innermost, accepts input, along with the
  // controls inside it.
  if (!modal.empty() && window != modal.back() && !IsChild(modal.back(), window)) {
    return "it lies outside the open modal dialog";
  }
  if (!IsWindowVisible(window)) return "it is hidden";
  // A disabled parent blocks its children although their own style bit is clear. The walk ends at
  // the first window that is not a child, so a disabled owner does not block its popup.
  for (HWND around = window; around; around = IsChildWindow(around) ? GetParent(around) : nullptr) {
    if (!IsWindowEnabled(around)) return around == window ? "it is disabled" : "a window around it is disabled";
  }
  return std::string();
}

std::string Describe(HWND window) {
  char className[64] = "";
  GetClassNameA(window, className, sizeof className);
  // One byte more than the text, for the terminator that WM_GETTEXT writes; the resize below cuts
  // it off again.
  std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  std::string described = std::string(className) + " \"" + babel::Cp932ToUtf8(text) + "\"";
  if (IsChildWindow(window)) described += " id=" + std::to_string(GetDlgCtrlID(window));
  return described;
}

// Button types are numbers in a shared field, not separate flags: BS_AUTOCHECKBOX is 3 and
// BS_GROUPBOX is 7, so testing single bits would mix them up.
bool IsGroupBox(HWND button) { return (GetWindowLongPtrA(button, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX; }

// The character a key gives when it reaches a window untranslated.
char CharacterOfKey(UINT key) {
  switch (key) {
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return '\x1B';
    case VK_SPACE: return ' ';
    default: return '\0';
  }
}

// Offers the key to the PreTranslateMessage chain first, as a message loop would. If nothing there
// takes it, the target gets WM_KEYDOWN and, for the keys CharacterOfKey knows, WM_CHAR; VK_F1
// gives '\0' and so no character. WM_KEYUP follows in both cases.
void PressKeyIn(HWND target, UINT key) {
  MSG msg{target, WM_KEYDOWN, key, 0, 0, {0, 0}};
  if (!CWnd::WalkPreTranslateTree(&msg)) {
    SendMessageA(target, WM_KEYDOWN, key, 0);
    if (const char character = CharacterOfKey(key)) {
      SendMessageA(target, WM_CHAR, static_cast<unsigned char>(character), 0);
    }
  }
  SendMessageA(target, WM_KEYUP, key, 0);
}

void SelectAllText(HWND edit) {
  SetFocus(edit);
  // From 0 to -1 selects the whole text, so the next character or paste replaces it.
  SendMessageA(edit, EM_SETSEL, 0, -1);
}

}  // namespace

// Hands back the previous handler, so a caller can put it back later.
ActionFailureHandler SetActionFailureHandler(ActionFailureHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void ReportActionFailure(const std::string& report) {
  // An empty handler drops the report.
  if (Handler()) Handler()(report);
}

// Returns false in every case, so that an action can refuse and return in one statement.
bool UserActions::Refuse(const std::string& action, HWND target, const std::string& why) const {
  std::string report = action + " refused";
  if (target) report += " on " + Describe(target);
  // The dump starts at the top level window, so it also shows what surrounds m_window.
  report += ": " + why + "\n" + DumpWindowTree(TopLevelOf(m_window));
  ReportActionFailure(report);
  return false;
}

// Returns null only after reporting the refusal, so callers just return false. The class is tested
// before the obstacles, and a null className accepts a control of any class.
HWND UserActions::Reach(const char* action, int id, const char* className) const {
  const std::string what = std::string(action) + " (control " + std::to_string(id) + ")";
  HWND control = GetDlgItem(m_window, id);
  if (!control) {
    Refuse(what, m_window, "it has no such control");
    return nullptr;
  }
  if (className && !IsWindowOfClass(control, className)) {
    Refuse(what, control, std::string("it is not a ") + className);
    return nullptr;
  }
  const std::string obstacle = Obstacle(control);
  if (!obstacle.empty()) {
    Refuse(what, control, obstacle);
    return nullptr;
  }
  return control;
}

bool UserActions::Click(int id) {
  HWND button = Reach("Click", id, WC_BUTTONA);
  if (!button) return false;
  if (IsGroupBox(button)) return Refuse("Click", button, "a group box takes no clicks");
  // The focus moves before the click, so the control that loses it handles WM_KILLFOCUS before the
  // button acts.
  SetFocus(button);
  ClickButton(button);
  return true;
}

bool UserActions::Select(int id, int index) {
  HWND comboBox = Reach("Select", id, WC_COMBOBOXA);
  if (!comboBox) return false;
  // Valid items run from 0 to the count less one: with 3 items, index 3 is refused.
  if (index < 0 || index >= SendMessageA(comboBox, CB_GETCOUNT, 0, 0)) {
    return Refuse("Select item " + std::to_string(index), comboBox, "the list has no such item");
  }
  SetFocus(comboBox);
  SelectComboBoxItem(comboBox, index);
  return true;
}

bool UserActions::SelectText(int id, const std::string& text) {
  HWND comboBox = Reach("Select", id, WC_COMBOBOXA);
  if (!comboBox) return false;
  // A start of -1 searches the list from its first item, and the whole item text must match.
  const LRESULT index =
      SendMessageA(comboBox, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
  if (index == CB_ERR) {
    return Refuse("Select \"" + babel::Cp932ToUtf8(text) + "\"", comboBox, "the list has no such item");
  }
  SetFocus(comboBox);
  SelectComboBoxItem(comboBox, static_cast<int>(index));
  return true;
}

bool UserActions::Type(int id, const std::string& text) {
  HWND edit = Reach("Type", id, WC_EDITA);
  if (!edit) return false;
  SelectAllText(edit);
  for (const char byte : text) {
    // A handler of an earlier character may have closed the window; the remaining bytes are then
    // dropped.
    if (!IsWindow(edit)) break;
    // Goes through unsigned char, since a signed char of 0x82 would widen to a huge WPARAM instead
    // of 0x82.
    SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(byte), 0);
  }
  return true;
}

bool UserActions::Paste(int id, const std::string& text) {
  HWND edit = Reach("Paste", id, WC_EDITA);
  if (!edit) return false;
  SelectAllText(edit);
  // The text travels by the clipboard, so whatever the clipboard held before is replaced.
  SetClipboardText(text);
  SendMessageA(edit, WM_PASTE, 0, 0);
  return true;
}

bool UserActions::Spin(int id, int clicks) {
  HWND upDown = Reach("Spin", id, UPDOWN_CLASSA);
  if (!upDown) return false;
  // The sign gives the direction and the size the number of steps: -3 steps three times with
  // false. It stops early if a step destroys the control.
  for (int i = 0; i < (clicks < 0 ? -clicks : clicks) && IsWindow(upDown); ++i) StepUpDown(upDown, clicks > 0);
  return true;
}

bool UserActions::ClickRow(int id, int row) {
  HWND listView = Reach("Click row", id, WC_LISTVIEWA);
  if (!listView) return false;
  SetFocus(listView);
  ClickListViewRow(listView, row, false);
  return true;
}

bool UserActions::DoubleClickRow(int id, int row) {
  HWND listView = Reach("Double-click row", id, WC_LISTVIEWA);
  if (!listView) return false;
  SetFocus(listView);
  ClickListViewRow(listView, row, true);
  return true;
}

bool UserActions::ClickTab(int id, int index) {
  HWND tab = Reach("Click tab", id, WC_TABCONTROLA);
  if (!tab) return false;
  if (index < 0 || index >= SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0)) {
    return Refuse("Click tab " + std::to_string(index), tab, "there is no such tab");
  }
  // The namespace is needed: inside the class the plain name finds this method, not the free
  // function.
  tavwin::ClickTab(tab, index);
  return true;
}

bool UserActions::PressKey(int id, UINT key) {
  HWND control = Reach("Press key", id, nullptr);
  if (!control) return false;
  SetFocus(control);
  PressKeyIn(control, key);
  return true;
}

// Acts on whichever window has the focus, which a handler may have moved since the last action.
bool UserActions::PressKey(UINT key) {
  HWND focus = GetFocus();
  if (!focus) return Refuse("Press key", nullptr, "no window has the focus");
  const std::string obstacle = Obstacle(focus);
  if (!obstacle.empty()) return Refuse("Press key", focus, obstacle);
  PressKeyIn(focus, key);
  return true;
}

bool UserActions::Close() {
  const std::string obstacle = Obstacle(m_window);
  if (!obstacle.empty()) return Refuse("Close", m_window, obstacle);
  // Starts where the close box would, so the window's WM_SYSCOMMAND and WM_CLOSE handlers run and
  // may keep it open. The true below means that the request was sent.
  SendMessageA(m_window, WM_SYSCOMMAND, SC_CLOSE, 0);
  return true;
}

}  // namespace tavwin
