// What the tests of the UART and Ethernet forms add to the form tests: a
// small tool configuration of their own, the forms found by title and
// driven as a user would, and the kernel objects and set requests the host
// received.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/integration/form_fixture.h"

class ChannelFormTest : public FormTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Each Open finishes the plug-in first, so only its own forms are listed.
  // Starts on the example tool tree and opens the board's example project.
  void OpenExample(const ExampleBoard& board);
  // Starts on the fixture configuration (chips TM4C123GH6PM: three UARTs,
  // no ports; TM4C1294NCPDT: one UART, two Ethernet channels, no ports)
  // and opens a new project of the chip, or a project with this CPU content.
  void OpenFixture(const std::string& chip, const std::string& projectCpuContent = std::string());
  // The host answers that its TCP/IP stack is available.
  void OfferNetStack() { host.SetParamAnswer("CFG_PLOX4_AVAILABLE", {1, 1, ""}); }

  using FormTest::Show;
  // Shows the form of that title and answers its window (null when none).
  HWND Show(const std::string& title);
  // Actions on the shown form; a refused one fails the test, except inside Refused.
  tavwin::UserActions User() const { return Actions(m_shown); }
  // Replaces the whole text of an edit as a user would: a paste, or for an
  // empty text a backspace over the selection.
  bool Enter(int id, const std::string& text) const;
  // Whether the action, one a user cannot take, was refused.
  static bool Refused(const std::function<bool()>& action);

  // The shown form's controls.
  std::string Text(int id) const { return TextOf(m_shown, id); }
  bool Enabled(int id) const { return IsEnabled(m_shown, id); }
  bool Checked(int id) const { return IsChecked(m_shown, id); }
  bool Visible(int id) const;  // the control's own style
  int Selection(int id) const;
  // What no user can do: a message straight to a control.
  LRESULT SendToControl(int id, UINT message, WPARAM wParam, LPARAM lParam) const;

  // Each 0x8003 or 0x8004 of an object whose objname begins so, since the
  // last ClearMessages, as "add" or "remove" and what the host read of the
  // object up to its flags: "add semaphore name=tx externaluse=true objname=UART0".
  std::vector<std::string> KernelMessages(const std::string& objname) const;
  // The values of the set requests of this name the host received.
  std::vector<intptr_t> SetRequests(const std::string& name) const;

 private:
  HWND m_shown = nullptr;
  tavwin::ActionFailureHandler m_previousHandler;
};
