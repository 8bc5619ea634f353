/*
 * Opens the clock form on the real module and reads it back for the clock tests. A test starts the
 * host with the example's definitions, or with a private copy whose "Clock" category is replaced,
 * then opens a project and gets the form's window. The private copy lives in m_config and edited
 * projects in dir, so the installed configuration and the example project stay untouched. Start
 * must come before the project is opened, and the project before the form is shown.
 */
#include "tests/integration/clock_form_fixture.h"

#include <filesystem>

#include <tavwin/babel.h>
#include <tavwin/control_messages.h>

// Written in UTF-8, so they compare equal only to lines that ValidationLines has converted from
// code page 932.
const char* const kPllSourceMessage =
    "PLLを使用する場合は、OSCSRCにメイン発振器と16MHz内蔵発振器以外を選択できません。";
const char* const kAbove80MhzMessage = "SYSCLKが、上限80000000Hz(80MHz)を超えています。";
const char* const kAbove120MhzMessage = "SYSCLKが、上限120000000Hz(120MHz)を超えています。";

namespace {

// The definitions with the "Clock" category's children replaced.
std::string WithClockElements(const std::string& definitions, const std::string& elements) {
  const std::string open = "<Category name=\"Clock\">";
  const size_t begin = definitions.find(open);
  // Takes the first closing tag after the opening one, so the category must not contain another
  // category.
  const size_t end = definitions.find("</Category>", begin);
  EXPECT_NE(begin, std::string::npos);
  EXPECT_NE(end, std::string::npos);
  // EXPECT reports a failure but does not stop, and replace needs two valid positions.
  if (begin == std::string::npos || end == std::string::npos) return definitions;
  std::string changed = definitions;
  changed.replace(begin + open.size(), end - begin - open.size(), elements);
  return changed;
}

}  // namespace

// EXPECT is used because ASSERT cannot return from a function with a result.
HWND ClockFormTest::OpenClockForm(const ExampleBoard& board, const std::string& project) {
  EXPECT_EQ(Start(Options(board.chip, board.board)), 0);
  EXPECT_EQ(Api().OpenProjectFile((project.empty() ? ProjectPath(board) : project).c_str()), 0);
  return ShowClockForm();
}

HWND ClockFormTest::OpenClockFormWith(const ExampleBoard& board, const std::string& clockElements,
                                      const std::string& project) {
  // Overwriting lets one test call this repeatedly: each copy restores the original definitions
  // before the new elements go in.
  std::filesystem::copy(tavtest::ConfigDir(), m_config.path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  const std::string definitions = m_config.path() + "/Ostrel/cpu/lm4f/" + board.chip + ".vemo";
  tavtest::WriteFile(definitions, WithClockElements(tavtest::ReadFile(definitions), clockElements));
  tavhost::StartOptions options = Options(board.chip, board.board);
  options.configDir = m_config.path();
  EXPECT_EQ(Start(options), 0);
  EXPECT_EQ(Api().OpenProjectFile((project.empty() ? ProjectPath(board) : project).c_str()), 0);
  return ShowClockForm();
}

HWND ClockFormTest::ShowClockForm() {
  const std::vector<ListedForm> forms = Forms();
  EXPECT_GT(forms.size(), static_cast<size_t>(kClockFormIndex));
  if (forms.size() <= static_cast<size_t>(kClockFormIndex)) return nullptr;
  EXPECT_EQ(forms[kClockFormIndex].kind, 1);
  HWND form = Show(kClockFormIndex);
  EXPECT_NE(form, nullptr);
  // Drops what opening sent, so a test sees only what its own actions cause.
  host.ClearMessages();
  return form;
}

std::string ClockFormTest::ProjectWith(const ExampleBoard& board,
                                       const std::vector<std::pair<std::string, std::string>>& edits) {
  std::string project = tavtest::ReadFile(ProjectPath(board));
  for (const auto& [from, to] : edits) {
    // Replaces the first match only, in the text as the earlier edits left it.
    const size_t at = project.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) project.replace(at, from.size(), to);
  }
  return dir.Write(std::string(board.board) + "-edited.tvq", project);
}

std::vector<std::string> ClockFormTest::ValidationLines() {
  host.ClearMessages();
  Api().Validate();
  std::vector<std::string> lines;
  for (const tavhost::OutputLineCopy& line : host.OutputLines()) lines.push_back(babel::Cp932ToUtf8(line.text));
  return lines;
}

int ClockFormTest::Selection(HWND form, int id) {
  return static_cast<int>(::SendMessageA(::GetDlgItem(form, id), CB_GETCURSEL, 0, 0));
}

std::string ClockFormTest::SelectedText(HWND form, int id) {
  HWND list = ::GetDlgItem(form, id);
  const int selection = static_cast<int>(::SendMessageA(list, CB_GETCURSEL, 0, 0));
  // CB_GETCURSEL answers -1 when nothing is selected, and there is then no text to fetch.
  if (selection < 0) return std::string();
  char text[256] = {};
  ::SendMessageA(list, CB_GETLBTEXT, static_cast<WPARAM>(selection), reinterpret_cast<LPARAM>(text));
  return babel::Cp932ToUtf8(text);
}

std::vector<int> ClockFormTest::CheckedAmong(HWND form, const std::vector<int>& radios) {
  std::vector<int> checked;
  for (int id : radios) {
    if (IsChecked(form, id)) checked.push_back(id);
  }
  return checked;
}
