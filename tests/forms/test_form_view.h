// A form view for the tests of the window bases, the form manager and the
// form commands: it logs the protocol calls it gets and counts the living
// views of its class.
#pragma once

#include <string>
#include <vector>

#include "forms/zovap_form_view.h"

namespace tavtest {

constexpr UINT kTestFormTemplate = 7301;
constexpr int kUseCheckBox = 6019;
constexpr int kLevelEdit = 6007;

class TestFormView : public GUI::CZOVApFormView {
  DECLARE_DYNCREATE(TestFormView)
 public:
  TestFormView();
  ~TestFormView() override;

  static int alive;
  // Registers the template of the test forms (once per process is enough).
  static void RegisterTemplate();

  std::vector<std::string> log;
  bool ready = false;
  GUI::CZOVApFormManager* managerAtSetFormParam = nullptr;

  void SetFormParam(const GUI::FormParam* param) override;
  void StoreControls() override { log.push_back("store"); }
  void LoadControls() override { log.push_back(std::string("load ready=") + (ready ? "1" : "0")); }
  void InitControls() override { log.push_back(std::string("init ready=") + (ready ? "1" : "0")); }
  void UpdateControlStates() override { log.push_back("update"); }
  void OnInitialUpdate() override;

 protected:
  afx_msg void OnUseClicked() { log.push_back("use clicked"); }
  DECLARE_MESSAGE_MAP()
};

}  // namespace tavtest
