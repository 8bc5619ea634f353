// GUI::CZOVApFormManager: the plug-in's list of form views inside the host's
// frame window.
#pragma once

#include <vector>

#include "core/zovap_form_list.h"

namespace GUI {

class CZOVApFormManager : public CZOVApFormList {
 public:
  void SetFrame(CFrameWnd* frame) override { m_frame = frame; }
  int32_t GetFormCount() const override { return 0; }
  bool GetFormEntry(int32_t, FormEntryView*) const override { return false; }
  CWnd* GetFormView(uint32_t) const override { return nullptr; }
  void ShowFormView(uint32_t) override {}
  int DestroyAllFormViews() override { return 0; }
  bool StoreActiveForm() override { return false; }

 private:
  CFrameWnd* m_frame = nullptr;
};

}  // namespace GUI
