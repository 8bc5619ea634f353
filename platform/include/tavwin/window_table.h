// The window table: every window is a record (class, id, styles, text,
// rectangle, parent, children in creation order = z-order, attached CWnd,
// per-class state). A handle is never reused, so a stale handle is detected
// and answered like an invalid one. SendMessage calls the window procedure at
// once; there is no queue.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>
#include <vector>

#include "tavwin/win_types.h"

class CWnd;
struct NMHDR;

namespace tavwin {

struct WindowRecord;

// State that a window class keeps per window (the items of a combo box, the
// range of an up-down, ...); owned by the record.
struct WindowClassState {
  virtual ~WindowClassState() = default;
  // Appends what a window dump shows of the state.
  virtual void Describe(const WindowRecord& record, std::string& out) const;
};

// Where a record keeps its class state: a state that fits lies in the record
// itself, so that most controls cost no allocation of their own; a larger
// one is allocated.
class WindowStateHolder {
 public:
  WindowStateHolder() = default;
  WindowStateHolder(const WindowStateHolder&) = delete;
  WindowStateHolder& operator=(const WindowStateHolder&) = delete;
  ~WindowStateHolder() { Reset(); }

  // Replaces the state by a new T.
  template <typename T>
  T& Emplace() {
    Reset();
    T* state = nullptr;
    if constexpr (sizeof(T) <= sizeof m_room && alignof(T) <= alignof(std::max_align_t)) {
      state = new (m_room) T();
    } else {
      state = new T();
    }
    m_state = state;
    return *state;
  }

  WindowClassState* get() const { return m_state; }
  explicit operator bool() const { return m_state != nullptr; }
  WindowClassState* operator->() const { return m_state; }

 private:
  void Reset() {
    WindowClassState* state = m_state;
    m_state = nullptr;
    if (static_cast<void*>(state) == static_cast<void*>(m_room)) {
      state->~WindowClassState();
    } else {
      delete state;
    }
  }

  alignas(std::max_align_t) unsigned char m_room[64];
  WindowClassState* m_state = nullptr;
};

// A child in its parent's list, with its id, which GetDlgItem looks for.
struct ChildEntry {
  HWND handle = nullptr;
  UINT_PTR id = 0;
};

struct WindowRecord {
  HWND handle = nullptr;
  std::string className;
  WNDPROC proc = nullptr;  // the class procedure (or a replacement set with GWLP_WNDPROC)
  DWORD style = 0;
  DWORD exStyle = 0;
  UINT_PTR id = 0;
  std::string text;
  RECT rect{};  // relative to the parent's client area
  HWND parent = nullptr;
  std::vector<ChildEntry> children;  // creation order = z-order, top first
  HINSTANCE instance = nullptr;
  HFONT font = nullptr;
  LONG_PTR userData = 0;
  CWnd* wnd = nullptr;        // the attached (permanent) CWnd, if any
  CWnd* temporary = nullptr;  // a CWnd made by CWnd::FromHandle; owned
  WindowStateHolder state;
  bool destroying = false;
  bool abandoned = false;  // destroyed because its creation failed

  ~WindowRecord();
};

// Registers a window class; later registrations of the same name (compared
// without case) replace the procedure. The MFC window class and the control
// classes (Button, Edit, Static, ComboBox, msctls_updown32, SysTabControl32,
// SysListView32, SysHeader32) and the dialog class #32770 are built in.
void RegisterWindowClass(const std::string& name, WNDPROC proc);
WNDPROC FindWindowClass(const std::string& name);

// The record of a live window, or null for a stale or foreign handle.
WindowRecord* FindWindowRecord(HWND window);

// DefWindowProcA for a window whose record is at hand.
LRESULT DefWindowProcOf(WindowRecord& record, UINT message, WPARAM wParam, LPARAM lParam);

// The next window created gets this CWnd attached before its first message
// (MFC's creation hook); its PreSubclassWindow runs as it is attached.
void HookWindowCreate(CWnd* wnd);

// Destroys a window whose creation failed; its CWnd is detached without
// PostNcDestroy, so the object stays with the caller of the creation.
void AbandonWindow(HWND window);

// Installs the class state of a window being created.
template <typename T>
T& InstallWindowState(HWND window) {
  return FindWindowRecord(window)->state.Emplace<T>();
}

// The class state of a window's record, when it is of type T (each class
// has its own type of state, derived from none other).
template <typename T>
T* StateOf(WindowRecord* record) {
  WindowClassState* state = record ? record->state.get() : nullptr;
  return state && typeid(*state) == typeid(T) ? static_cast<T*>(state) : nullptr;
}

template <typename T>
T* WindowState(HWND window) {
  return StateOf<T>(FindWindowRecord(window));
}

// Sends a notification to the window's parent (WM_COMMAND with the code and
// the window's id).
LRESULT NotifyParentCommand(HWND window, UINT code);
// Sends a WM_NOTIFY with the header filled from the window and the code.
LRESULT NotifyParent(HWND window, NMHDR& header, UINT code);

// Whether the window is of the class (compared without case).
bool IsWindowOfClass(HWND window, const char* className);

// Number of live windows (for leak checks in tests).
size_t LiveWindowCount();

// Holds a key down or lets it go, for GetKeyState (the user-action driver's
// HeldKey does it).
void SetKeyDown(UINT key, bool down);

}  // namespace tavwin

struct CREATESTRUCTA {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
};
using CREATESTRUCT = CREATESTRUCTA;

struct WINDOWPOS {
  HWND hwnd;
  HWND hwndInsertAfter;
  int x;
  int y;
  int cx;
  int cy;
  UINT flags;
};

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param);
BOOL DestroyWindow(HWND window);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

BOOL IsWindow(HWND window);
BOOL IsWindowEnabled(HWND window);
BOOL IsWindowVisible(HWND window);  // visible itself and every ancestor
BOOL EnableWindow(HWND window, BOOL enable);
BOOL ShowWindow(HWND window, int command);
HWND GetParent(HWND window);
HWND GetWindow(HWND window, UINT command);
BOOL IsChild(HWND parent, HWND window);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND window);
LONG_PTR GetWindowLongPtrA(HWND window, int index);
LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value);
int GetClassNameA(HWND window, LPSTR buffer, int size);

BOOL SetWindowTextA(HWND window, LPCSTR text);
int GetWindowTextA(HWND window, LPSTR buffer, int size);
int GetWindowTextLengthA(HWND window);
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size);
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL GetWindowRect(HWND window, LPRECT rect);

HWND SetFocus(HWND window);
HWND GetFocus();
// Negative while the key is held down.
SHORT GetKeyState(int key);
