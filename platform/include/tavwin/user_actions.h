// The user-action driver for tests and the host stand-in: acts on the
// controls of a window (found by id among its children) as a user would,
// with the notifications a user's action gives. An action that a user could
// not take (the control is missing, of another class, hidden, disabled or
// inside a disabled window, or outside the innermost open modal dialog) is
// refused: it changes nothing, answers false and is reported to the action
// failure handler with a dump of the window tree.
#pragma once

#include <functional>
#include <string>

#include "tavwin/window_table.h"

namespace tavwin {

using ActionFailureHandler = std::function<void(const std::string& report)>;

// Installs the handler of refused actions and answers the previous one; the
// default handler writes the report to standard error.
ActionFailureHandler SetActionFailureHandler(ActionFailureHandler handler);
void ReportActionFailure(const std::string& report);

// Holds a key down while it lives, as a user holds Shift while pressing Tab.
class HeldKey {
 public:
  explicit HeldKey(UINT key) : m_key(key) { SetKeyDown(m_key, true); }
  ~HeldKey() { SetKeyDown(m_key, false); }
  HeldKey(const HeldKey&) = delete;
  HeldKey& operator=(const HeldKey&) = delete;

 private:
  UINT m_key;
};

class UserActions {
 public:
  explicit UserActions(HWND window) : m_window(window) {}

  // A button: check boxes and radio buttons of the automatic kinds change
  // their state first, then BN_CLICKED.
  bool Click(int id);
  // The item at the index (or the first whose whole text is this one,
  // compared without case) of a combo box: the selection, then CBN_SELCHANGE.
  bool Select(int id, int index);
  bool SelectText(int id, const std::string& text);
  // Into an edit control, whose whole text is selected first (as when the
  // user tabs into it): each byte as WM_CHAR, so ES_NUMBER, ES_READONLY and
  // the text limit apply; a double-byte character is its two bytes.
  bool Type(int id, const std::string& text);
  // Pastes the text over the whole text of an edit control: the read-only
  // state and the limit apply, ES_NUMBER does not.
  bool Paste(int id, const std::string& text);
  // Clicks of an up-down control's arrows: up for a positive count.
  bool Spin(int id, int clicks);
  // A row of a list view; a row outside the list is the empty area below.
  bool ClickRow(int id, int row);
  bool DoubleClickRow(int id, int row);
  bool ClickTab(int id, int index);
  // Focuses the control, then presses the key: WM_KEYDOWN goes through the
  // PreTranslateMessage walk and, when nobody takes it, to the control.
  bool PressKey(int id, UINT key);
  // Presses the key in the window that has the focus.
  bool PressKey(UINT key);
  // The close box of the window itself.
  bool Close();

 private:
  // The control when the user can reach it; otherwise reports why not.
  HWND Reach(const char* action, int id, const char* className) const;
  bool Refuse(const std::string& action, HWND target, const std::string& why) const;

  HWND m_window;
};

}  // namespace tavwin
