// The module with an example project open in the host stand-in, for the
// tests of the forms: the host's form list, showing and storing a form,
// asking parameters, saving and generating as the host does.
#pragma once

#include <string>
#include <vector>

#include <tavwin/user_actions.h>

#include "tests/integration/plugin_fixture.h"

struct ExampleBoard {
  const char* chip;
  const char* board;
};
constexpr ExampleBoard kTm4c123Board{"TM4C123GH6PM", "EK-TM4C123GXL"};
constexpr ExampleBoard kTm4c129Board{"TM4C1294NCPDT", "EK-TM4C1294XL"};

// One entry of the host's form list (title in UTF-8).
struct ListedForm {
  HWND window = nullptr;
  std::string title;
  int32_t kind = 0;
  int32_t kindAgain = 0;
  int32_t extra = 0;
};

class FormTest : public PluginTest {
 protected:
  // Starts the module for the board's chip and opens the board's project.
  void Open(const ExampleBoard& board);
  static std::string ProjectPath(const ExampleBoard& board);

  std::vector<ListedForm> Forms();
  // Shows the form (0x8104) and answers its window.
  HWND Show(int32_t index);
  // 0x8107.
  int32_t Store() { return Api().Command(CmdStoreActiveForm, 0, nullptr); }
  tavwin::UserActions Actions(HWND window) const { return tavwin::UserActions(window); }

  int32_t AskInteger(const char* name, int32_t index = 0);
  std::string AskText(const char* name, int32_t index = 0);
  // Saves the project as the host does (its part first) and answers the file.
  std::string SaveProject();
  // Generates into a fresh directory and answers it.
  std::string Generate();

  // What the control shows; a list view's cell.
  static std::string TextOf(HWND dialog, int id);
  static std::string CellText(HWND listView, int row, int column);
  static int RowCount(HWND listView);
  static bool IsEnabled(HWND dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != 0; }
  static bool IsChecked(HWND dialog, int id);

  // The messages of a kind the host received since the last clear.
  std::vector<tavhost::RecordedMessage> MessagesOf(UINT message) const;

  tavtest::TempDir dir;
};
