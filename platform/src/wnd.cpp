/*
 * Ties window handles to CWnd objects and carries their messages. A window's record holds the
 * permanent object, a temporary wrapper and the procedure for default handling; Attach and Detach
 * change the permanent link. An incoming message enters WindowProc, goes through OnWndMsg to
 * OnCommand, OnNotify or a message map entry, and falls back to DefWindowProc when unhandled. The
 * message in progress is kept per thread so that a handler can pass it on through Default.
 * WM_NCDESTROY ends the link, after which PostNcDestroy may dispose of the object.
 */
#include "tavwin/wnd.h"

#include "tavwin/button.h"
#include "tavwin/control_messages.h"
#include "tavwin/data_exchange.h"
#include "tavwin/dialog_manager.h"
#include "tavwin/edit.h"
#include "tavwin/exception.h"
#include "tavwin/module_state.h"
#include "tavwin/resources.h"
#include "tavwin/static.h"
#include "window_slots.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

// The control wrappers whose members are all in their headers.
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)

namespace {

// The message being handled, for Default(); null outside any. The library
// is loaded with the program that uses it, so its thread-local data has a
// fixed place.
thread_local const MSG* currentMessage __attribute__((tls_model("initial-exec"))) = nullptr;

// Clears the remove bits first and then sets the add bits, so a bit named in both ends up set.
// With old 0x50000000, remove 0x10000000 and add 0x08000000 the new value is 0x48000000. FALSE
// means that the value was already as wanted, in which case the flags are not applied either.
BOOL ModifyWindowLong(HWND window, int index, DWORD remove, DWORD add, UINT flags) {
  const DWORD old = static_cast<DWORD>(::GetWindowLongPtrA(window, index));
  const DWORD changed = (old & ~remove) | add;
  if (changed == old) return FALSE;
  ::SetWindowLongPtrA(window, index, static_cast<LONG_PTR>(changed));
  // Windows caches parts of the frame, so a style change that affects it shows only after a
  // SetWindowPos with SWP_FRAMECHANGED. Size, position, order and activation are masked out,
  // leaving the caller's flags as the only effect.
  if (flags != 0) {
    ::SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
  }
  return TRUE;
}

void OffsetRect(LPRECT rect, const POINT& by) {
  rect->left += by.x;
  rect->right += by.x;
  rect->top += by.y;
  rect->bottom += by.y;
}

// Where the window's client area lies on the screen.
POINT ClientOrigin(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return POINT{rect.left, rect.top};
}

}  // namespace

CWnd::~CWnd() {
  if (m_hWnd && ::IsWindow(m_hWnd)) {
    // Destroyed with its object, as MFC does; no virtual call reaches a derived part now.
    ::DestroyWindow(m_hWnd);
  }
}

// Returns only an object linked by Attach or by creation, never a temporary wrapper, so null can
// also mean a live window that no program object owns.
CWnd* CWnd::FromHandlePermanent(HWND window) {
  tavwin::WindowRecord* record = tavwin::FindRecord(window);
  return record ? record->wnd : nullptr;
}

// Prefers the permanent object and otherwise makes one plain CWnd per record, reused by later
// calls. The wrapper is kept apart from record->wnd, so Attach can still link a real object to the
// window afterwards. A handle without a record gives null, which callers such as GetDlgItemText
// check.
CWnd* CWnd::FromHandle(HWND window) {
  tavwin::WindowRecord* record = tavwin::FindRecord(window);
  if (!record) return nullptr;
  if (record->wnd) return record->wnd;
  if (!record->temporary) {
    record->temporary = new CWnd;
    record->temporary->m_hWnd = window;
  }
  return record->temporary;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, LPVOID param) {
  // The members are filled in the structure's declared order, which puts height before width and y
  // before x.
  CREATESTRUCT cs{param,
                  AfxGetInstanceHandle(),
                  menuOrId,
                  parent,
                  height,
                  width,
                  y,
                  x,
                  static_cast<LONG>(style),
                  windowName,
                  className ? className : kTavMfcWindowClass,
                  exStyle};
  // PreCreateWindow may alter any member, so the creation below reads everything back from cs. A
  // refusal returns before the hook is set and leaves nothing to undo.
  if (!PreCreateWindow(cs)) return FALSE;
  // The hook names this object for the span of the create call only. It is cleared on failure as
  // well, so that a window created later is not taken for this one.
  tavwin::HookWindowCreate(this);
  HWND window = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                  cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  tavwin::HookWindowCreate(nullptr);
  return window ? TRUE : FALSE;
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext* context) {
  // A child window has no menu, so its id travels in the menu argument. The rectangle's edges
  // become a size: left 10 and right 110 give a width of 100.
  return CreateEx(0, className, windowName, style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, SafeHwnd(parent), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                  context);
}

