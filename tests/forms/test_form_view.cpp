/*
 * Implements a form view that logs what it is asked to do and counts its living instances, so
 * tests can check both. A changed level edit goes to the inherited state-change handler, while a
 * click on the check box only adds a log entry.
 */
#include "tests/forms/test_form_view.h"

#include <tavwin/control_messages.h>

#include "tests/platform/ui_test_support.h"

namespace tavtest {

IMPLEMENT_DYNCREATE(TestFormView, GUI::CZOVApFormView)

BEGIN_MESSAGE_MAP(TestFormView, GUI::CZOVApFormView)
  ON_BN_CLICKED(kUseCheckBox, &TestFormView::OnUseClicked)
  ON_EN_CHANGE(kLevelEdit, &TestFormView::OnControlStateChange)
END_MESSAGE_MAP()

int TestFormView::alive = 0;

TestFormView::TestFormView() : CZOVApFormView(kTestFormTemplate) { ++alive; }
TestFormView::~TestFormView() { --alive; }

void TestFormView::RegisterTemplate() {
  RegisterTestDialog(kTestFormTemplate,
                     ChildDialog({Control(WC_BUTTONA, kUseCheckBox, "use", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX),
                                  Control(WC_EDITA, kLevelEdit, "", WS_VISIBLE | WS_TABSTOP | ES_NUMBER)},
                                 457, 313));
}

void TestFormView::SetFormParam(const GUI::FormParam* param) {
  // Taken before the base class runs, so a test can see which manager was already set when the
  // parameter arrived.
  managerAtSetFormParam = GetFormManager();
  log.push_back("param " + std::to_string(param->index));
  CZOVApFormView::SetFormParam(param);
}

void TestFormView::OnInitialUpdate() { InitialUpdateWithReadyFlag(ready); }

}  // namespace tavtest
