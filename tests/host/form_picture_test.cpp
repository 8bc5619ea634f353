// Pictures of forms. A fixture form that holds every control class is drawn
// through the host stand-in's frame: the picture has the form's size, every
// visible control leaves its mark where the template put it, hidden ones
// none, and disabled ones are grey. Then each form of both example projects
// is drawn from the real module, directly and with tavhost's picture command.
// With TAV_PICTURE_DIR set the pictures are kept there for a person to look at.
#include <sys/wait.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavwin/babel.h>
#include <tavwin/control_messages.h>
#include <tavwin/dialog_manager.h>
#include <tavwin/fonts.h>
#include <tavwin/form_view.h>
#include <tavwin/window_table.h>

#include "host/form_picture.h"
#include "host/host_stand_in.h"
#include "tests/host/picture_file.h"
#include "tests/platform/ui_test_support.h"
#include "tests/support/test_support.h"

namespace {

using tavtest::Control;

constexpr UINT kFixtureTemplate = 7501;
constexpr const char* kCustomClass = "TavPictureCustom";
// The background colour of a form. A rectangle in the picture that holds nothing but this colour
// counts as having no mark in it.
constexpr uint32_t kDialogFace = 0xF0F0F0;

// Ids for the controls that the tests or FillFixture look up. The remaining ones use 0 or -1, or
// the standard button ids, and are reached only by walking the children.
constexpr int kEnabledLabel = 101;
constexpr int kDisabledLabel = 102;
constexpr int kHiddenEdit = 103;
constexpr int kList = 104;
constexpr int kTab = 105;
constexpr int kCombo = 106;
constexpr int kLevelEdit = 107;
constexpr int kLevelSpin = 108;
constexpr int kChecked = 109;
constexpr int kIndeterminate = 110;
constexpr int kRadio = 111;
constexpr int kDisabledCheck = 112;
constexpr int kDisabledCombo = 113;

DWORD Visible(DWORD style) { return style | WS_VISIBLE; }

// Takes the item by value, so it returns a changed copy that can be placed straight into the
// template's list.
tavwin::DialogItemTemplate WithEdge(tavwin::DialogItemTemplate item, DWORD exStyle) {
  item.exStyle = exStyle;
  return item;
}

// Every class and kind the forms use, at the places of a 300 x 200 form.
tavwin::DialogTemplate FixtureTemplate() {
  // Order matters here: an up-down with UDS_AUTOBUDDY takes the control before it as its buddy, so
  // the level spin has to follow the level edit directly. Exactly one item, the hidden edit, lacks
  // WS_VISIBLE, and the test that counts marks relies on that.
  return tavtest::ChildDialog(
      {
          Control(WC_BUTTONA, -1, "チェックとラジオ", Visible(BS_GROUPBOX), 4, 4, 150, 58),
          Control(WC_BUTTONA, kChecked, "チェック済み", Visible(BS_AUTOCHECKBOX | WS_TABSTOP), 10, 16, 70, 10),
          Control(WC_BUTTONA, 0, "未チェック", Visible(BS_AUTOCHECKBOX | WS_TABSTOP), 10, 28, 70, 10),
          Control(WC_BUTTONA, kIndeterminate, "不定", Visible(BS_AUTO3STATE | WS_TABSTOP), 10, 40, 70, 10),
          Control(WC_BUTTONA, kRadio, "ラジオ&1", Visible(BS_AUTORADIOBUTTON | WS_GROUP), 85, 16, 60, 10),
          Control(WC_BUTTONA, 0, "ラジオ2", Visible(BS_AUTORADIOBUTTON), 85, 28, 60, 10),
          Control(WC_BUTTONA, kDisabledCheck, "無効なチェック", Visible(BS_AUTOCHECKBOX | WS_DISABLED), 85, 40, 66, 10),
          Control(WC_BUTTONA, IDOK, "OK", Visible(BS_DEFPUSHBUTTON | WS_TABSTOP), 160, 8, 50, 14),
          Control(WC_BUTTONA, IDCANCEL, "キャンセル", Visible(BS_PUSHBUTTON | WS_TABSTOP), 160, 26, 50, 14),
          Control(WC_BUTTONA, 0, "無効", Visible(BS_PUSHBUTTON | WS_DISABLED), 160, 44, 50, 14),
          Control(WC_TABCONTROLA, kTab, "", Visible(WS_TABSTOP), 216, 4, 80, 58),
          Control(WC_STATICA, kEnabledLabel, "ビット数", Visible(SS_LEFT | WS_GROUP), 4, 70, 60, 8),
          Control(WC_EDITA, kLevelEdit, "3", Visible(ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP), 66, 68, 40,
                  14),
          Control(UPDOWN_CLASSA, kLevelSpin, "",
                  Visible(UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS), 0, 0, 11,
                  14),
          Control(WC_EDITA, 0, "読み取り専用", Visible(ES_READONLY | WS_BORDER), 112, 68, 70, 14),
          Control(WC_EDITA, 0, "無効", Visible(WS_BORDER | WS_DISABLED), 186, 68, 50, 14),
          Control(WC_EDITA, 0, "右寄せ", Visible(ES_RIGHT | WS_BORDER | WS_TABSTOP), 240, 68, 56, 14),
          Control(WC_COMBOBOXA, kCombo, "", Visible(CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP), 4, 88, 90, 100),
          Control(WC_COMBOBOXA, kDisabledCombo, "", Visible(CBS_DROPDOWNLIST | WS_DISABLED), 98, 88, 70, 100),
          Control(UPDOWN_CLASSA, 0, "", Visible(UDS_HORZ), 172, 88, 22, 14),
          Control(WC_STATICA, 0, "中央", Visible(SS_CENTER), 200, 90, 40, 8),
          Control(WC_STATICA, 0, "右", Visible(SS_RIGHT), 244, 90, 52, 8),
          Control(WC_LISTVIEWA, kList, "",
                  Visible(LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP),
                  4, 106, 190, 70),
          Control(WC_STATICA, 0, "", Visible(SS_BLACKFRAME), 200, 106, 40, 1),
          Control(WC_STATICA, 0, "", Visible(SS_BLACKFRAME), 200, 106, 1, 30),
          Control(WC_STATICA, 0, "", Visible(SS_BLACKRECT), 210, 112, 10, 10),
          Control(WC_STATICA, 0, "", Visible(SS_GRAYFRAME), 224, 112, 20, 10),
          Control(WC_STATICA, 0, "", Visible(SS_ETCHEDFRAME), 250, 110, 46, 24),
          Control(WC_STATICA, 0, "", Visible(SS_ETCHEDHORZ), 200, 140, 96, 2),
          WithEdge(Control(WC_STATICA, 0, "4", Visible(SS_CENTER), 200, 146, 20, 10), WS_EX_STATICEDGE),
          WithEdge(Control(WC_STATICA, 0, "16000000", Visible(SS_RIGHT | SS_CENTERIMAGE), 224, 146, 72, 12),
                   WS_EX_CLIENTEDGE),
          Control(WC_STATICA, kDisabledLabel, "無効なラベル", Visible(SS_LEFT | WS_DISABLED), 200, 164, 96, 8),
          Control(kCustomClass, 0, "", Visible(0), 4, 180, 80, 14),
          Control(WC_EDITA, kHiddenEdit, "hidden", WS_BORDER, 100, 180, 60, 14),
          Control(WC_STATICA, 0, "長い説明文は単語の境目で折り返して表示されます。", Visible(SS_LEFT), 170, 178, 126,
                  20),
      },
      300, 200);
}

// Exists to pass the template id on, since CFormView's own constructor is protected.
class FixtureForm : public CFormView {
 public:
  FixtureForm() : CFormView(kFixtureTemplate) {}
};

// Texts go into the controls in CP932, as the module puts them there.
void InsertColumn(HWND list, int index, const char* utf8, int width) {
  // Held in a named string, because the column structure takes a non-const pointer that must stay
  // valid until the message has been handled.
  std::string text = tavtest::Cp932(utf8);
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
  column.fmt = LVCFMT_LEFT;
  column.pszText = text.data();
  column.cx = width;
  SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

// Inserts the first text as the item itself and the others as its sub-items. The list of texts
// must not be empty, since its first entry is read unconditionally. The texts are passed on
// without conversion, so they have to be plain ASCII.
void InsertRow(HWND list, int row, const std::vector<const char*>& texts) {
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = row;
  // The structure's text pointer is non-const because it also serves for reading texts back; an
  // insert does not write through it.
  item.pszText = const_cast<char*>(texts[0]);
  SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  for (size_t column = 1; column < texts.size(); ++column) {
    item.iSubItem = static_cast<int>(column);
    item.pszText = const_cast<char*>(texts[column]);
    SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  }
}

// What a form would put into its controls at run time.
void FillFixture(HWND form) {
  const auto item = [form](int id) { return GetDlgItem(form, id); };
  SendMessageA(item(kChecked), BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(item(kIndeterminate), BM_SETCHECK, BST_INDETERMINATE, 0);
  SendMessageA(item(kRadio), BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(item(kDisabledCheck), BM_SETCHECK, BST_CHECKED, 0);
  for (const char* utf8 : {"タブ1", "二番目", "3"}) {
    std::string text = tavtest::Cp932(utf8);
    TCITEMA tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = text.data();
    // An index beyond the last tab appends, so 9 keeps the three tabs in the order of the list, at
    // positions 0 to 2.
    SendMessageA(item(kTab), TCM_INSERTITEMA, 9, reinterpret_cast<LPARAM>(&tab));
  }
  // Selects the second tab, which lets a later test click tab 0 and see the picture change.
  SendMessageA(item(kTab), TCM_SETCURSEL, 1, 0);
  for (int id : {kCombo, kDisabledCombo}) {
    for (const char* utf8 : {"2mA", "4mA 駆動", "8mA"}) {
      // The converted string is a temporary that lives until the end of the full expression, and
      // so through the whole message.
      SendMessageA(item(id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(tavtest::Cp932(utf8).c_str()));
    }
  }
  SendMessageA(item(kCombo), CB_SETCURSEL, 1, 0);
  SendMessageA(item(kDisabledCombo), CB_SETCURSEL, 0, 0);
  // The range goes in before the position, because an up-down holds its position within its range.
  // The position 3 agrees with the text the template gives the edit.
  SendMessageA(item(kLevelSpin), UDM_SETRANGE32, 0, 255);
  SendMessageA(item(kLevelSpin), UDM_SETPOS32, 0, 3);
  const HWND list = item(kList);
  // A mask of 0 means that all styles in the last argument are applied.
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  InsertColumn(list, 0, "例外番号", 50);
  InsertColumn(list, 1, "例外タイプ", 100);
  InsertColumn(list, 2, "起動番地", 120);
  InsertRow(list, 0, {"2", "NMI", "NMI_Handler"});
  InsertRow(list, 1, {"3", "HardFault", "HardFault_Handler"});
  InsertRow(list, 2, {"4", "MemManage", ""});
  InsertRow(list, 3, {"11", "SVCall", "SVC_Handler"});
  LVITEMA selected{};
  // The mask names the state bits to change. With both set to LVIS_SELECTED, the message below
  // selects row 1 and leaves its other states alone.
  selected.state = selected.stateMask = LVIS_SELECTED;
  SendMessageA(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&selected));
  SetFocus(list);
}

// Where pictures go: TAV_PICTURE_DIR when it is set, else a directory that goes with the test.
class PictureDir {
 public:
  // An empty variable counts as unset. Kept pictures have fixed names, so a later run into the
  // same directory replaces them.
  std::string File(const std::string& name) const {
    const char* kept = std::getenv("TAV_PICTURE_DIR");
    return kept && *kept ? std::string(kept) + "/" + name : m_temporary.File(name);
  }

 private:
  tavtest::TempDir m_temporary;
};

// Translates a control's screen rectangle into the picture's coordinates, which start at the
// form's corner. With the form at (100, 50), a control whose corner is at (130, 70) gets (30, 20).
// Working from screen positions makes it hold for controls nested deeper in the form as well.
RECT PlaceInForm(HWND control, HWND form) {
  RECT rect{};
  RECT origin{};
  GetWindowRect(control, &rect);
  GetWindowRect(form, &origin);
  return RECT{rect.left - origin.left, rect.top - origin.top, rect.right - origin.left, rect.bottom - origin.top};
}

// Gives each test a new host with the filled fixture form as the active view of its frame. The
// window class and the template are registered once for the suite.
class FormPictureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The template names this class, so it has to be registered before a form is created from it.
    tavwin::RegisterWindowClass(kCustomClass, DefWindowProcA);
    tavtest::RegisterTestDialog(kFixtureTemplate, FixtureTemplate());
  }
  void SetUp() override {
    form = new FixtureForm;
    // The empty rectangle is enough, because RecalcLayout gives the form its size.
    // AFX_IDW_PANE_FIRST is the id by which an MFC frame finds the view that fills its client
    // area.
    ASSERT_TRUE(
        form->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{}, &host.Frame(), AFX_IDW_PANE_FIRST));
    host.Frame().SetActiveView(form);
    host.Frame().RecalcLayout();
    FillFixture(form->m_hWnd);
  }

  tavhost::Host host;
  FixtureForm* form = nullptr;  // deletes itself with its window
  PictureDir pictures;
};

TEST_F(FormPictureTest, APictureOfAFormHasTheSizeItsTemplateGivesIt) {
  const SIZE size = tavhost::FormPictureSize(form->m_hWnd);
  // Four horizontal dialog units are one average character width and eight vertical ones are one
  // character height. With a 6 x 12 character, 300 x 200 units become 300 * 6 / 4 = 450 by 200 *
  // 12 / 8 = 300 pixels.
  EXPECT_EQ(size.cx, 450) << "300 dialog units of a 9-point font";
  EXPECT_EQ(size.cy, 300);
  RECT window{};
  form->GetClientRect(&window);
  // Shows that the size comes from the template and not from the window, which the frame has
  // stretched.
  EXPECT_GT(window.right, size.cx) << "the frame lays the form out larger";
  const std::string path = pictures.File("fixture-form.png");
  std::string error;
  ASSERT_TRUE(tavhost::DrawFormPicture(form->m_hWnd, size, path, &error)) << error;
  const tavtest::PngSize png = tavtest::ReadPngSize(path);
  EXPECT_TRUE(png.isPng);
  EXPECT_EQ(png.width, size.cx);
  EXPECT_EQ(png.height, size.cy);
}

TEST_F(FormPictureTest, EveryVisibleControlLeavesItsMarkWhereItIsAndAHiddenOneNone) {
  const std::string path = pictures.File("fixture-form-marks.png");
  ASSERT_TRUE(tavhost::DrawFormPicture(form->m_hWnd, tavhost::FormPictureSize(form->m_hWnd), path, nullptr));
  const tavtest::Picture picture(path);
  ASSERT_TRUE(picture.Loaded());
  int drawn = 0;
  // Walks the form's direct children in window order, so controls that share the id 0 are each
  // checked, which a lookup by id could not do.
  for (HWND control = GetWindow(form->m_hWnd, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
    const RECT place = PlaceInForm(control, form->m_hWnd);
    char className[64] = "";
    GetClassNameA(control, className, sizeof className);
    SCOPED_TRACE(std::string(className) + " id " + std::to_string(GetDlgCtrlID(control)));
    if (IsWindowVisible(control)) {
      // A visible control needs at least one pixel that is not background. The check for the
      // hidden edit is the reverse: its whole rectangle must show plain background.
      EXPECT_TRUE(picture.HasOtherThan(place, kDialogFace));
      ++drawn;
    } else {
      EXPECT_FALSE(picture.HasOtherThan(place, kDialogFace));
    }
  }
  // The hidden edit is the one item not counted. Comparing with the template also catches a
  // control that was never created, which the loop alone would not notice.
  EXPECT_EQ(drawn, static_cast<int>(FixtureTemplate().items.size()) - 1);
}

TEST_F(FormPictureTest, DisabledControlsAreGreyAndEnabledOnesBlack) {
  const std::string path = pictures.File("fixture-form-grey.png");
  ASSERT_TRUE(tavhost::DrawFormPicture(form->m_hWnd, tavhost::FormPictureSize(form->m_hWnd), path, nullptr));
  const tavtest::Picture picture(path);
  const HWND label = GetDlgItem(form->m_hWnd, kEnabledLabel);
  const HWND disabled = GetDlgItem(form->m_hWnd, kDisabledLabel);
  // The darkest pixel of a label belongs to its text. The gap between the two limits leaves room
  // for smoothed glyph edges, which are lighter than the text colour itself.
  EXPECT_LT(picture.DarkestIn(PlaceInForm(label, form->m_hWnd)), 0x40);
  EXPECT_GT(picture.DarkestIn(PlaceInForm(disabled, form->m_hWnd)), 0x60);
}

TEST_F(FormPictureTest, AnAlignedUpDownIsDrawnInsideItsBuddysRectangle) {
  const RECT edit = PlaceInForm(GetDlgItem(form->m_hWnd, kLevelEdit), form->m_hWnd);
  const RECT spin = PlaceInForm(GetDlgItem(form->m_hWnd, kLevelSpin), form->m_hWnd);
  // The edit's place in the template, in pixels: x from 66 * 6 / 4 = 99 to 106 * 6 / 4 = 159, y
  // from 68 * 12 / 8 = 102 to 82 * 12 / 8 = 123. The edit and the up-down must share exactly this
  // rectangle, the edit giving up width on its right.
  const RECT designed = tavwin::DialogUnitsToPixels(tavwin::DialogRect(66, 68, 40, 14), SIZE{6, 12});
  EXPECT_EQ(edit.left, designed.left);
  EXPECT_EQ(spin.right, designed.right);
  EXPECT_EQ(edit.right, spin.left);
  EXPECT_EQ(spin.top, designed.top);
  EXPECT_EQ(spin.bottom, designed.bottom);
}

TEST_F(FormPictureTest, ATabOfTheFormIsClickedAsAUserWould) {
  const std::string before = pictures.File("fixture-form-tab1.png");
  const std::string after = pictures.File("fixture-form-tab0.png");
  const SIZE size = tavhost::FormPictureSize(form->m_hWnd);
  ASSERT_TRUE(tavhost::DrawFormPicture(form->m_hWnd, size, before, nullptr));
  std::string error;
  // FillFixture left tab 1 selected, so this click is a real change and the two pictures must
  // differ.
  EXPECT_TRUE(tavhost::ClickFormTab(form->m_hWnd, 0, &error)) << error;
  EXPECT_EQ(SendMessageA(GetDlgItem(form->m_hWnd, kTab), TCM_GETCURSEL, 0, 0), 0);
  ASSERT_TRUE(tavhost::DrawFormPicture(form->m_hWnd, size, after, nullptr));
  EXPECT_NE(tavtest::ReadFile(before), tavtest::ReadFile(after));
  // The fixture has tabs 0 to 2, so 7 names none, and the message must say which control refused
  // the click.
  EXPECT_FALSE(tavhost::ClickFormTab(form->m_hWnd, 7, &error));
  EXPECT_EQ(error, "Click tab 7 refused on SysTabControl32 \"\" id=105: there is no such tab");
  // Hiding the form's single tab control must make the form count as one without tabs, even though
  // the control still exists.
  ShowWindow(GetDlgItem(form->m_hWnd, kTab), SW_HIDE);
  EXPECT_FALSE(tavhost::ClickFormTab(form->m_hWnd, 0, &error));
  EXPECT_EQ(error, "the form has no tabs");
}

TEST_F(FormPictureTest, AFormWithoutAWindowOrASizeDrawsNothing) {
  std::string error;
  EXPECT_FALSE(tavhost::DrawFormPicture(nullptr, SIZE{10, 10}, pictures.File("none.png"), &error));
  EXPECT_EQ(error, "the form has no window");
  // One zero dimension is enough to refuse the picture, even if the other is valid.
  EXPECT_FALSE(tavhost::DrawFormPicture(form->m_hWnd, SIZE{0, 10}, pictures.File("none.png"), &error));
  EXPECT_EQ(error, "the form has no size");
  EXPECT_FALSE(tavhost::DrawFormPicture(form->m_hWnd, SIZE{10, 10}, "/no/such/dir/x.png", &error));
  // The message is searched, not compared whole, so it may add a reason of its own after the path.
  EXPECT_NE(error.find("cannot write /no/such/dir/x.png"), std::string::npos) << error;
}

// --- The example projects ----------------------------------------------

struct Board {
  const char* chip;
  const char* target;
};

constexpr Board kBoards[] = {{"TM4C123GH6PM", "EK-TM4C123GXL"}, {"TM4C1294NCPDT", "EK-TM4C1294XL"}};

// GoogleTest finds this through the parameter's namespace and uses it to show a failing case by
// its target name instead of its raw bytes.
void PrintTo(const Board& board, std::ostream* stream) { *stream << board.target; }

std::string ProjectOf(const Board& board) { return tavtest::PluginDir() + "/projects/" + board.target + ".tvq"; }

struct FormEntry {
  HWND window = nullptr;
  std::string title;  // UTF-8
};

// Runs the real module on one example project for each board. The order in SetUp is fixed: the
// module is loaded, then started for the board's chip and target, and only then is the project
// opened.
class ExampleFormPictureTest : public ::testing::TestWithParam<Board> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(host.Load(tavtest::ModulePath(), &error)) << error;
    tavhost::StartOptions options;
    options.rootDir = tavtest::ToolDir();
    options.configDir = tavtest::ConfigDir();
    options.descriptionPath = tavtest::DescriptionPath();
    options.chip = GetParam().chip;
    options.target = GetParam().target;
    ASSERT_EQ(host.Start(options), 0);
    host.Api()->OpenProjectFile(ProjectOf(GetParam()).c_str());
  }

