// CFormView: a view made from a dialog template of the resource chain.
#pragma once

#include "tavwin/view.h"

class CFormView : public CView {
  DECLARE_DYNAMIC(CFormView)
  DECLARE_MESSAGE_MAP()
 public:
  // Creates the view from its template as a child of the parent: the
  // template's style with the border requested (a client edge for a border),
  // the id, the rectangle, visible when asked; the creation context reaches
  // WM_CREATE. FALSE, leaving the object to the caller, when the template or
  // the window cannot be made.
  BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
              CCreateContext* context = nullptr) override;
  // Data exchange to the controls (UpdateData(FALSE)).
  void OnInitialUpdate() override;
  // Keys pressed in the view or in its controls go to the dialog manager
  // (Enter, Escape, Tab), unless the view has no controls.
  BOOL PreTranslateMessage(MSG* msg) override;
  // The size of the form as its template makes it, in pixels: what MFC
  // keeps as the view's scroll size; the window itself is laid out by the
  // frame. Zero before the window exists.
  SIZE GetTotalSize() const { return m_totalSize; }

 protected:
  explicit CFormView(UINT templateId) : m_nIDTemplate(templateId) {}

 private:
  // A form view takes no focus when its dialog is made.
  LRESULT HandleInitDialog(WPARAM focus, LPARAM param);

  UINT m_nIDTemplate;
  SIZE m_totalSize{0, 0};
};
