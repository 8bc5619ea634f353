#include "tavwin/window_table.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>

#include "controls/control_procs.h"
#include "tavwin/control_messages.h"
#include "tavwin/wnd.h"

namespace tavwin {
namespace {

struct CaseInsensitiveLess {
  bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

class WindowTable {
 public:
  static WindowTable& Instance() {
    static WindowTable* table = new WindowTable;
    return *table;
  }

  WindowTable()
      : classes{{kTavMfcWindowClass, DefWindowProcA}, {WC_BUTTONA, ButtonProc},      {WC_EDITA, EditProc},
                {WC_STATICA, StaticProc},          {WC_COMBOBOXA, ComboBoxProc},   {UPDOWN_CLASSA, UpDownProc},
                {WC_TABCONTROLA, TabProc},         {WC_LISTVIEWA, ListViewProc},   {WC_HEADERA, HeaderProc},
                {WC_DIALOG, DialogProc}} {}

  WindowRecord* Add(std::unique_ptr<WindowRecord> record) {
    // Handles count up and are never given out twice.
    next_ += 4;
    record->handle = reinterpret_cast<HWND>(next_);
    WindowRecord* raw = record.get();
    records_[raw->handle] = std::move(record);
    return raw;
  }

  WindowRecord* Find(HWND window) {
    const auto it = records_.find(window);
    return it == records_.end() ? nullptr : it->second.get();
  }

  void Remove(HWND window) { records_.erase(window); }
  size_t Count() const { return records_.size(); }

  std::map<std::string, WNDPROC, CaseInsensitiveLess> classes;
  CWnd* pendingWnd = nullptr;
  HWND focus = nullptr;
  std::set<UINT> keysDown;

 private:
  uintptr_t next_ = 0x10000;
  std::unordered_map<HWND, std::unique_ptr<WindowRecord>> records_;
};

WindowTable& Table() { return WindowTable::Instance(); }

void UnlinkFromParent(WindowRecord* record) {
  WindowRecord* parent = Table().Find(record->parent);
  if (!parent) return;
  auto& siblings = parent->children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), record->handle), siblings.end());
}

void DestroyTree(HWND window) {
  WindowRecord* record = Table().Find(window);
  if (!record || record->destroying) return;
  record->destroying = true;
  if (Table().focus == window) Table().focus = nullptr;
  SendMessageA(window, WM_DESTROY, 0, 0);
  // A handler may have destroyed children already; walk a copy.
  const std::vector<HWND> children = record->children;
  for (HWND child : children) DestroyTree(child);
  SendMessageA(window, WM_NCDESTROY, 0, 0);
  record = Table().Find(window);
  if (!record) return;
  UnlinkFromParent(record);
  // A CWnd still attached here did not detach on WM_NCDESTROY (it is alive:
  // a deleting PostNcDestroy detaches first).
  if (record->wnd) record->wnd->m_hWnd = nullptr;
  Table().Remove(window);
}

bool Visible(const WindowRecord* record) { return (record->style & WS_VISIBLE) != 0; }

}  // namespace

void WindowClassState::Describe(const WindowRecord&, std::string&) const {}

WindowRecord::~WindowRecord() {
  if (temporary) {
    temporary->m_hWnd = nullptr;
    delete temporary;
  }
}

void RegisterWindowClass(const std::string& name, WNDPROC proc) { Table().classes[name] = proc; }

WNDPROC FindWindowClass(const std::string& name) {
  const auto it = Table().classes.find(name);
  return it == Table().classes.end() ? nullptr : it->second;
}

WindowRecord* FindWindowRecord(HWND window) { return Table().Find(window); }

void HookWindowCreate(CWnd* wnd) { Table().pendingWnd = wnd; }

void AbandonWindow(HWND window) {
  WindowRecord* record = Table().Find(window);
  if (!record) return;
  record->abandoned = true;
  DestroyWindow(window);
}

LRESULT NotifyParentCommand(HWND window, UINT code) {
  WindowRecord* record = Table().Find(window);
  if (!record || !record->parent) return 0;
  return SendMessageA(record->parent, WM_COMMAND, MAKEWPARAM(record->id, code), reinterpret_cast<LPARAM>(window));
}

LRESULT NotifyParent(HWND window, NMHDR& header, UINT code) {
  WindowRecord* record = Table().Find(window);
  if (!record || !record->parent) return 0;
  header.hwndFrom = window;
  header.idFrom = record->id;
  header.code = code;
  return SendMessageA(record->parent, WM_NOTIFY, record->id, reinterpret_cast<LPARAM>(&header));
}

bool IsWindowOfClass(HWND window, const char* className) {
  WindowRecord* record = Table().Find(window);
  return record && strcasecmp(record->className.c_str(), className) == 0;
}

size_t LiveWindowCount() { return Table().Count(); }

void SetKeyDown(UINT key, bool down) {
  if (down) {
    Table().keysDown.insert(key);
  } else {
    Table().keysDown.erase(key);
  }
}

}  // namespace tavwin

