/*
 * Keeps windows as records in memory and answers the Win32 window calls from them. CreateWindowExA
 * finds the class, adds a record through WindowSlots, links it to its parent and sends the
 * creation messages. SendMessageA calls the attached CWnd or else the record's procedure directly,
 * and DefWindowProcOf holds the default behaviour. DestroyTree takes a window down with its
 * children and frees the record last. The classes, focus, held keys and the CWnd awaiting a window
 * sit in one shared WindowTable. Handlers run inside these calls and may destroy windows, so
 * handles are looked up again rather than trusted.
 */
#include "tavwin/window_table.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

#include "controls/control_procs.h"
#include "tavwin/control_messages.h"
#include "tavwin/wnd.h"
#include "window_slots.h"

namespace tavwin {
namespace {

char FoldAscii(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

// Stops at the first difference or at the end of a, then compares the characters there. "Edit" and
// "EDIT" both end together and match; "Edit" and "EditX" compare the terminator with 'x' and do
// not. A shorter b ends the loop through its own terminator.
bool EqualsFolded(const char* a, const char* b) {
  for (; *a && FoldAscii(*a) == FoldAscii(*b); ++a, ++b) {
  }
  return FoldAscii(*a) == FoldAscii(*b);
}

// A registered window class; names compare without case, as the C
// locale's strcasecmp compares them.
struct WindowClass {
  std::string name;
  WNDPROC proc;
};

// State shared by the window calls. The built-in classes are registered from the start, so
// controls can be created without a RegisterWindowClass call.
class WindowTable {
 public:
  WindowTable()
      : m_classes{{kTavMfcWindowClass, DefWindowProcA},
                  {WC_BUTTONA, ButtonProc},
                  {WC_EDITA, EditProc},
                  {WC_STATICA, StaticProc},
                  {WC_COMBOBOXA, ComboBoxProc},
                  {UPDOWN_CLASSA, UpDownProc},
                  {WC_TABCONTROLA, TabProc},
                  {WC_LISTVIEWA, ListViewProc},
                  {WC_HEADERA, HeaderProc},
                  {WC_DIALOG, DialogProc}} {}

  // The few classes are compared by length, then by their bytes, then
  // without case.
  WindowClass* FindClass(const char* name, size_t length) {
    // Equal length is tested first, which keeps memcmp within both names. The name must also end
    // in a zero, for EqualsFolded. The pointer returned holds until a new class is added, since
    // that can move the vector's elements.
    for (WindowClass& each : m_classes) {
      if (each.name.size() == length &&
          (std::memcmp(each.name.data(), name, length) == 0 || EqualsFolded(each.name.c_str(), name))) {
        return &each;
      }
    }
    return nullptr;
  }

  void RegisterClass(const std::string& name, WNDPROC proc) {
    if (WindowClass* known = FindClass(name.c_str(), name.size())) {
      // A known name gets the new procedure for windows created from now on; existing windows keep
      // the one copied into their record.
      known->proc = proc;
    } else {
      m_classes.push_back({name, proc});
    }
  }

  WindowRecord* Find(HWND window) { return Slots().Find(window); }

  // Set by HookWindowCreate and taken by the next CreateWindowExA.
  CWnd* m_pendingWnd = nullptr;
  // May hold a stale handle, so GetFocus checks it before giving it out.
  HWND m_focus = nullptr;
  std::set<UINT> m_keysDown;

 private:
  std::vector<WindowClass> m_classes;
};

// Made on first use and never destroyed, as the slots are.
WindowTable* theTable = nullptr;

// Kept out of line, so that Table() stays a test and a load once the table exists.
[[gnu::noinline]] WindowTable& MakeTable() {
  static WindowTable* table = new WindowTable;
  theTable = table;
  return *table;
}

WindowTable& Table() { return theTable ? *theTable : MakeTable(); }

// Needs the record's parent and handle, so it must run before the record is removed. A parent that
// is already gone needs no unlinking.
void UnlinkFromParent(WindowRecord* record) {
  WindowRecord* parent = Table().Find(record->parent);
  if (!parent) return;
  auto& siblings = parent->children;
  siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                [&](const ChildEntry& child) { return child.handle == record->handle; }),
                 siblings.end());
}

// WM_DESTROY reaches a window before its children, WM_NCDESTROY after them. Owned popups go too,
// because CreateWindowExA lists them among their owner's children.
void DestroyTree(HWND window) {
  WindowRecord* record = Table().Find(window);
  if (!record || record->destroying) return;
  // Set before the first message: a handler that calls DestroyWindow on this window again returns
  // early, and the record stays in place for the lines below.
  record->destroying = true;
  // The focus is dropped without a WM_KILLFOCUS.
  if (Table().m_focus == window) Table().m_focus = nullptr;
  SendMessageA(window, WM_DESTROY, 0, 0);
  // A handler may have destroyed children already; walk a copy.
  const std::vector<ChildEntry> children = record->children;
  // The handles of children that are already gone find no record and return at once.
  for (const ChildEntry& child : children) DestroyTree(child.handle);
  SendMessageA(window, WM_NCDESTROY, 0, 0);
  record = Table().Find(window);
  if (!record) return;
  UnlinkFromParent(record);
  // A CWnd still attached here did not detach on WM_NCDESTROY (it is alive:
  // a deleting PostNcDestroy detaches first).
  if (record->wnd) record->wnd->m_hWnd = nullptr;
  Slots().Remove(window);
}

// The id is kept in the parent's list of children as well.
void SetWindowId(WindowRecord& record, UINT_PTR id) {
  record.id = id;
  WindowRecord* parent = Table().Find(record.parent);
  if (!parent) return;
  for (ChildEntry& child : parent->children) {
    if (child.handle == record.handle) child.id = id;
  }
}

bool Visible(const WindowRecord* record) { return (record->style & WS_VISIBLE) != 0; }

}  // namespace