  std::vector<FormEntry> Forms() {
    int32_t count = 0;
    // The count comes back through the pointer. It starts at 0, so a command that writes nothing
    // yields an empty list.
    host.Command(CmdFormCount, 0, &count);
    std::vector<FormEntry> forms;
    for (int32_t index = 0; index < count; ++index) {
      char title[255] = "";
      FormInfo info{nullptr, title, 0, 0, 0};
      host.Command(CmdFormInfo, index, &info);
      // The title is written into the local buffer as CP932. Converting it here gives the entry
      // its own UTF-8 string, which outlives the buffer and can be compared with literals or
      // passed on a command line.
      forms.push_back(FormEntry{info.window, babel::Cp932ToUtf8(title)});
    }
    return forms;
  }

  tavhost::Host host;
  PictureDir pictures;
};

TEST_P(ExampleFormPictureTest, EachFormIsDrawnAtItsSize) {
  const std::vector<FormEntry> forms = Forms();
  for (size_t index = 0; index < forms.size(); ++index) {
    SCOPED_TRACE("form " + std::to_string(index) + " " + forms[index].title);
    // Each form is selected before it is measured and drawn, so the checks below see it as the
    // frame lays it out when it is the current one.
    ASSERT_EQ(host.Command(CmdSelectForm, static_cast<int32_t>(index), nullptr), 1);
    const SIZE size = tavhost::FormPictureSize(forms[index].window);
    RECT window{};
    GetClientRect(forms[index].window, &window);
    EXPECT_GE(window.right, size.cx) << "the frame holds the whole form";
    EXPECT_GE(window.bottom, size.cy);
    // The target and the index keep the pictures of different boards and forms apart when they all
    // go into one kept directory.
    const std::string path = pictures.File(std::string(GetParam().target) + "-form" + std::to_string(index) + ".png");
    std::string error;
    ASSERT_TRUE(tavhost::DrawFormPicture(forms[index].window, size, path, &error)) << error;
    const tavtest::PngSize png = tavtest::ReadPngSize(path);
    EXPECT_TRUE(png.isPng);
    EXPECT_EQ(png.width, size.cx);
    EXPECT_EQ(png.height, size.cy);
  }
}

