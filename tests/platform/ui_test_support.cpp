/*
 * Makes failed user actions fail the running GoogleTest test, and builds and registers the dialog
 * templates that the tests use. A listener sets the failure handler as each test starts; a
 * collector can replace it for its own lifetime to gather the reports instead.
 */
#include "tests/platform/ui_test_support.h"

#include <utility>

#include <gtest/gtest.h>
#include <tavwin/control_messages.h>
#include <tavwin/modal_driver.h>
#include <tavwin/module_state.h>

namespace tavtest {
namespace {

void FailTheTest(const std::string& report) { ADD_FAILURE() << report; }

// Clearing at both ends keeps modal drivers of one test from answering a dialog of the next.
// Setting the handler at each start undoes one left behind.
class WindowTestListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    tavwin::ClearModalDrivers();
    tavwin::SetActionFailureHandler(FailTheTest);
  }
  void OnTestEnd(const ::testing::TestInfo&) override { tavwin::ClearModalDrivers(); }
};

// Runs during static initialisation, before the tests do; GoogleTest takes ownership of the
// listener.
const bool kListenerInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new WindowTestListener);
  return true;
}();

}  // namespace

// The handler captures this object, so it must not outlast it. The one it replaced is kept for the
// destructor.
ActionFailureCollector::ActionFailureCollector()
    : m_previous(tavwin::SetActionFailureHandler([this](const std::string& report) { m_reports.push_back(report); })) {}

// Collectors can be nested as long as they end in reverse order.
ActionFailureCollector::~ActionFailureCollector() { tavwin::SetActionFailureHandler(std::move(m_previous)); }

tavwin::DialogItemTemplate Control(const char* className, int id, const char* text, DWORD style, int x, int y,
                                   int width, int height) {
  tavwin::DialogItemTemplate item;
  item.className = className;
  item.id = id;
  item.text = text;
  // WS_CHILD is added here, so callers pass the other styles, including WS_VISIBLE.
  item.style = style | WS_CHILD;
  item.rect = tavwin::DialogRect(x, y, width, height);
  return item;
}

tavwin::DialogTemplate PopupDialog(const char* caption, std::vector<tavwin::DialogItemTemplate> items) {
  tavwin::DialogTemplate dialog;
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  dialog.rect = tavwin::DialogRect(0, 0, 190, 99);
  dialog.fontName = "MS Shell Dlg";
  dialog.fontSize = 8;
  dialog.caption = caption;
  dialog.items = std::move(items);
  return dialog;
}

tavwin::DialogTemplate ChildDialog(std::vector<tavwin::DialogItemTemplate> items, int width, int height) {
  tavwin::DialogTemplate dialog;
  dialog.style = WS_CHILD | DS_SETFONT;
  // Lets Tab go into the dialog's controls when it sits inside another window.
  dialog.exStyle = WS_EX_CONTROLPARENT;
  dialog.rect = tavwin::DialogRect(0, 0, width, height);
  dialog.fontName = "MS UI Gothic";
  dialog.fontSize = 9;
  dialog.items = std::move(items);
  return dialog;
}

void RegisterTestDialog(UINT id, const tavwin::DialogTemplate& dialog) {
  tavwin::RegisterDialog(AfxGetResourceHandle(), id, dialog);
}

}  // namespace tavtest