WindowSlots* theWindowSlots = nullptr;

WindowSlots& MakeWindowSlots() {
  static WindowSlots* slots = new WindowSlots;
  theWindowSlots = slots;
  return *slots;
}

// Takes the slot freed last, or grows the vector. Remove has already raised a reused slot's
// generation, so the new handle differs from the old: slot 2 gives 0x10008 at generation 0 and
// 0x100010008 at generation 1. Growth moves only the owning pointers, so addresses of existing
// records stay valid.
WindowRecord& WindowSlots::Add() {
  uint32_t index = 0;
  if (m_freeSlots.empty()) {
    index = static_cast<uint32_t>(m_slots.size());
    m_slots.emplace_back();
  } else {
    index = m_freeSlots.back();
    m_freeSlots.pop_back();
  }
  Slot& slot = m_slots[index];
  slot.record = std::make_unique<WindowRecord>();
  slot.record->handle = HandleOf(index, slot.generation);
  ++m_count;
  return *slot.record;
}

void WindowSlots::Remove(HWND window) {
  if (!Find(window)) return;
  // Reverses HandleOf on the low 32 bits: 0x10008 less 0x10000 is 8, and 8 / 4 is slot 2.
  const uint32_t index = (static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window)) - kFirstHandle) / kHandleStep;
  Slot& slot = m_slots[index];
  // Raised before the record is let go, so a lookup from within its destructor finds nothing.
  ++slot.generation;
  --m_count;
  const std::unique_ptr<WindowRecord> gone = std::move(slot.record);
  // A slot whose generations ran out is never given out again.
  if (slot.generation != 0) m_freeSlots.push_back(index);
}

// The default for control states that have nothing to add to a dump.
void WindowClassState::Describe(const WindowRecord&, std::string&) const {}

// The record owns its temporary CWnd. The handle is cleared first, so that the wrapper's
// destructor sees no window to act on.
WindowRecord::~WindowRecord() {
  if (temporary) {
    temporary->m_hWnd = nullptr;
    delete temporary;
  }
}

void RegisterWindowClass(const std::string& name, WNDPROC proc) { Table().RegisterClass(name, proc); }

