// What the window tests share: while a test runs, a refused user action or a
// modal dialog left open by its driver fails it, and the modal drivers start
// empty. A test that expects refusals collects them instead. Dialog templates
// are registered in the process's own module, where the resource chain looks
// first.
#pragma once

#include <string>
#include <vector>

#include <tavwin/resources.h>
#include <tavwin/user_actions.h>

namespace tavtest {

// Collects the reports of refused actions while it lives.
class ActionFailureCollector {
 public:
  ActionFailureCollector();
  ~ActionFailureCollector();
  ActionFailureCollector(const ActionFailureCollector&) = delete;
  ActionFailureCollector& operator=(const ActionFailureCollector&) = delete;

  const std::vector<std::string>& Reports() const { return m_reports; }

 private:
  tavwin::ActionFailureHandler m_previous;
  std::vector<std::string> m_reports;
};

// A control of a template; its place in dialog units.
tavwin::DialogItemTemplate Control(const char* className, int id, const char* text, DWORD style, int x = 0, int y = 0,
                                   int width = 40, int height = 12);

// A template: pop-up dialogs for modal ones, child dialogs for views and pages.
tavwin::DialogTemplate PopupDialog(const char* caption, std::vector<tavwin::DialogItemTemplate> items);
tavwin::DialogTemplate ChildDialog(std::vector<tavwin::DialogItemTemplate> items, int width = 200, int height = 100);

void RegisterTestDialog(UINT id, const tavwin::DialogTemplate& dialog);

}  // namespace tavtest
