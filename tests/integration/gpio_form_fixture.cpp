/*
 * Opens the GPIO form and gives tests its tab pages, list contents and stored pad values. Windows
 * are found from the form downwards: the form holds a sheet, and the sheet holds the tab control
 * and the pages, of which one is visible. Pad values are read and replaced in the project file by
 * plain text search, not by an XML parser. The module must be started and a project open before a
 * form is shown, while ProjectWithPads only prepares a file to open.
 */
#include "tests/integration/gpio_form_fixture.h"

#include <algorithm>

#include <tavwin/babel.h>
#include <tavwin/control_messages.h>
#include <tavwin/fonts.h>
#include <tavwin/modal_driver.h>
#include <tavwin/window_table.h>

// The modal drivers are not members of the fixture, so they are cleared here lest the next test
// inherit them.
void GpioFormTest::TearDown() { tavwin::ClearModalDrivers(); }

// An empty project path stands for the board's own example; otherwise it can be a file made by
// ProjectWithPads.
HWND GpioFormTest::OpenGpioForm(const ExampleBoard& board, const std::string& project) {
  EXPECT_EQ(Start(Options(board.chip, board.board)), 0);
  EXPECT_EQ(Api().OpenProjectFile((project.empty() ? ProjectPath(board) : project).c_str()), 0);
  return ShowGpioForm();
}

HWND GpioFormTest::ShowGpioForm() {
  const int32_t index = GpioFormIndex();
  EXPECT_GE(index, 0) << "no GPIO form";
  HWND form = index >= 0 ? Show(index) : nullptr;
  // Clears what opening and showing sent, so a test sees only the messages its own actions cause.
  host.ClearMessages();
  return form;
}

int32_t GpioFormTest::GpioFormIndex() {
  const std::vector<ListedForm> forms = Forms();
  // Searches from the end, so the last form with this title wins. The test comes before the
  // decrement takes effect in the body, which lets the unsigned index reach 0 and stop, also for
  // an empty list.
  for (size_t index = forms.size(); index-- > 0;) {
    if (forms[index].title == "GPIO") return static_cast<int32_t>(index);
  }
  return -1;
}

std::string GpioFormTest::ProjectWithPads(const ExampleBoard& board, const std::map<std::string, std::string>& pads) {
  std::string text = tavtest::ReadFile(ProjectPath(board));
  for (const auto& [pin, pad] : pads) {
    const std::string start = "<pad name=\"" + pin + "\">";
    const size_t at = text.find(start);
    EXPECT_NE(at, std::string::npos) << pin;
    // Without this, the position arithmetic below would start from npos and replace unrelated
    // text.
    if (at == std::string::npos) continue;
    // The value runs from the end of the start tag to the next '<'. The new pad goes in unescaped,
    // so it must already be valid XML text.
    const size_t value = at + start.size();
    text.replace(value, text.find('<', value) - value, pad);
  }
  return dir.Write(std::string(board.board) + "-pads.tvq", text);
}

// Builds a configuration tree of its own: the chip definition is copied from the examples, while
// the port file holds just the categories passed in as XML. The files must be written before the
// start, which is pointed at this tree.
void GpioFormTest::NewProjectWithPortSettings(const std::string& categories) {
  const std::string examples = tavtest::ConfigDir() + "/Ostrel/cpu/lm4f/";
  config.Write("Ostrel/gpio/plugin.xml", "<d><ChipFile>$(TAV_CFG_OST)\\gpio\\chips.xml</ChipFile></d>");
  config.Write("Ostrel/gpio/chips.xml", "<chips><chip name=\"TM4C123GH6PM\" vemo_file=\"TM4C123GH6PM.vemo\"/></chips>");
  config.Write("Ostrel/gpio/TM4C123GH6PM.vemo", tavtest::ReadFile(examples + "TM4C123GH6PM.vemo"));
  config.Write("Ostrel/gpio/TM4C123GH6PM_port.vemo",
               "<Settings><Identity fileversion=\"1\"/><Configurations>" + categories + "</Configurations></Settings>");
  tavhost::StartOptions options = Options("TM4C123GH6PM", "-");
  options.configDir = config.path();
  options.descriptionPath = config.File("Ostrel/gpio/plugin.xml");
  ASSERT_EQ(Start(options), 0);
  ASSERT_EQ(Api().NewProject(0), 0);
}