BOOL CWnd::CreateDlg(UINT templateId, CWnd* parent, LPVOID createParams) {
  HINSTANCE instance = AfxFindDialogResourceHandle(templateId);
  const tavwin::DialogTemplate* dialog = tavwin::FindDialogResource(instance, templateId);
  return dialog ? CreateDlgIndirect(*dialog, parent, instance, createParams) : FALSE;
}

BOOL CWnd::CreateDlgIndirect(const tavwin::DialogTemplate& dialog, CWnd* parent, HINSTANCE instance,
                             LPVOID createParams) {
  tavwin::HookWindowCreate(this);
  HWND window = ::CreateDialogIndirectParamA(instance, &dialog, SafeHwnd(parent), createParams, 0);
  tavwin::HookWindowCreate(nullptr);
  return window ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

// Refuses a window that already has a permanent object, so one window never answers to two. On
// failure neither the record nor m_hWnd is touched.
BOOL CWnd::Attach(HWND window) {
  tavwin::WindowRecord* record = tavwin::FindRecord(window);
  if (!record || record->wnd) return FALSE;
  record->wnd = this;
  m_hWnd = window;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND window = m_hWnd;
  tavwin::WindowRecord* record = tavwin::FindRecord(window);
  // The link is cleared only if it still names this object; another object's link to the same
  // window stays intact.
  if (record && record->wnd == this) record->wnd = nullptr;
  m_hWnd = nullptr;
  return window;
}

BOOL CWnd::SubclassWindow(HWND window) {
  if (!Attach(window)) return FALSE;
  // Called after the link is made, so an override can already use m_hWnd and send messages to the
  // control.
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  HWND control = ::GetDlgItem(SafeHwnd(parent), static_cast<int>(id));
  return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

// Runs one message from dispatch to result. Handlers may send further messages, which re-enter
// here on the same thread; each call therefore saves the outer message and puts it back, so
// Default in the outer handler still sees its own message.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const MSG*& current = currentMessage;
  const MSG handled{m_hWnd, message, wParam, lParam, 0, {0, 0}};
  const MSG* outer = current;
  current = &handled;
  LRESULT result = 0;
  // No exception of a handler leaves the window procedure.
  try {
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  } catch (...) {
    result = tavwin::ProcessHandlerException(message);
  }
  // Reached after an exception too, since the catch above swallows it. Without this step the
  // pointer would outlive the local it points to.
  current = outer;
  if (message == WM_NCDESTROY) {
    // The window is gone: detach, then let the object decide about itself,
    // unless the window never finished its creation.
    const tavwin::WindowRecord* record = tavwin::FindRecord(m_hWnd);
    // Read before Detach, which clears m_hWnd and with it the way to the record.
    const bool abandoned = record && record->abandoned;
    Detach();
    try {
      if (!abandoned) PostNcDestroy();
    } catch (...) {
      tavwin::ProcessHandlerException(message);
    }
  }
  // PostNcDestroy may have deleted this object, so from here on only locals may be used.
  return result;
}

// Returning FALSE makes WindowProc run the default procedure. A handler that declines by returning
// FALSE leaves the result unset, and the message counts as unhandled.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 1;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    LRESULT notifyResult = 0;
    if (!OnNotify(wParam, lParam, &notifyResult)) return FALSE;
    *result = notifyResult;
    return TRUE;
  }
  const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
  if (!entry) return FALSE;
  tavwin::MessageCall call;
  call.wParam = wParam;
  call.lParam = lParam;
  if (!entry->pfn(this, call)) return FALSE;
  *result = call.result;
  return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  tavwin::WindowRecord* record = tavwin::FindRecord(m_hWnd);
  return record && record->proc ? record->proc(m_hWnd, message, wParam, lParam) : 0;
}

// Repeats the message with its original parameters, so a handler that changed its own by-value
// arguments does not affect it. Outside any message a zeroed one, WM_NULL, is passed.
LRESULT CWnd::Default() {
  static const MSG none{};
  const MSG& handled = currentMessage ? *currentMessage : none;
  return DefWindowProc(handled.message, handled.wParam, handled.lParam);
}