// Runs tavhost's picture command; answers its exit status.
int RunPictureCommand(const std::string& project, const std::string& form, const std::string& output,
                      const std::string& options = "") {
  // Each argument is quoted, because titles and paths can contain spaces. The options stay
  // unquoted so that the shell splits "--tab 0" into two words. Output is discarded, which leaves
  // the exit status as the only result.
  const std::string command = std::string("'") + TAV_TEST_TAVHOST + "' --root '" + tavtest::ToolDir() + "' picture '" +
                              project + "' '" + form + "' '" + output + "' " + options + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // A command that did not exit normally gives -1, which matches neither the 0 nor the 1 that the
  // tests expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Searches the whole window tree, since the tab control of a property sheet lies below the form's
// direct children. Hidden tab controls do not count, so the answer is about what the form
// currently shows.
bool HasTabs(HWND window) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if ((IsWindowVisible(child) && tavwin::IsWindowOfClass(child, WC_TABCONTROLA)) || HasTabs(child)) return true;
  }
  return false;
}

TEST_P(ExampleFormPictureTest, TheCommandDrawsEachFormByItsPositionOrItsTitle) {
  const std::string project = ProjectOf(GetParam());
  const std::vector<FormEntry> forms = Forms();
  for (size_t index = 0; index < forms.size(); ++index) {
    SCOPED_TRACE("form " + std::to_string(index) + " " + forms[index].title);
    // The command runs in a process of its own. The form is selected in this one as well, to
    // supply the expected size and to let HasTabs see its visible controls.
    ASSERT_EQ(host.Command(CmdSelectForm, static_cast<int32_t>(index), nullptr), 1);
    const SIZE size = tavhost::FormPictureSize(forms[index].window);
    const std::string byPosition = pictures.File("command-" + std::to_string(index) + ".png");
    const std::string byTitle = pictures.File("command-" + std::to_string(index) + "-title.png");
    EXPECT_EQ(RunPictureCommand(project, std::to_string(index), byPosition), 0);
    EXPECT_EQ(RunPictureCommand(project, forms[index].title, byTitle), 0);
    for (const std::string& path : {byPosition, byTitle}) {
      const tavtest::PngSize png = tavtest::ReadPngSize(path);
      EXPECT_TRUE(png.isPng) << path;
      EXPECT_EQ(png.width, size.cx);
      EXPECT_EQ(png.height, size.cy);
    }
    // The tab option is tried on forms that show tabs; for the others the two pictures above are
    // the whole check.
    if (!HasTabs(forms[index].window)) continue;
    const std::string first = pictures.File("command-" + std::to_string(index) + "-tab0.png");
    const std::string second = pictures.File("command-" + std::to_string(index) + "-tab1.png");
    EXPECT_EQ(RunPictureCommand(project, std::to_string(index), first, "--tab 0"), 0);
    EXPECT_EQ(RunPictureCommand(project, std::to_string(index), second, "--tab 1"), 0);
    EXPECT_NE(tavtest::ReadFile(first), tavtest::ReadFile(second)) << "another tab shows another page";
  }
}

