// CPropertySheet: a tab control with one page per tab. A page's window is
// made the first time it is activated. Switching asks the old page to leave
// (OnKillActive, which may refuse) before the new page is created, whose
// WM_INITDIALOG comes before its OnSetActive; then it is shown and the old
// one hidden.
#pragma once

#include <vector>

#include "tavwin/property_page.h"
#include "tavwin/tab_ctrl.h"

class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)
 public:
  // A modeless sheet (by default a pop-up), or a child sheet with WS_CHILD,
  // sized to hold the largest page; its start page (the first, unless
  // SetActivePage chose another before) is activated.
  virtual BOOL Create(CWnd* parent = nullptr, DWORD style = static_cast<DWORD>(-1), DWORD exStyle = 0);

  // The sheet does not own its pages.
  void AddPage(CPropertyPage* page);
  // Removing the active page first activates its neighbour (the page before
  // it, or after it for the first page); the page's window is destroyed,
  // the page object stays with its owner.
  void RemovePage(int index);
  void RemovePage(CPropertyPage* page);

  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(const CPropertyPage* page) const;
  CPropertyPage* GetActivePage() const { return GetPage(m_activePage); }
  int GetActiveIndex() const { return m_activePage; }
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
  // Null until the sheet's window exists.
  CTabCtrl* GetTabControl() { return m_tabCtrl.GetSafeHwnd() ? &m_tabCtrl : nullptr; }

 protected:
  // The tab control's changes of selection switch the page.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  bool LeaveActivePage();
  bool ShowPage(int index);
  void LayOut();
  void TakeFirstPageFont();
  SIZE LargestPageSize() const;

  std::vector<CPropertyPage*> m_pages;
  CTabCtrl m_tabCtrl;
  RECT m_pageRect{};
  int m_activePage = -1;
  UINT m_startPage = 0;
};
