/*
 * Shows a set of pages one at a time under a tab control. Create builds the sheet and one tab per
 * page, takes the font, computes the layout and shows the start page. A page's window is made when
 * ShowPage first needs it and is then hidden, not destroyed, when another page takes over. A tab
 * click or SetActivePage first asks the old page through LeaveActivePage. The tabs and m_pages
 * must keep the same order, since one index serves both.
 */
#include "tavwin/property_sheet.h"

#include <algorithm>

#include "tavwin/dialog_manager.h"
#include "tavwin/fonts.h"
#include "tavwin/mfc_property_sheet.h"
#include "tavwin/module_state.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)
IMPLEMENT_DYNAMIC(CMFCPropertySheet, CPropertySheet)

namespace {

constexpr UINT kTabControlId = 0x3020;
constexpr int kMargin = 7;  // between the sheet's edge and its tab control
constexpr DWORD kModelessStyle = WS_SYSMENU | WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE;

void Offset(RECT& rect, int dx, int dy) {
  rect.left += dx;
  rect.right += dx;
  rect.top += dy;
  rect.bottom += dy;
}

}  // namespace

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle) {
  if (style == static_cast<DWORD>(-1)) style = kModelessStyle;
  if (!CreateEx(exStyle, WC_DIALOG, "", style, 0, 0, 0, 0, SafeHwnd(parent), nullptr)) return FALSE;
  // The tab control clips its siblings: the pages over its display area stay visible.
  if (!m_tabCtrl.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, RECT{}, this, kTabControlId)) {
    DestroyWindow();
    return FALSE;
  }
  for (CPropertyPage* page : m_pages) m_tabCtrl.InsertItem(m_tabCtrl.GetItemCount(), page->GetCaption());
  // The font comes before LayOut, since the height of the tabs depends on it.
  TakeFirstPageFont();
  LayOut();
  if (m_pages.empty()) return TRUE;
  const int start = m_startPage < m_pages.size() ? static_cast<int>(m_startPage) : 0;
  // SetCurSel sends no TCN_SELCHANGE, so the page has to be shown by an explicit call.
  m_tabCtrl.SetCurSel(start);
  ShowPage(start);
  return TRUE;
}

SIZE CPropertySheet::LargestPageSize() const {
  SIZE largest{0, 0};
  for (const CPropertyPage* page : m_pages) {
    const UINT id = page->GetTemplateId();
    const tavwin::DialogTemplate* dialog = tavwin::FindDialogResource(AfxFindDialogResourceHandle(id), id);
    if (!dialog) continue;
    const RECT pixels = tavwin::DialogUnitsToPixels(dialog->rect, tavwin::DialogBaseUnits(*dialog));
    largest.cx = std::max(largest.cx, pixels.right - pixels.left);
    largest.cy = std::max(largest.cy, pixels.bottom - pixels.top);
  }
  return largest;
}