HWND GpioFormTest::SheetOf(HWND form) {
  for (HWND child = ::GetWindow(form, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    // The sheet is recognised by the tab control it owns, so its own id and class do not matter.
    if (::GetDlgItem(child, gpio_ids::kTabControl)) return child;
  }
  return nullptr;
}

HWND GpioFormTest::TabsOf(HWND form) { return ::GetDlgItem(SheetOf(form), gpio_ids::kTabControl); }

std::vector<std::string> GpioFormTest::TabTexts(HWND form) {
  HWND tabs = TabsOf(form);
  std::vector<std::string> texts;
  const auto count = static_cast<int>(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    char text[32] = "";
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    texts.emplace_back(text);
  }
  return texts;
}

HWND GpioFormTest::ActivePage(HWND form) {
  HWND sheet = SheetOf(form);
  HWND tabs = TabsOf(form);
  HWND found = nullptr;
  for (HWND child = ::GetWindow(sheet, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    // A window counts as visible only if its parents are too, so the form must be showing for a
    // page to be found.
    if (child == tabs || !::IsWindowVisible(child)) continue;
    // If several pages are visible the check fails and the last of them is returned.
    EXPECT_EQ(found, nullptr) << "one page is shown";
    found = child;
  }
  return found;
}

bool GpioFormTest::ClickTab(HWND form, int index) {
  return tavwin::UserActions(SheetOf(form)).ClickTab(gpio_ids::kTabControl, index);
}

HWND GpioFormTest::OpenTab(HWND form, int index) {
  EXPECT_TRUE(ClickTab(form, index));
  // Looked up after the click, because the click changes which page is visible.
  return ActivePage(form);
}

std::vector<std::string> GpioFormTest::ItemTexts(HWND dialog, int id) {
  HWND list = ::GetDlgItem(dialog, id);
  std::vector<std::string> texts;
  const auto count = static_cast<int>(::SendMessageA(list, CB_GETCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    // CB_GETLBTEXT takes no buffer size, so the items must fit into 256 bytes with the terminator.
    char text[256] = "";
    ::SendMessageA(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    texts.push_back(babel::Cp932ToUtf8(text));
  }
  return texts;
}

int GpioFormTest::SelectedIndex(HWND dialog, int id) {
  return static_cast<int>(::SendMessageA(::GetDlgItem(dialog, id), CB_GETCURSEL, 0, 0));
}

std::string GpioFormTest::SelectedText(HWND dialog, int id) {
  const int selected = SelectedIndex(dialog, id);
  // No selection is reported as -1, which must not be used as an index and gives an empty text
  // instead.
  return selected < 0 ? std::string() : ItemTexts(dialog, id)[static_cast<size_t>(selected)];
}

DWORD_PTR GpioFormTest::SelectedData(HWND dialog, int id) {
  HWND list = ::GetDlgItem(dialog, id);
  return static_cast<DWORD_PTR>(::SendMessageA(list, CB_GETITEMDATA, ::SendMessageA(list, CB_GETCURSEL, 0, 0), 0));
}

std::string GpioFormTest::PadIn(const std::string& file, const std::string& pin) {
  const std::string start = "<pad name=\"" + pin + "\">";
  const size_t at = file.find(start);
  // The marker text tells a missing pad from one with an empty value, and names the pin in the
  // failed comparison.
  if (at == std::string::npos) return "(no pad " + pin + ")";
  const size_t value = at + start.size();
  return file.substr(value, file.find('<', value) - value);
}

std::string GpioFormTest::SavedPad(const std::string& pin) { return PadIn(SaveProject(), pin); }

std::string GpioFormTest::ExportedPad(const std::string& pin) {
  // Takes the same SaveAs path as SavedPad, but with an .xml target instead of a .tvq one.
  const std::string path =
      dir.Write("export/exported.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TavProject/>\n");
  EXPECT_EQ(Api().SaveAs(path.c_str()), 1);
  return PadIn(tavtest::ReadFile(path), pin);
}

namespace {

bool Intersect(const RECT& a, const RECT& b) {
  // The comparisons are strict, so controls that merely touch do not overlap: a right edge at 10
  // and a left edge at 10 are fine.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

// Checks the visible direct children twice: no two may overlap, and each listed label that is
// shown needs a control to its right.
void GpioFormTest::ExpectLaidOut(HWND window, const std::vector<int>& labels) {
  // The height of a closed combo box in dialog units, which MapDialogRect turns into pixels for
  // this window's font.
  RECT closedList{0, 0, 0, 14};
  MapDialogRect(window, &closedList);
  std::vector<std::pair<HWND, RECT>> shown;
  for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(child)) continue;
    RECT rect{};
    ::GetWindowRect(child, &rect);
    // A combo box rectangle may include its drop-down list, which would seem to cover the controls
    // below it. A box already shorter keeps its height.
    if (tavwin::IsWindowOfClass(child, WC_COMBOBOXA)) rect.bottom = std::min(rect.bottom, rect.top + closedList.bottom);
    shown.emplace_back(child, rect);
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      EXPECT_FALSE(Intersect(shown[i].second, shown[j].second))
          << ::GetDlgCtrlID(shown[i].first) << " overlaps " << ::GetDlgCtrlID(shown[j].first);
    }
  }
  for (int id : labels) {
    const auto label =
        std::find_if(shown.begin(), shown.end(), [&](const auto& child) { return ::GetDlgCtrlID(child.first) == id; });
    if (label == shown.end()) continue;  // a hidden pin's
    const LONG middle = (label->second.top + label->second.bottom) / 2;
    // The control must start at or beyond the label's right edge and span its middle: a label from
    // 10 to 18 has its middle at 14, so a control from 8 to 22 fits. Static controls are left out,
    // so one label cannot vouch for another.
    const bool beside = std::any_of(shown.begin(), shown.end(), [&](const auto& control) {
      return !tavwin::IsWindowOfClass(control.first, WC_STATICA) && control.second.left >= label->second.right &&
             control.second.top <= middle && middle < control.second.bottom;
    });
    EXPECT_TRUE(beside) << "label " << id << " stands beside no control";
  }
}