TEST_P(ExampleFormPictureTest, TheCommandRefusesAFormThePlugInDoesNotList) {
  const std::string project = ProjectOf(GetParam());
  const std::string output = pictures.File("refused.png");
  // Positions run from 0 to count - 1, so the count itself is the smallest number that names no
  // form.
  const size_t count = Forms().size();
  // Exactly 1 is expected, not just a failure, which tells a refusal apart from a command that
  // ended abnormally.
  EXPECT_EQ(RunPictureCommand(project, std::to_string(count), output), 1);
  EXPECT_EQ(RunPictureCommand(project, "no such form", output), 1);
  EXPECT_FALSE(tavtest::Exists(output));
}

// The visible page of the form's property sheet.
HWND ActiveSheetPage(HWND form) {
  // Looks exactly two levels down, at the children of each child of the form. Pages are dialog
  // windows and the inactive ones are hidden, so the first visible dialog is the current page. The
  // result is null if there is none.
  for (HWND sheet = GetWindow(form, GW_CHILD); sheet; sheet = GetWindow(sheet, GW_HWNDNEXT)) {
    for (HWND child = GetWindow(sheet, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (IsWindowVisible(child) && tavwin::IsWindowOfClass(child, WC_DIALOG)) return child;
    }
  }
  return nullptr;
}

TEST_P(ExampleFormPictureTest, ThePageOfASheetIsDrawnOverTheSheetsTabControl) {
  constexpr int kFirstModeList = 6010;
  const std::vector<FormEntry> forms = Forms();
  for (size_t index = 0; index < forms.size(); ++index) {
    if (forms[index].title != "GPIO") continue;
    ASSERT_EQ(host.Command(CmdSelectForm, static_cast<int32_t>(index), nullptr), 1);
    // Two tabs are tried, so the check covers the page shown first and one that is reached by
    // switching.
    for (int tab : {0, 2}) {
      SCOPED_TRACE("tab " + std::to_string(tab));
      ASSERT_TRUE(tavhost::ClickFormTab(forms[index].window, tab, nullptr));
      // Looked up again after each click, because every tab has a page window of its own.
      const HWND page = ActiveSheetPage(forms[index].window);
      ASSERT_NE(page, nullptr);
      const std::string path =
          pictures.File(std::string(GetParam().target) + "-gpio-tab" + std::to_string(tab) + ".png");
      ASSERT_TRUE(
          tavhost::DrawFormPicture(forms[index].window, tavhost::FormPictureSize(forms[index].window), path, nullptr));
      const tavtest::Picture picture(path);
      // The page and the sheet's tab control cover the same area. If the tab control were painted
      // last, it would hide the list and leave plain background in the list's rectangle.
      EXPECT_TRUE(picture.HasOtherThan(PlaceInForm(GetDlgItem(page, kFirstModeList), forms[index].window), kDialogFace))
          << "the first pin's mode list shows";
    }
    // Leaves after the first form with this title, so the failure below is reached only when no
    // form has it.
    return;
  }
  ADD_FAILURE() << "no GPIO form";
}

// Runs each parameterised test once for every entry of kBoards; a board added there is covered
// without further changes.
INSTANTIATE_TEST_SUITE_P(ExampleBoards, ExampleFormPictureTest, ::testing::ValuesIn(kBoards));

}  // namespace