// The sheet and its tabs show the font of the first page, as Win32's sheets do.
void CPropertySheet::TakeFirstPageFont() {
  const CPropertyPage* first = GetPage(0);
  if (!first) return;
  const UINT id = first->GetTemplateId();
  const tavwin::DialogTemplate* dialog = tavwin::FindDialogResource(AfxFindDialogResourceHandle(id), id);
  const HFONT font = dialog ? tavwin::DialogFont(*dialog) : nullptr;
  if (!font) return;
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  m_tabCtrl.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

// Puts the tab control round the largest page, inside the sheet's margin,
// and sizes the sheet to it.
void CPropertySheet::LayOut() {
  const SIZE page = LargestPageSize();
  // AdjustRect grows the page area to the whole tab control. For a 200 by 100 page it might give
  // (-4, -24, 204, 104); shifting by 11 and 31 makes that (7, 7, 215, 135), so the sheet is set to
  // 222 by 142. The second AdjustRect takes the display area back out, here (11, 31, 211, 131).
  RECT tab{0, 0, page.cx, page.cy};
  m_tabCtrl.AdjustRect(TRUE, &tab);
  Offset(tab, kMargin - tab.left, kMargin - tab.top);
  m_tabCtrl.MoveWindow(&tab);
  m_pageRect = tab;
  m_tabCtrl.AdjustRect(FALSE, &m_pageRect);
  SetWindowPos(nullptr, 0, 0, tab.right + kMargin, tab.bottom + kMargin, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  m_pages.push_back(page);
  // Before the window exists no tab is added; Create adds them all.
  if (m_tabCtrl.GetSafeHwnd()) m_tabCtrl.InsertItem(m_tabCtrl.GetItemCount(), page->GetCaption());
}

void CPropertySheet::RemovePage(int index) {
  CPropertyPage* page = GetPage(index);
  if (!page) return;
  if (m_hWnd) {
    if (index == m_activePage) {
      if (m_pages.size() > 1) {
        // Picks the page to the left, or to the right for index 0. With pages 0 to 2 and page 0
        // active, page 1 is shown and, once tab 0 is gone, m_activePage drops from 1 to 0.
        const int neighbour = index > 0 ? index - 1 : index + 1;
        LeaveActivePage();  // the page goes whatever it answers
        m_tabCtrl.SetCurSel(neighbour);
        ShowPage(neighbour);
      } else {
        m_activePage = -1;
      }
    }
    if (page->GetSafeHwnd()) page->DestroyWindow();
    m_tabCtrl.DeleteItem(index);
    if (m_activePage > index) --m_activePage;
    if (m_activePage >= 0) m_tabCtrl.SetCurSel(m_activePage);
  }
  // Erased last, because the steps above still use the old indexes.
  m_pages.erase(m_pages.begin() + index);
}

// An unknown page gives index -1, which the other overload ignores.
void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && static_cast<size_t>(index) < m_pages.size() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
  const auto found = std::find(m_pages.begin(), m_pages.end(), page);
  return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

BOOL CPropertySheet::SetActivePage(int index) {
  if (!GetPage(index)) return FALSE;
  if (!m_hWnd) {
    // Only remembered here; Create reads it to choose the first page shown.
    m_startPage = static_cast<UINT>(index);
    return TRUE;
  }
  if (index == m_activePage) return TRUE;
  if (!LeaveActivePage()) return FALSE;
  m_tabCtrl.SetCurSel(index);
  return ShowPage(index) ? TRUE : FALSE;
}

bool CPropertySheet::LeaveActivePage() {
  CPropertyPage* page = GetActivePage();
  return !page || !page->GetSafeHwnd() || page->OnKillActive();
}

bool CPropertySheet::ShowPage(int index) {
  CPropertyPage* page = GetPage(index);
  if (!page) return false;
  if (!page->GetSafeHwnd()) {
    // A failure here leaves the old page shown and active.
    if (!page->CreatePageWindow(this)) return false;
    page->SetWindowPos(nullptr, m_pageRect.left, m_pageRect.top, m_pageRect.right - m_pageRect.left,
                       m_pageRect.bottom - m_pageRect.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // What the page answers does not stop its activation.
  page->OnSetActive();
  CPropertyPage* old = GetActivePage();
  if (old && old != page && old->GetSafeHwnd()) old->ShowWindow(SW_HIDE);
  page->ShowWindow(SW_SHOW);
  m_activePage = index;
  return true;
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header && header->hwndFrom == m_tabCtrl.GetSafeHwnd()) {
    // In Win32 a TRUE result stops the selection change, so the result is the inverse of
    // LeaveActivePage.
    if (header->code == TCN_SELCHANGING) {
      *result = LeaveActivePage() ? FALSE : TRUE;
      return TRUE;
    }
    // The old page has already agreed during TCN_SELCHANGING, so it is not asked again.
    if (header->code == TCN_SELCHANGE) {
      ShowPage(m_tabCtrl.GetCurSel());
      *result = 0;
      return TRUE;
    }
  }
  return CWnd::OnNotify(wParam, lParam, result);
}