using tavwin::Table;
using tavwin::WindowRecord;

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
  CWnd* pending = Table().pendingWnd;
  Table().pendingWnd = nullptr;
  const std::string name = className ? className : "";
  WNDPROC proc = tavwin::FindWindowClass(name);
  if (!proc) return nullptr;
  WindowRecord* parentRecord = Table().Find(parent);
  if (parent && !parentRecord) return nullptr;
  if ((style & WS_CHILD) && !parentRecord) return nullptr;

  auto created = std::make_unique<WindowRecord>();
  created->className = name;
  created->proc = proc;
  created->style = style;
  created->exStyle = exStyle;
  created->id = (style & WS_CHILD) ? reinterpret_cast<UINT_PTR>(menuOrId) : 0;
  created->rect = {x, y, x + width, y + height};
  created->parent = parent;
  created->instance = instance;
  WindowRecord* record = Table().Add(std::move(created));
  HWND window = record->handle;
  if (parentRecord) parentRecord->children.push_back(window);
  if (pending) {
    record->wnd = pending;
    pending->m_hWnd = window;
    pending->PreSubclassWindow();
  }

  CREATESTRUCTA cs{param, instance, menuOrId, parent, height, width, y, x, static_cast<LONG>(style), windowName,
                   className, exStyle};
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
  if (record->destroying) return TRUE;
  tavwin::DestroyTree(window);
  return TRUE;
}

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
  if (!record) return 0;
  switch (message) {
    case WM_NCCREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      record->text = (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) ? cs->lpszName : "";
      return TRUE;
    }
    case WM_SETTEXT:
      record->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      return TRUE;
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer || wParam == 0) return 0;
      const size_t count = std::min(record->text.size(), static_cast<size_t>(wParam - 1));
      std::memcpy(buffer, record->text.data(), count);
      buffer[count] = '\0';
      return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(record->text.size());
    case WM_SETFONT:
      record->font = reinterpret_cast<HFONT>(wParam);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(record->font);
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(window, WM_CLOSE, 0, 0);
      return 0;
    default:
      return 0;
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
    if (Table().focus == window) Table().focus = nullptr;
  }
  if (wasDisabled == (enable ? TRUE : FALSE)) SendMessageA(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL ShowWindow(HWND window, int command) {
  WindowRecord* record = Table().Find(window);
  if (!record) return FALSE;
  const BOOL wasVisible = tavwin::Visible(record) ? TRUE : FALSE;
  const bool show = command != SW_HIDE;
  if (show == static_cast<bool>(wasVisible)) return wasVisible;
  if (show) {
    record->style |= WS_VISIBLE;
  } else {
    record->style &= ~WS_VISIBLE;
  }
  SendMessageA(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  return wasVisible;
}

HWND GetParent(HWND window) {
  WindowRecord* record = Table().Find(window);
  return record ? record->parent : nullptr;
}

HWND GetWindow(HWND window, UINT command) {
  WindowRecord* record = Table().Find(window);
  if (!record) return nullptr;
  if (command == GW_CHILD) return record->children.empty() ? nullptr : record->children.front();
  if (command == GW_OWNER) return (record->style & WS_CHILD) ? nullptr : record->parent;
  WindowRecord* parent = Table().Find(record->parent);
  if (!parent) return command == GW_HWNDFIRST || command == GW_HWNDLAST ? window : nullptr;
  const auto& siblings = parent->children;
  const auto it = std::find(siblings.begin(), siblings.end(), window);
  switch (command) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return (it == siblings.end() || it + 1 == siblings.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV: return (it == siblings.begin() || it == siblings.end()) ? nullptr : *(it - 1);
    default: return nullptr;
  }
}

BOOL IsChild(HWND parent, HWND window) {
  for (WindowRecord* record = Table().Find(window); record && (record->style & WS_CHILD);
       record = Table().Find(record->parent)) {
    if (record->parent == parent) return TRUE;
  }
  return FALSE;
}

HWND GetDlgItem(HWND dialog, int id) {
  WindowRecord* record = Table().Find(dialog);
  if (!record) return nullptr;
  for (HWND child : record->children) {
    WindowRecord* childRecord = Table().Find(child);
    if (childRecord && static_cast<int>(childRecord->id) == id) return child;
  }
  return nullptr;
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
  const LONG_PTR previous = GetWindowLongPtrA(window, index);
  switch (index) {
    case GWL_STYLE: record->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: record->exStyle = static_cast<DWORD>(value); break;
    case GWLP_ID: record->id = static_cast<UINT_PTR>(value); break;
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
  buffer[0] = '\0';
  return static_cast<int>(SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND window) { return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0)); }

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) { return SetWindowTextA(GetDlgItem(dialog, id), text); }

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
  return static_cast<UINT>(GetWindowTextA(GetDlgItem(dialog, id), buffer, size));
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(GetDlgItem(dialog, id), message, wParam, lParam);
}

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
  const HWND previous = Table().focus;
  if (window && !IsWindow(window)) return nullptr;
  if (previous == window) return previous;
  Table().focus = window;
  if (previous) SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  if (window) SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return previous;
}

HWND GetFocus() { return IsWindow(Table().focus) ? Table().focus : nullptr; }

SHORT GetKeyState(int key) {
  return Table().keysDown.count(static_cast<UINT>(key)) ? static_cast<SHORT>(-0x8000) : SHORT{0};
}