WNDPROC FindWindowClass(const std::string& name) {
  const WindowClass* found = Table().FindClass(name.c_str(), name.size());
  return found ? found->proc : nullptr;
}

// Null for a stale or unknown handle. The pointer is good only until the window is destroyed, so
// do not keep it across messages.
WindowRecord* FindWindowRecord(HWND window) { return Table().Find(window); }

void HookWindowCreate(CWnd* wnd) { Table().m_pendingWnd = wnd; }

// Marks the record before destroying it, so code that runs during the destruction can tell a
// failed creation from an ordinary close.
void AbandonWindow(HWND window) {
  WindowRecord* record = Table().Find(window);
  if (!record) return;
  record->abandoned = true;
  DestroyWindow(window);
}

// The id goes in the low word and the code in the high word: id 5 with code 2 makes 0x20005.
// Without a parent nothing is sent and the answer is 0.
LRESULT NotifyParentCommand(HWND window, UINT code) {
  WindowRecord* record = Table().Find(window);
  if (!record || !record->parent) return 0;
  return SendMessageA(record->parent, WM_COMMAND, MAKEWPARAM(record->id, code), reinterpret_cast<LPARAM>(window));
}

// Fills in the header itself. Its address goes out as lParam, so a control can pass the NMHDR at
// the start of a longer structure and the parent can read the rest.
LRESULT NotifyParent(HWND window, NMHDR& header, UINT code) {
  WindowRecord* record = Table().Find(window);
  if (!record || !record->parent) return 0;
  header.hwndFrom = window;
  header.idFrom = record->id;
  header.code = code;
  return SendMessageA(record->parent, WM_NOTIFY, record->id, reinterpret_cast<LPARAM>(&header));
}

// Compares without case because the record keeps the name as the creator spelled it, not as it was
// registered.
bool IsWindowOfClass(HWND window, const char* className) {
  WindowRecord* record = Table().Find(window);
  return record && className && EqualsFolded(record->className.c_str(), className);
}

// A window being destroyed still counts until its record is removed.
size_t LiveWindowCount() { return Slots().Count(); }

// Feeds GetKeyState. Pressing a key twice stores it once, so one release is enough.
void SetKeyDown(UINT key, bool down) {
  if (down) {
    Table().m_keysDown.insert(key);
  } else {
    Table().m_keysDown.erase(key);
  }
}

}  // namespace tavwin

