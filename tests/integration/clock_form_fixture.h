// The clock forms on the real module: an example project opened on the
// example definitions, or on a copy of them whose "Clock" category is the
// test's own, and the clock form shown as the host shows it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/integration/form_fixture.h"

// The texts of the clock limits' validation messages.
extern const char* const kPllSourceMessage;    // 6020
extern const char* const kAbove80MhzMessage;   // 6022
extern const char* const kAbove120MhzMessage;  // 6027

class ClockFormTest : public FormTest {
 protected:
  // The clock form's place in the form list: right after the core form.
  static constexpr int32_t kClockFormIndex = 1;

  // Opens the board's project (or another project file) and shows the clock
  // form; answers its window.
  HWND OpenClockForm(const ExampleBoard& board, const std::string& project = std::string());
  // The same on a copy of the example definitions whose "Clock" category
  // holds the given elements.
  HWND OpenClockFormWith(const ExampleBoard& board, const std::string& clockElements,
                         const std::string& project = std::string());
  // A copy of the board's example project with each text replaced.
  std::string ProjectWith(const ExampleBoard& board, const std::vector<std::pair<std::string, std::string>>& edits);

  // Validates as the host does and answers the error lines (UTF-8).
  std::vector<std::string> ValidationLines();

  static int Selection(HWND form, int id);
  static bool IsShown(HWND form, int id) { return ::IsWindowVisible(::GetDlgItem(form, id)) != 0; }
  // The text of a list's selected entry.
  static std::string SelectedText(HWND form, int id);
  // The numbered controls that are checked, among the radios given.
  static std::vector<int> CheckedAmong(HWND form, const std::vector<int>& radios);

 private:
  HWND ShowClockForm();
  tavtest::TempDir m_config;
};
