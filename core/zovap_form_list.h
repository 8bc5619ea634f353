// What the application and its host commands need of the form manager; the
// form manager of the forms layer implements it.
#pragma once

#include <cstdint>

#include <tavwin/cstring.h>
#include <tavwin/wnd.h>

class CFrameWnd;

namespace GUI {

// One listed form as the host sees it.
struct FormEntryView {
  CWnd* view = nullptr;
  CString title;
  int32_t kind = 0;
  int32_t kindAgain = 0;
  int32_t extra = -1;
};

class CZOVApFormList {
 public:
  virtual ~CZOVApFormList() = default;
  virtual void SetFrame(CFrameWnd* frame) = 0;
  virtual int32_t GetFormCount() const = 0;
  // False when the index is outside the list (negative included).
  virtual bool GetFormEntry(int32_t index, FormEntryView* entry) const = 0;
  // Null when the index is not below the number of forms.
  virtual CWnd* GetFormView(uint32_t index) const = 0;
  // Nothing for an index beyond the list.
  virtual void ShowFormView(uint32_t index) = 0;
  virtual int DestroyAllFormViews() = 0;
  // Hides the active form and leaves none active, so nothing is stored
  // until the host shows a form again.
  virtual void HideActiveForm() = 0;
  // The active form stores its controls into the configuration; false when
  // no form is active (the one shown last went) or its window is missing or
  // disabled.
  virtual bool StoreActiveForm() = 0;
};

}  // namespace GUI