using tavwin::Table;
using tavwin::WindowRecord;

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
  CWnd* pending = Table().m_pendingWnd;
  // Cleared before the checks that can fail, so a failed creation does not leave the CWnd to be
  // attached to some later window.
  Table().m_pendingWnd = nullptr;
  const char* name = className ? className : "";
  const size_t nameLength = std::strlen(name);
  const tavwin::WindowClass* windowClass = Table().FindClass(name, nameLength);
  if (!windowClass) return nullptr;
  WNDPROC proc = windowClass->proc;
  WindowRecord* parentRecord = Table().Find(parent);
  // A null parent is fine for a top level window, but a parent handle without a record fails the
  // creation, and a child must have a parent.
  if (parent && !parentRecord) return nullptr;
  if ((style & WS_CHILD) && !parentRecord) return nullptr;

  WindowRecord* record = &tavwin::Slots().Add();
  record->className.assign(name, nameLength);
  record->proc = proc;
  record->style = style;
  record->exStyle = exStyle;
  // For a child this argument is its control id; for other windows it is a menu, and the id stays
  // 0.
  record->id = (style & WS_CHILD) ? reinterpret_cast<UINT_PTR>(menuOrId) : 0;
  record->rect = {x, y, x + width, y + height};
  record->parent = parent;
  record->instance = instance;
  HWND window = record->handle;
  // Owned windows are listed as well as children. The parent's record was found before Add and is
  // still at the same address.
  if (parentRecord) parentRecord->children.push_back({window, record->id});
  if (pending) {
    record->wnd = pending;
    // Attached before the first message, so that WM_NCCREATE already reaches the CWnd's
    // WindowProc.
    pending->m_hWnd = window;
    pending->PreSubclassWindow();
  }

  // CREATESTRUCTA puts height before width and y before x, the reverse of the parameters.
  CREATESTRUCTA cs{param,      instance,  menuOrId, parent, height, width, y, x, static_cast<LONG>(style),
                   windowName, className, exStyle};
  // A 0 from WM_NCCREATE or a -1 from WM_CREATE refuses the window. It is then destroyed again
  // with the usual messages, and the caller gets null.
  if (!SendMessageA(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
      SendMessageA(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    tavwin::AbandonWindow(window);
    return nullptr;
  }
  return window;
}

BOOL DestroyWindow(HWND window) {
  WindowRecord* record = Table().Find(window);
  if (!record) return FALSE;
  // The window is already on its way out, so a nested call reports success and leaves the work to
  // the outer one.
  if (record->destroying) return TRUE;
  tavwin::DestroyTree(window);
  return TRUE;
}

// Calls the handler directly and returns its result; nothing is queued. An attached CWnd comes
// before the record's procedure, and a handle without a record gives 0.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = Table().Find(window);
  if (!record) return 0;
  if (record->wnd) return record->wnd->WindowProc(message, wParam, lParam);
  return record->proc(window, message, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(window, message, wParam, lParam) : 0;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = Table().Find(window);
  return record ? tavwin::DefWindowProcOf(*record, message, wParam, lParam) : 0;
}

LRESULT tavwin::DefWindowProcOf(WindowRecord& window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = &window;
  switch (message) {
    case WM_NCCREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      // The name may be a resource number instead of a pointer, and such a value must not be read
      // as text.
      record->text = (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) ? cs->lpszName : "";
      return TRUE;
    }
    case WM_SETTEXT: record->text = lParam ? reinterpret_cast<const char*>(lParam) : ""; return TRUE;
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer || wParam == 0) return 0;
      // wParam is the buffer size with the terminator: for "Hello" and a size of 4, "Hel" and a
      // zero are written and 3 is returned.
      const size_t count = std::min(record->text.size(), static_cast<size_t>(wParam - 1));
      std::memcpy(buffer, record->text.data(), count);
      buffer[count] = '\0';
      return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(record->text.size());
    case WM_SETFONT: record->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(record->font);
    case WM_CLOSE: DestroyWindow(record->handle); return 0;
    case WM_SYSCOMMAND:
      // The low four bits of a system command belong to the system, so they are masked off first.
      // WM_CLOSE is sent rather than destroying the window here, so a handler can decline.
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(record->handle, WM_CLOSE, 0, 0);
      return 0;
    default: return 0;
  }
}

BOOL IsWindow(HWND window) { return Table().Find(window) ? TRUE : FALSE; }

