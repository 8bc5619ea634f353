// CWnd: the MFC window object over the window table. A CWnd attached to a
// window receives its messages in WindowProc: the message map first, then
// the window's class procedure (DefWindowProc).
#pragma once

#include "tavwin/cmd_target.h"
#include "tavwin/cstring.h"
#include "tavwin/window_table.h"

struct CCreateContext;
class CDataExchange;

namespace tavwin {
struct DialogTemplate;
}

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)
 public:
  CWnd() = default;
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }  // NOLINT: as in MFC

  // The CWnd attached to the window, or null.
  static CWnd* FromHandlePermanent(HWND window);
  // The attached CWnd, or a temporary plain CWnd that lives as long as the
  // window (never cast it to a control class: bind a control with DDX_Control).
  static CWnd* FromHandle(HWND window);

  // A failed creation leaves the object to its caller: PostNcDestroy does not
  // run for a window that never finished its creation.
  virtual BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                        int height, HWND parent, HMENU menuOrId, LPVOID param = nullptr);
  virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                      CCreateContext* context = nullptr);
  virtual BOOL DestroyWindow();

  BOOL Attach(HWND window);
  HWND Detach();
  BOOL SubclassWindow(HWND window);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The message-map dispatch; answers TRUE with *result set when it handled the message.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The class procedure's answer to the message being handled.
  LRESULT Default();
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  // Runs as the object is attached, by creation or by subclassing.
  virtual void PreSubclassWindow();
  virtual BOOL PreTranslateMessage(MSG* msg);
  virtual void PostNcDestroy();

  // Offers the message to PreTranslateMessage of each window from its target
  // up to the first top-level window; answers whether one took it.
  static BOOL WalkPreTranslateTree(MSG* msg);

  // Dialog data exchange: controls to members when saving, else members to
  // controls. A failure is reported in a message box and answers FALSE.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* dx);

  void SetWindowText(LPCSTR text);
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;
  BOOL ShowWindow(int command);
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL IsWindowVisible() const;
  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int id);
  CWnd* GetParent() const;
  CWnd* GetWindow(UINT command) const;
  CWnd* GetTopWindow() const;
  CWnd* GetNextWindow(UINT command = GW_HWNDNEXT) const;
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
  void GetClientRect(LPRECT rect) const;
  void GetWindowRect(LPRECT rect) const;
  void ScreenToClient(LPRECT rect) const;
  CWnd* SetFocus();
  static CWnd* GetFocus();
  void SetDlgItemText(int id, LPCSTR text);
  int GetDlgItemText(int id, CString& text) const;
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

 protected:
  // Creates this window as a dialog from a template found through the
  // resource chain (CreateDlg) or given (CreateDlgIndirect).
  // The creation parameters reach WM_CREATE.
  BOOL CreateDlg(UINT templateId, CWnd* parent, LPVOID createParams = nullptr);
  BOOL CreateDlgIndirect(const tavwin::DialogTemplate& dialog, CWnd* parent, HINSTANCE instance,
                         LPVOID createParams = nullptr);

  afx_msg int OnCreate(CREATESTRUCT* cs);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT type, int width, int height);
  afx_msg void OnWindowPosChanging(WINDOWPOS* pos);
};

// The window handle of a CWnd that may be null.
inline HWND SafeHwnd(const CWnd* wnd) { return wnd ? wnd->m_hWnd : nullptr; }

// Standard window class of MFC windows created without a class name.
constexpr const char* kTavMfcWindowClass = "TavMfcWnd";
