// CView: a window that a frame shows as its pane. It deletes itself when
// its window is destroyed, and a view that dies while active leaves its
// frame without an active view.
#pragma once

#include "tavwin/wnd.h"

class CFrameWnd;

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)
  DECLARE_MESSAGE_MAP()
 public:
  ~CView() override;

  // The first frame among the windows around the view, or null.
  CFrameWnd* GetParentFrame() const;
  virtual void OnInitialUpdate();
  // Called by the frame's SetActiveView; the view that becomes active takes
  // the focus.
  virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);

 protected:
  CView() = default;
  // A bordered view gets a client edge in place of its border.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PostNcDestroy() override;
  afx_msg void OnDestroy();

 private:
  void LeaveFrame();
};