BOOL IsWindowEnabled(HWND window) {
  WindowRecord* record = Table().Find(window);
  return (record && !(record->style & WS_DISABLED)) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
  WindowRecord* record = Table().Find(window);
  if (!record) return FALSE;
  // A child shows only if its ancestors do too. The climb stops after the first window that is not
  // a child, so a popup does not depend on its owner.
  for (; record; record = Table().Find(record->parent)) {
    if (!tavwin::Visible(record)) return FALSE;
    if (!(record->style & WS_CHILD)) break;
  }
  return TRUE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
  WindowRecord* record = Table().Find(window);
  if (!record) return FALSE;
  const BOOL wasDisabled = (record->style & WS_DISABLED) ? TRUE : FALSE;
  if (enable) {
    record->style &= ~WS_DISABLED;
  } else {
    record->style |= WS_DISABLED;
    // A disabled window cannot keep the focus; it is dropped without a WM_KILLFOCUS.
    if (Table().m_focus == window) Table().m_focus = nullptr;
  }
  // Both flags being equal means a change: disabled and now enabled, or enabled and now disabled.
  // Otherwise no WM_ENABLE is sent.
  if (wasDisabled == (enable ? TRUE : FALSE)) SendMessageA(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL ShowWindow(HWND window, int command) {
  WindowRecord* record = Table().Find(window);
  if (!record) return FALSE;
  const BOOL wasVisible = tavwin::Visible(record) ? TRUE : FALSE;
  const bool show = command != SW_HIDE;
  // Commands other than SW_HIDE all count as showing, and WM_SHOWWINDOW is sent only when the
  // window's own bit changes.
  if (show == static_cast<bool>(wasVisible)) return wasVisible;
  if (show) {
    record->style |= WS_VISIBLE;
  } else {
    record->style &= ~WS_VISIBLE;
  }
  SendMessageA(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  return wasVisible;
}

// For a window without WS_CHILD this is its owner, or null if it has none.
HWND GetParent(HWND window) {
  WindowRecord* record = Table().Find(window);
  return record ? record->parent : nullptr;
}

HWND GetWindow(HWND window, UINT command) {
  WindowRecord* record = Table().Find(window);
  if (!record) return nullptr;
  if (command == GW_CHILD) return record->children.empty() ? nullptr : record->children.front().handle;
  if (command == GW_OWNER) return (record->style & WS_CHILD) ? nullptr : record->parent;
  WindowRecord* parent = Table().Find(record->parent);
  // Without a parent there is no list of siblings, so the window is both its own first and last.
  if (!parent) return command == GW_HWNDFIRST || command == GW_HWNDLAST ? window : nullptr;
  const auto& siblings = parent->children;
  const auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const tavwin::ChildEntry& child) { return child.handle == window; });
  switch (command) {
    case GW_HWNDFIRST: return siblings.front().handle;
    case GW_HWNDLAST: return siblings.back().handle;
    case GW_HWNDNEXT: return (it == siblings.end() || it + 1 == siblings.end()) ? nullptr : (it + 1)->handle;
    case GW_HWNDPREV: return (it == siblings.begin() || it == siblings.end()) ? nullptr : (it - 1)->handle;
    default: return nullptr;
  }
}

// Follows the parents upward while the window is a child. A window is not its own child, and an
// owned popup is not a child of its owner.
BOOL IsChild(HWND parent, HWND window) {
  for (WindowRecord* record = Table().Find(window); record && (record->style & WS_CHILD);
       record = Table().Find(record->parent)) {
    if (record->parent == parent) return TRUE;
  }
  return FALSE;
}

// Searches direct children only, not deeper ones, and the first in the list wins when an id occurs
// twice.
HWND GetDlgItem(HWND dialog, int id) {
  WindowRecord* record = Table().Find(dialog);
  if (!record) return nullptr;
  const auto& children = record->children;
  const auto found = std::find_if(children.begin(), children.end(),
                                  [id](const tavwin::ChildEntry& child) { return static_cast<int>(child.id) == id; });
  return found == children.end() ? nullptr : found->handle;
}

int GetDlgCtrlID(HWND window) {
  WindowRecord* record = Table().Find(window);
  return record ? static_cast<int>(record->id) : 0;
}

LONG_PTR GetWindowLongPtrA(HWND window, int index) {
  WindowRecord* record = Table().Find(window);
  if (!record) return 0;
  switch (index) {
    case GWL_STYLE: return static_cast<LONG_PTR>(record->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(record->exStyle);
    case GWLP_ID: return static_cast<LONG_PTR>(record->id);
    case GWLP_USERDATA: return record->userData;
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(record->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(record->instance);
    default: return 0;
  }
}

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
  WindowRecord* record = Table().Find(window);
  if (!record) return 0;
  // Read before the change, since the caller gets the old value. A 0 may also mean a stale handle,
  // an unsupported index or an old value of 0.
  const LONG_PTR previous = GetWindowLongPtrA(window, index);
  switch (index) {
    // Writing the style directly sends no message and leaves the focus alone, unlike EnableWindow
    // and ShowWindow.
    case GWL_STYLE: record->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: record->exStyle = static_cast<DWORD>(value); break;
    case GWLP_ID: tavwin::SetWindowId(*record, static_cast<UINT_PTR>(value)); break;
    case GWLP_USERDATA: record->userData = value; break;
    case GWLP_WNDPROC: record->proc = reinterpret_cast<WNDPROC>(value); break;
    default: return 0;
  }
  return previous;
}

int GetClassNameA(HWND window, LPSTR buffer, int size) {
  WindowRecord* record = Table().Find(window);
  if (!record || !buffer || size <= 0) return 0;
  const size_t count = std::min(record->className.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, record->className.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
  if (!IsWindow(window)) return FALSE;
  return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextA(HWND window, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // SendMessageA returns 0 for a missing window without touching the buffer, so it is made an
  // empty string first.
  buffer[0] = '\0';
  return static_cast<int>(
      SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND window) { return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0)); }

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) { return SetWindowTextA(GetDlgItem(dialog, id), text); }

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
  return static_cast<UINT>(GetWindowTextA(GetDlgItem(dialog, id), buffer, size));
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(GetDlgItem(dialog, id), message, wParam, lParam);
}

// Fills in what the flags keep, lets WM_WINDOWPOSCHANGING adjust the result, stores it and then
// tells the window. With SWP_NOSIZE, a window at {10, 20, 110, 70} moved to 0, 0 keeps 100 by 50
// and becomes {0, 0, 100, 50}, without a WM_SIZE.
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  WindowRecord* record = Table().Find(window);
  if (!record) return FALSE;
  WINDOWPOS pos{window, insertAfter, x, y, width, height, flags};
  if (flags & SWP_NOMOVE) {
    pos.x = record->rect.left;
    pos.y = record->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    pos.cx = record->rect.right - record->rect.left;
    pos.cy = record->rect.bottom - record->rect.top;
  }
  SendMessageA(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  // The handler may have destroyed the window, which would leave the earlier pointer dangling.
  record = Table().Find(window);
  if (!record) return FALSE;
  const RECT old = record->rect;
  record->rect = {pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
  if (pos.flags & SWP_SHOWWINDOW) ShowWindow(window, SW_SHOW);
  if (pos.flags & SWP_HIDEWINDOW) ShowWindow(window, SW_HIDE);
  SendMessageA(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  if ((old.right - old.left) != pos.cx || (old.bottom - old.top) != pos.cy) {
    SendMessageA(window, WM_SIZE, 0, MAKELPARAM(pos.cx, pos.cy));
  }
  return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
  return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The client area is the full window size moved to 0, 0; no border or caption is taken off.
BOOL GetClientRect(HWND window, LPRECT rect) {
  WindowRecord* record = Table().Find(window);
  if (!record || !rect) return FALSE;
  *rect = {0, 0, record->rect.right - record->rect.left, record->rect.bottom - record->rect.top};
  return TRUE;
}

BOOL GetWindowRect(HWND window, LPRECT rect) {
  WindowRecord* record = Table().Find(window);
  if (!record || !rect) return FALSE;
  *rect = record->rect;
  // A child's rectangle is relative to its parent, so each parent's corner is added up to the top
  // level: {5, 5, 25, 15} in a window at 100, 50 gives {105, 55, 125, 65}.
  for (WindowRecord* parent = (record->style & WS_CHILD) ? Table().Find(record->parent) : nullptr; parent;
       parent = (parent->style & WS_CHILD) ? Table().Find(parent->parent) : nullptr) {
    rect->left += parent->rect.left;
    rect->right += parent->rect.left;
    rect->top += parent->rect.top;
    rect->bottom += parent->rect.top;
  }
  return TRUE;
}

HWND SetFocus(HWND window) {
  const HWND previous = Table().m_focus;
  if (window && !IsWindow(window)) return nullptr;
  if (previous == window) return previous;
  // Stored before the messages, so a handler that calls GetFocus sees the new window. The one
  // losing the focus is told first.
  Table().m_focus = window;
  if (previous) SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  if (window) SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return previous;
}

HWND GetFocus() { return IsWindow(Table().m_focus) ? Table().m_focus : nullptr; }

SHORT GetKeyState(int key) {
  // A held key sets the top bit, which makes the result negative, so callers can test for less
  // than 0.
  return Table().m_keysDown.count(static_cast<UINT>(key)) ? static_cast<SHORT>(-0x8000) : SHORT{0};
}
