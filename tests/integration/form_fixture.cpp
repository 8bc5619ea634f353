/*
 * Plays the host's side of a session: it starts the module, opens a project, sends commands and
 * reads back what windows and parameters hold. Open comes first, and Show then selects the form
 * that a later store acts on. Texts arrive in code page 932 and are converted to UTF-8 before a
 * test compares them. Saved and generated files go into the test's temporary directory.
 */
#include "tests/integration/form_fixture.h"

#include <tavwin/babel.h>
#include <tavwin/control_messages.h>

// A failed assertion leaves this function only; the calling test runs on unless it checks for a
// fatal failure itself.
void FormTest::Open(const ExampleBoard& board) {
  ASSERT_EQ(Start(Options(board.chip, board.board)), 0);
  ASSERT_EQ(Api().OpenProjectFile(ProjectPath(board).c_str()), 0);
}

std::string FormTest::ProjectPath(const ExampleBoard& board) {
  return tavtest::PluginDir() + "/projects/" + board.board + ".tvq";
}

std::vector<ListedForm> FormTest::Forms() {
  int32_t count = 0;
  Api().Command(CmdFormCount, 0, &count);
  std::vector<ListedForm> forms;
  // The first index not answered with 1 ends the list, so it can be shorter than the reported
  // count.
  for (int32_t index = 0; index < count; ++index) {
    char title[kParamTextSize] = {};
    FormInfo info{nullptr, title, 0, 0, 0};
    if (Api().Command(CmdFormInfo, index, &info) != 1) break;
    forms.push_back({info.window, babel::Cp932ToUtf8(title), info.kind, info.kindAgain, info.extra});
  }
  return forms;
}

// The reply to the selection is not looked at. The form info asked for afterwards decides, and an
// index it does not answer with 1 gives a null window.
HWND FormTest::Show(int32_t index) {
  Api().Command(CmdSelectForm, index, nullptr);
  FormInfo info{nullptr, nullptr, 0, 0, 0};
  char title[kParamTextSize] = {};
  info.title = title;
  return Api().Command(CmdFormInfo, index, &info) == 1 ? info.window : nullptr;
}

int32_t FormTest::AskInteger(const char* name, int32_t index) {
  // A recognisable start value, returned when the query writes nothing, so it does not pass for a
  // stored 0.
  int32_t value = -777;
  ParamQuery query{name, kParamInteger, index, kParamGet, &value, nullptr};
  EXPECT_EQ(Api().Command(CmdGetParam, kQueryCommandIndex, &query), 1) << name;
  return value;
}

std::string FormTest::AskText(const char* name, int32_t index) {
  char buffer[kParamTextSize] = {};
  ParamQuery query{name, kParamText, index, kParamGet, buffer, nullptr};
  EXPECT_EQ(Api().Command(CmdGetParam, kQueryCommandIndex, &query), 1) << name;
  return babel::Cp932ToUtf8(buffer);
}

std::string FormTest::SaveProject() {
  // Puts an empty project root in place first, so that the module's part has a document to go
  // into.
  const std::string path = dir.Write("saved.tvq", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TavProject/>\n");
  EXPECT_EQ(Api().SaveAs(path.c_str()), 1);
  return tavtest::ReadFile(path);
}

std::string FormTest::Generate() {
  // Counts across all tests of the process, so two generations in one test get different
  // directories.
  static int pass = 0;
  const std::string output = dir.path() + "/generated" + std::to_string(++pass);
  // Writing a file makes the directory exist before the module generates into it.
  tavtest::WriteFile(output + "/.keep", "");
  Api().GenerateSources(output.c_str());
  return output;
}

std::string FormTest::TextOf(HWND dialog, int id) {
  char text[512] = {};
  ::GetDlgItemTextA(dialog, id, text, sizeof text);
  return babel::Cp932ToUtf8(text);
}

std::string FormTest::CellText(HWND listView, int row, int column) {
  char text[512] = {};
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  ::SendMessageA(listView, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return babel::Cp932ToUtf8(text);
}

int FormTest::RowCount(HWND listView) { return static_cast<int>(::SendMessageA(listView, LVM_GETITEMCOUNT, 0, 0)); }

bool FormTest::IsChecked(HWND dialog, int id) {
  // A box in the third state, or an id without a control, counts as not checked.
  return ::SendMessageA(::GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::vector<tavhost::RecordedMessage> FormTest::MessagesOf(UINT message) const {
  std::vector<tavhost::RecordedMessage> found;
  for (const tavhost::RecordedMessage& recorded : host.Messages()) {
    if (recorded.message == message) found.push_back(recorded);
  }
  return found;
}