// The low word of wParam is the id and the high word the control's notification code: 0x00010065
// from a control means id 101, code 1.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const HWND control = reinterpret_cast<HWND>(lParam);
  // A menu or accelerator command carries no control; a control needs an id.
  if (!control) return OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
  if (id == 0) return FALSE;
  return OnCmdMsg(id, HIWORD(wParam), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (!header || !header->hwndFrom) return FALSE;
  // The id is taken from the sending window, not from wParam. LOWORD turns an id of -1 into
  // 0xFFFF.
  const UINT id = LOWORD(::GetDlgCtrlID(header->hwndFrom));
  AFX_NOTIFY notify{result, header};
  // Packs both codes into one value, keeping the low 16 bits of the notification: code -2 becomes
  // 0x004EFFFE, as WM_NOTIFY is 0x004E. The handler's answer goes back through the result pointer
  // in notify.
  return OnCmdMsg(id, MAKELONG(header->code, WM_NOTIFY), &notify, nullptr);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }
void CWnd::PreSubclassWindow() {}
BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }
void CWnd::PostNcDestroy() {}

// Offers the message to the target window's object first and then to each parent's, ending after
// the first window that is not a child. GetParent would return the owner of a pop-up, and the
// check on WS_CHILD keeps the walk from going on there.
BOOL CWnd::WalkPreTranslateTree(MSG* msg) {
  for (HWND window = msg->hwnd; window; window = ::GetParent(window)) {
    CWnd* wnd = FromHandlePermanent(window);
    try {
      if (wnd && wnd->PreTranslateMessage(msg)) return TRUE;
    } catch (...) {
      // A failed translation is reported and leaves the message as it was.
      tavwin::ProcessHandlerException(msg->message);
      return FALSE;
    }
    // A handler may have destroyed the window; a stale handle has no style.
    if (!(::GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD)) break;
  }
  return FALSE;
}

// Runs the exchange in the direction given by the flag. A CException thrown by DoDataExchange
// stops it midway, is shown to the user and gives FALSE; values exchanged before that point stay
// as they are. Other exceptions pass to the caller.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    DoDataExchange(&dx);
    return TRUE;
  } catch (CException* e) {
    e->ReportError(MB_ICONEXCLAMATION);
    e->Delete();
    return FALSE;
  }
}

void CWnd::DoDataExchange(CDataExchange*) {}

int CWnd::OnCreate(CREATESTRUCT*) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }

void CWnd::SetWindowText(LPCSTR text) { ::SetWindowTextA(m_hWnd, text); }

void CWnd::GetWindowText(CString& text) const {
  const int length = ::GetWindowTextLengthA(m_hWnd);
  ::GetWindowTextA(m_hWnd, text.GetBufferSetLength(length + 1), length + 1);
  // Sets the string's length by its terminator, dropping the extra character and any excess, since
  // the length Windows announces can be larger than the text copied.
  text.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

int CWnd::SetDlgCtrlID(int id) {
  return static_cast<int>(::SetWindowLongPtrA(m_hWnd, GWLP_ID, static_cast<LONG_PTR>(id)));
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::GetWindow(UINT command) const { return FromHandle(::GetWindow(m_hWnd, command)); }
CWnd* CWnd::GetTopWindow() const { return GetWindow(GW_CHILD); }
CWnd* CWnd::GetNextWindow(UINT command) const { return GetWindow(command); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE)); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
  return ModifyWindowLong(m_hWnd, GWL_STYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
  return ModifyWindowLong(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// A null insertAfter equals HWND_TOP, so the window moves to the top of its order unless flags
// contain SWP_NOZORDER.
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags) {
  return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, width, height, flags);
}

void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }

void CWnd::ScreenToClient(LPRECT rect) const {
  const POINT origin = ClientOrigin(m_hWnd);
  OffsetRect(rect, POINT{-origin.x, -origin.y});
}

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
void CWnd::SetDlgItemText(int id, LPCSTR text) { ::SetDlgItemTextA(m_hWnd, id, text); }

// A missing control clears text and returns 0, the same answer as for an empty control.
int CWnd::GetDlgItemText(int id, CString& text) const {
  CWnd* item = GetDlgItem(id);
  if (!item) {
    text.Empty();
    return 0;
  }
  item->GetWindowText(text);
  return text.GetLength();
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam);
}
