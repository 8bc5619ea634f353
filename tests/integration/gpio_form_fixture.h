// The GPIO form on the real module: its sheet of port pages, the rows of a
// page, the pin-mode dialog, the exported pad values, and projects or tool
// configurations of a test's own for what the example data cannot show.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/integration/form_fixture.h"

// The controls of a port page's pin and of the pin-mode dialog.
namespace gpio_ids {
constexpr int kTabControl = 0x3020;
constexpr int kSheetPlace = 6027;
inline int Label(int pin) { return 6000 + pin; }
inline int Mode(int pin) { return 6010 + pin; }
inline int Function(int pin) { return 6020 + pin; }
inline int Detail(int pin) { return 6030 + pin; }
inline int Level0(int pin) { return 6040 + 2 * pin; }
inline int Level1(int pin) { return 6041 + 2 * pin; }
constexpr int kOpenDrain = 6072;
constexpr int kSlewRate = 6073;
constexpr int kDriveStrength = 6074;
}  // namespace gpio_ids

// The index of a port key: port * 256 + pin.
constexpr int32_t PinIndex(int port, int pin) { return port * 256 + pin; }

class GpioFormTest : public FormTest {
 protected:
  void TearDown() override;

  // Opens the project (the board's own by default) and shows the GPIO form.
  HWND OpenGpioForm(const ExampleBoard& board, const std::string& project = std::string());
  // Shows the GPIO form of what is open.
  HWND ShowGpioForm();
  // The last GPIO form listed: a second project operation adds a second set.
  int32_t GpioFormIndex();

  // A copy of the board's example project with some pads (by pin name)
  // replaced by the given hexadecimal texts.
  std::string ProjectWithPads(const ExampleBoard& board, const std::map<std::string, std::string>& pads);

  // A tool configuration of the TM4C123GH6PM whose port settings are the
  // given categories; starts on it and opens a new project.
  void NewProjectWithPortSettings(const std::string& categories);

  // The form's sheet, its tabs, the page of the active tab.
  static HWND SheetOf(HWND form);
  static HWND TabsOf(HWND form);
  static std::vector<std::string> TabTexts(HWND form);
  static HWND ActivePage(HWND form);
  static bool ClickTab(HWND form, int index);
  // The page that shows the tab, after clicking it.
  static HWND OpenTab(HWND form, int index);

  // The texts of a combo box's items; the text of its selection ("" for none).
  static std::vector<std::string> ItemTexts(HWND dialog, int id);
  static std::string SelectedText(HWND dialog, int id);
  static int SelectedIndex(HWND dialog, int id);
  static DWORD_PTR SelectedData(HWND dialog, int id);
  static bool IsShown(HWND dialog, int id) { return ::IsWindowVisible(::GetDlgItem(dialog, id)) != 0; }

  // No two visible controls of the window overlap (a drop-down list counted
  // at its closed height), and each visible label of the given ids stands
  // on the row of a control to its right.
  static void ExpectLaidOut(HWND window, const std::vector<int>& labels);

  // The pad of a pin in the saved project ("0x...") and in the export (decimal).
  std::string SavedPad(const std::string& pin);
  std::string ExportedPad(const std::string& pin);

  tavtest::TempDir config;

 private:
  static std::string PadIn(const std::string& file, const std::string& pin);
};
