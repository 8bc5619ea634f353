// A form manager that lists no form and does nothing, for a test of the
// layers below the forms.
#pragma once

#include "core/zovap_form_list.h"

namespace tavtest {

class NullFormList : public GUI::CZOVApFormList {
 public:
  void SetFrame(CFrameWnd*) override {}
  int32_t GetFormCount() const override { return 0; }
  bool GetFormEntry(int32_t, GUI::FormEntryView*) const override { return false; }
  CWnd* GetFormView(uint32_t) const override { return nullptr; }
  void ShowFormView(uint32_t) override {}
  int DestroyAllFormViews() override { return 0; }
  void HideActiveForm() override {}
  bool StoreActiveForm() override { return false; }
};

}  // namespace tavtest
