// CPropertyPage: one page of a property sheet, a child dialog that the sheet
// creates the first time the page is activated.
#pragma once

#include "tavwin/dialog.h"

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)
 public:
  // The caption (a string id; 0: the template's caption) is the tab's text.
  explicit CPropertyPage(UINT templateId, UINT captionId = 0);

  // The page becomes active: the first time after its creation nothing
  // more, later a data exchange to the controls. TRUE.
  virtual BOOL OnSetActive();
  // The page is left: a data exchange from the controls; FALSE keeps it.
  virtual BOOL OnKillActive();

  CString GetCaption() const;
  // Creates the page's window inside the sheet from its template, as a
  // hidden child whatever the template says.
  BOOL CreatePageWindow(CWnd* sheet);

 private:
  UINT m_nIDCaption;
  bool m_bFirstSetActive = true;
};
