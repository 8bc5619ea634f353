// The core form and its exception editor on the real module with the
// example projects, driven as a user would: shown by the host, edited with
// the user actions, stored with 0x8107, asked with 0x800C, saved and
// generated.
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <tavwin/control_messages.h>
#include <tavwin/exception.h>
#include <tavwin/message_box.h>
#include <tavwin/modal_driver.h>
#include <tavwin/window_table.h>

#include "tests/integration/form_fixture.h"
#include "tests/model/host_kernel_reader.h"

namespace {

// The controls of the core form and of the exception editor.
constexpr int kPreemption = 6001;
// The SysTick controls: unchecking kSysTickUse disables the level edit and its spin.
constexpr int kSysTickNumber = 6002;
constexpr int kSysTickLevel = 6003;
constexpr int kPreemptionSpin = 6014;
constexpr int kExceptions = 6015;
constexpr int kSleep = 6016;
constexpr int kSysTickUse = 6017;
constexpr int kSysTickLevelSpin = 6018;
// The editor's ids repeat 6001 to 6003 of the core form. They name controls of another window, so
// a lookup has to be given the editor's handle and not the form's.
constexpr int kEditorNumber = 6001;
constexpr int kEditorType = 6002;
constexpr int kEditorHandler = 6003;

// Recognizes the SysTick routine by the object's description, which is available because SetUp
// installs the reader. The blanks around the attribute make it match as a whole, so a name that
// merely begins with systick does not count.
bool IsSysTickRoutine(const tavhost::RecordedMessage& message) {
  return message.wParam == kKernelIsr && message.kernelObject.find(" name=systick ") != std::string::npos;
}

// Fixture for the form and its modal editor. Tests open the form, act on it, and then look at the
// controls, the stored answers or the messages the host recorded since the last ClearMessages.
class CoreFormTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // Turns the kernel objects of the host's messages into text; IsSysTickRoutine searches that
    // text.
    host.SetKernelObjectReader(hostreader::DescribeKernelObject);
  }
  // Drops drivers that a test has set or queued, so none is left to answer a dialog of a later
  // test.
  void TearDown() override { tavwin::ClearModalDrivers(); }

  // Opens the board's project and shows the core form.
  HWND OpenCoreForm(const ExampleBoard& board = kTm4c123Board) {
    // Index 0 is the core form. The messages are cleared last, so a test counts what its own
    // actions send and not the routine added while the project was opened.
    Open(board);
    HWND form = Show(0);
    EXPECT_NE(form, nullptr);
    host.ClearMessages();
    return form;
  }
  HWND ExceptionList(HWND form) const { return ::GetDlgItem(form, kExceptions); }
  // Collects the additions first and the removals after them, so the result is not in the order of
  // sending. The tests expect a single message and then check which kind it is.
  std::vector<tavhost::RecordedMessage> SysTickMessages() const {
    std::vector<tavhost::RecordedMessage> found;
    for (UINT message : {HostMsgAddKernelObject, HostMsgRemoveKernelObject}) {
      for (const tavhost::RecordedMessage& recorded : MessagesOf(message)) {
        if (IsSysTickRoutine(recorded)) found.push_back(recorded);
      }
    }
    return found;
  }
  // Double-clicks the row and answers the editor with the driver.
  void EditRow(HWND form, int row, tavwin::ModalDriver driver) {
    // Queued before the double click, because the editor runs modally inside that call: the driver
    // has to be waiting when the dialog opens, and the editor is closed again when EditRow
    // returns.
    tavwin::QueueModalDriver(std::move(driver));
    EXPECT_TRUE(Actions(form).DoubleClickRow(kExceptions, row));
  }
};

TEST_F(CoreFormTest, OpeningListsTheFormsAndLendsTheSysTickRoutineOnce) {
  // Core, clock, GPIO, one form per UART channel, and one per Ethernet
  // channel while the host offers its TCP/IP stack.
  const std::vector<std::string> titles = {"コア全般", "クロック", "GPIO",  "UART0", "UART1", "UART2",
                                           "UART3",    "UART4",    "UART5", "UART6", "UART7"};
  // One entry longer than titles: the final 5 is the kind of the Ethernet form and is compared
  // only where that form is expected.
  const std::vector<int32_t> kinds = {0, 1, 3, 2, 2, 2, 2, 2, 2, 2, 2, 5};
  std::vector<std::string> withEthernet = titles;
  withEthernet.push_back("Ethernet0");
  const struct {
    ExampleBoard board;
    bool netStack;
    std::vector<std::string> titles;
  } boards[] = {
      {kTm4c123Board, false, titles},
      {kTm4c123Board, true, titles},  // no Ethernet channel
      {kTm4c129Board, false, titles},
      {kTm4c129Board, true, withEthernet},
  };
  for (const auto& expected : boards) {
    SCOPED_TRACE(std::string(expected.board.board) + (expected.netStack ? " with the TCP/IP stack" : ""));
    // Removes the TCP/IP answer of the case before, which would otherwise hold for the next board
    // too.
    host.ClearAnswers();
    if (expected.netStack) host.SetParamAnswer("CFG_PLOX4_AVAILABLE", tavhost::ParamAnswer{1, 1, ""});
    ASSERT_EQ(Start(Options(expected.board.chip, expected.board.board)), 0);
    // Only the messages of opening the project are to be counted below, not those of the start.
    host.ClearMessages();
    ASSERT_EQ(Api().OpenProjectFile(ProjectPath(expected.board).c_str()), 0);
    const std::vector<ListedForm> forms = Forms();
    // Fatal, since the loop indexes the expected titles by the forms found.
    ASSERT_EQ(forms.size(), expected.titles.size());
    for (size_t index = 0; index < forms.size(); ++index) {
      EXPECT_EQ(forms[index].title, expected.titles[index]);
      EXPECT_EQ(forms[index].kind, kinds[index]);
      EXPECT_EQ(forms[index].kindAgain, kinds[index]);
      EXPECT_EQ(forms[index].extra, -1);
      EXPECT_FALSE(::IsWindowVisible(forms[index].window)) << "created hidden";
    }
    // Exactly one addition and no removal, for both boards and with or without the stack.
    const std::vector<tavhost::RecordedMessage> sysTick = SysTickMessages();
    ASSERT_EQ(sysTick.size(), 1u);
    EXPECT_EQ(sysTick[0].message, HostMsgAddKernelObject);
    EXPECT_NE(sysTick[0].kernelObject.find(" externaluse=true "), std::string::npos) << sysTick[0].kernelObject;
    host.Finish();
  }
}

TEST_F(CoreFormTest, TheFormShowsTheConfiguration) {
  HWND form = OpenCoreForm();
  EXPECT_TRUE(::IsWindowVisible(form));
  EXPECT_EQ(TextOf(form, kPreemption), "3");
  EXPECT_TRUE(IsChecked(form, kSysTickUse));
  EXPECT_EQ(TextOf(form, kSysTickNumber), "15");
  EXPECT_EQ(TextOf(form, kSysTickLevel), "224");
  EXPECT_TRUE(IsEnabled(form, kSysTickLevel));
  EXPECT_FALSE(IsChecked(form, kSleep));

  HWND list = ExceptionList(form);
  // The row is not the exception's number: row 3 is exception 5. EditRow and the index of
  // CFG_EXCEPTION_HDR count rows, while the saved project and the vector table use the number.
  const std::vector<std::vector<std::string>> rows = {
      {"2", "NMI", ""},       {"3", "Hard fault", ""},  {"4", "Memory management fault", ""},
      {"5", "Bus fault", ""}, {"6", "Usage fault", ""}, {"12", "Debug monitor", ""},
  };
  ASSERT_EQ(RowCount(list), 6);
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 3; ++column) EXPECT_EQ(CellText(list, row, column), rows[row][column]);
  }
  // The header's item count is the number of columns. Showing the form a second time would raise
  // it from 3 to 6 if the columns were inserted on every show.
  HWND header = reinterpret_cast<HWND>(::SendMessageA(list, LVM_GETHEADER, 0, 0));
  EXPECT_EQ(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 3) << "the columns are made once";
  Show(0);
  EXPECT_EQ(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 3);
}

TEST_F(CoreFormTest, EditTextsAreStoredAsUnsignedNumbersAtTheStore) {
  // Blanks around the number are ignored and reading stops at the first other character, so
  // "12abc" gives 12. Empty and negative texts give 0, and 2147483648, one above INT32_MAX, is
  // held at INT32_MAX.
  const struct {
    const char* typed;
    int32_t stored;
  } cases[] = {
      {" 2 ", 2}, {"5", 5}, {"", 0}, {"-1", 0}, {"12abc", 12}, {"99999999999", INT32_MAX}, {"2147483648", INT32_MAX},
  };
  HWND form = OpenCoreForm();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\"");
    // Backspace over the whole text empties the edit; pasting nothing changes nothing.
    for (int edit : {kPreemption, kSysTickLevel}) {
      ASSERT_TRUE(*c.typed ? Actions(form).Paste(edit, c.typed) : Actions(form).Type(edit, "\b"));
    }
    EXPECT_EQ(Store(), 1);
    EXPECT_EQ(AskInteger("CFG_PREEMPTION"), c.stored);
    EXPECT_EQ(AskInteger("CFG_SYSTICK_INTLVL"), c.stored);
  }
}

TEST_F(CoreFormTest, APastedPreemptionReachesTheAnswersAndTheFileOnlyAtTheStore) {
  HWND form = OpenCoreForm();
  // The blanks are pasted on purpose: the saved file has to hold the number 2 and not the text as
  // typed.
  ASSERT_TRUE(Actions(form).Paste(kPreemption, " 2 "));
  EXPECT_EQ(AskInteger("CFG_PREEMPTION"), 3);
  EXPECT_EQ(Store(), 1);
  EXPECT_EQ(AskInteger("CFG_PREEMPTION"), 2);
  EXPECT_NE(SaveProject().find("<CFG_PREEMPTION>2</CFG_PREEMPTION>"), std::string::npos);
}

TEST_F(CoreFormTest, TheSpinsStepInTheDefinitionsRange) {
  HWND form = OpenCoreForm();
  // The steps build on each other, so their order matters. Preemption goes 3, 1, 0 and stops at
  // its ends. The level goes from 224 to 192; ten steps down would be 192 - 320 = -128 and stop at
  // 32, and twenty up stop at 224.
  const struct {
    int spin;
    int edit;
    int clicks;
    const char* shown;
  } steps[] = {
      {kPreemptionSpin, kPreemption, 1, "3"},  // the upper end is 3
      {kPreemptionSpin, kPreemption, -2, "1"},       {kPreemptionSpin, kPreemption, -5, "0"},
      {kSysTickLevelSpin, kSysTickLevel, -1, "192"},  // steps of 32
      {kSysTickLevelSpin, kSysTickLevel, -10, "32"}, {kSysTickLevelSpin, kSysTickLevel, 20, "224"},
  };
  for (const auto& step : steps) {
    ASSERT_TRUE(Actions(form).Spin(step.spin, step.clicks));
    EXPECT_EQ(TextOf(form, step.edit), step.shown);
  }
}

TEST_F(CoreFormTest, UncheckingSysTickTellsTheHostAtOnceAndTheConfigurationAtTheStore) {
  HWND form = OpenCoreForm();
  // One click has two effects at different times: the host is told and the level controls are
  // disabled immediately, while CFG_SYSTICK_USE stays 1 and the generator goes on writing
  // systick.c until the store.
  ASSERT_TRUE(Actions(form).Click(kSysTickUse));
  std::vector<tavhost::RecordedMessage> sysTick = SysTickMessages();
  ASSERT_EQ(sysTick.size(), 1u);
  EXPECT_EQ(sysTick[0].message, HostMsgRemoveKernelObject);
  EXPECT_FALSE(IsEnabled(form, kSysTickLevel));
  EXPECT_FALSE(IsEnabled(form, kSysTickLevelSpin));
  EXPECT_EQ(AskInteger("CFG_SYSTICK_USE"), 1);
  EXPECT_TRUE(std::filesystem::exists(Generate() + "/systick.c"));

  EXPECT_EQ(Store(), 1);
  EXPECT_EQ(AskInteger("CFG_SYSTICK_USE"), 0);
  EXPECT_FALSE(std::filesystem::exists(Generate() + "/systick.c"));

  // Without this the removal from the first click would be counted along with the new addition.
  host.ClearMessages();
  ASSERT_TRUE(Actions(form).Click(kSysTickUse));
  sysTick = SysTickMessages();
  ASSERT_EQ(sysTick.size(), 1u);
  EXPECT_EQ(sysTick[0].message, HostMsgAddKernelObject);
  EXPECT_TRUE(IsEnabled(form, kSysTickLevelSpin));
}

TEST_F(CoreFormTest, TheExceptionEditorChangesOneHandlerOnOk) {
  HWND form = OpenCoreForm();
  // The expectations inside the driver run only if the editor opens; this flag makes the test fail
  // when it does not.
  bool driven = false;
  EditRow(form, 3, [&](HWND editor) {
    driven = true;
    tavwin::UserActions user(editor);
    EXPECT_EQ(TextOf(editor, kEditorNumber), "5");
    EXPECT_EQ(TextOf(editor, kEditorType), "Bus fault");
    for (int id : {kEditorNumber, kEditorType}) {
      EXPECT_TRUE(::GetWindowLongPtrA(::GetDlgItem(editor, id), GWL_STYLE) & ES_READONLY) << id;
    }
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(editor, kEditorHandler)) << "the handler is the first tab stop";
    for (UINT key : {VK_RETURN, VK_ESCAPE}) {
      EXPECT_TRUE(user.PressKey(kEditorHandler, key));
      EXPECT_TRUE(::IsWindowVisible(editor)) << "Enter and Escape end nothing";
    }
    // The blanks have to be trimmed before the name reaches the row, the project and the generated
    // table.
    EXPECT_TRUE(user.Paste(kEditorHandler, "  my_bus_fault "));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_TRUE(driven);
  EXPECT_EQ(CellText(ExceptionList(form), 3, 2), "my_bus_fault");
  // The editor's OK writes the handler to the configuration itself, without a Store of the form.
  // The other five indexes have to stay empty.
  for (int32_t index = 0; index < 6; ++index) {
    EXPECT_EQ(AskText("CFG_EXCEPTION_HDR", index), index == 3 ? "my_bus_fault" : "") << index;
  }
  // Row 3 appears here and in the vector table under its exception number, 5.
  EXPECT_NE(SaveProject().find("<Exception no=\"5\" type=\"Bus fault\" hdr=\"my_bus_fault\""), std::string::npos);
  const std::string vectors = tavtest::ReadFile(Generate() + "/cpu_vectors.c");
  EXPECT_NE(vectors.find("[5] = { .handler = my_bus_fault }"), std::string::npos) << vectors;
}

TEST_F(CoreFormTest, TheEditorsOkReloadsOnlyTheRows) {
  HWND form = OpenCoreForm();
  // Two changes left unstored on purpose: a full reload of the form after the editor's OK would
  // set them back to the configuration's values.
  ASSERT_TRUE(Actions(form).Paste(kPreemption, "1"));
  ASSERT_TRUE(Actions(form).Click(kSleep));
  host.ClearMessages();
  EditRow(form, 0, [](HWND editor) {
    tavwin::UserActions user(editor);
    EXPECT_TRUE(user.Paste(kEditorHandler, "my_nmi"));
    EXPECT_TRUE(user.Click(IDOK));
  });
  EXPECT_EQ(CellText(ExceptionList(form), 0, 2), "my_nmi");
  EXPECT_EQ(TextOf(form, kPreemption), "1") << "what the user typed stays";
  EXPECT_TRUE(IsChecked(form, kSleep));
  EXPECT_TRUE(SysTickMessages().empty());
  EXPECT_EQ(AskInteger("CFG_PREEMPTION"), 3) << "stored only with the form";
}

TEST_F(CoreFormTest, CancelAndAnEmptyDoubleClickChangeNothing) {
  HWND form = OpenCoreForm();
  EditRow(form, 2, [](HWND editor) {
    tavwin::UserActions user(editor);
    EXPECT_TRUE(user.Paste(kEditorHandler, "never_stored"));
    EXPECT_TRUE(user.Click(IDCANCEL));
  });
  EXPECT_EQ(CellText(ExceptionList(form), 2, 2), "");
  EXPECT_EQ(AskText("CFG_EXCEPTION_HDR", 2), "");

  ASSERT_TRUE(Actions(form).ClickRow(kExceptions, 99));  // below the rows: nothing selected
  // Set to fail the test if an editor opens after all; TearDown removes it again.
  tavwin::SetModalDriver([](HWND) { ADD_FAILURE() << "no editor opens without a selected row"; });
  EXPECT_TRUE(Actions(form).DoubleClickRow(kExceptions, 99));
  EXPECT_TRUE(tavwin::OpenModalDialogs().empty());
}

TEST_F(CoreFormTest, AnExceptionWithoutARowKeepsItsHandler) {
  HWND form = OpenCoreForm();
  EditRow(form, 5, [](HWND editor) {
    tavwin::UserActions user(editor);
    EXPECT_TRUE(user.Paste(kEditorHandler, "my_monitor"));
    EXPECT_TRUE(user.Click(IDOK));
  });
  ::SendMessageA(ExceptionList(form), LVM_DELETEITEM, 5, 0);
  // The store must not take the missing row for an empty handler: the entry of index 5 keeps what
  // the editor wrote.
  EXPECT_EQ(Store(), 1);
  EXPECT_EQ(AskText("CFG_EXCEPTION_HDR", 5), "my_monitor");
}

TEST_F(CoreFormTest, AProjectOperationLeavesNoFormActive) {
  HWND first = OpenCoreForm();
  EXPECT_EQ(Store(), 1);
  // Typed but not stored, so it has to be gone after the reopening; the 3 asked for below comes
  // from the file.
  ASSERT_TRUE(Actions(first).Paste(kPreemption, "1"));
  ASSERT_EQ(Api().OpenProjectFile(ProjectPath(kTm4c123Board).c_str()), 0);
  EXPECT_FALSE(::IsWindowVisible(first)) << "the shown form is hidden";
  EXPECT_EQ(Store(), 0) << "nothing is stored before the host shows a form";
  EXPECT_EQ(AskInteger("CFG_PREEMPTION"), 3);

  // Both openings leave their forms in one list. The position of a core form in it is the index
  // Show takes, so the positions are collected by kind.
  const std::vector<ListedForm> forms = Forms();
  std::vector<int32_t> coreForms;
  for (size_t index = 0; index < forms.size(); ++index) {
    if (forms[index].kind == 0) coreForms.push_back(static_cast<int32_t>(index));
  }
  ASSERT_EQ(coreForms.size(), 2u) << "the earlier forms stay listed";
  EXPECT_EQ(forms[coreForms[0]].window, first);
  EXPECT_EQ(Show(coreForms[0]), first) << "an earlier form still shows";
  EXPECT_EQ(TextOf(first, kPreemption), "3");
  HWND second = Show(coreForms[1]);
  EXPECT_EQ(TextOf(second, kPreemption), "3");
  // Showing the second form hides the first, so a store takes the 2 from the form shown last.
  EXPECT_FALSE(::IsWindowVisible(first));
  ASSERT_TRUE(Actions(second).Paste(kPreemption, "2"));
  EXPECT_EQ(Store(), 1);
  EXPECT_EQ(AskInteger("CFG_PREEMPTION"), 2);
}

// A window class whose creation runs out of resources.
LRESULT FailingWindowProc(HWND, UINT message, WPARAM, LPARAM) {
  // WM_NCCREATE is the first message this procedure can refuse, so the exception leaves while the
  // control is still being created and its parent form is only half made.
  if (message == WM_NCCREATE) AfxThrowResourceException();
  return 0;
}

TEST_F(CoreFormTest, AFormThatThrowsWhileItIsMadeIsReportedAndLeavesNothing) {
  // The class picked decides how far the opening gets: list views stop the core form itself, combo
  // boxes only the clock form after it.
  const struct {
    const char* failingClass;
    std::vector<std::string> staying;
  } cases[] = {
      {WC_LISTVIEWA, {}},            // the core form's exception list
      {WC_COMBOBOXA, {"コア全般"}},  // the clock form's lists; the core form has none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failingClass);
    ASSERT_EQ(Start(Options(kTm4c123Board.chip, kTm4c123Board.board)), 0);
    // Taken after Start and before the project is opened, so it counts what exists without any
    // form.
    const size_t windows = tavwin::LiveWindowCount();
    // Kept to be put back right after the opening and ahead of the first fatal check, so an early
    // return cannot leave the failing class registered for later tests.
    const WNDPROC original = tavwin::FindWindowClass(c.failingClass);
    tavwin::ClearMessageBoxes();
    tavwin::RegisterWindowClass(c.failingClass, FailingWindowProc);
    // Opening still answers 0: a form that fails is reported in a message box and does not fail
    // the project.
    EXPECT_EQ(Api().OpenProjectFile(ProjectPath(kTm4c123Board).c_str()), 0);
    tavwin::RegisterWindowClass(c.failingClass, original);

    ASSERT_EQ(tavwin::RecordedMessageBoxes().size(), 1u) << "reported with the exception's own message";
    EXPECT_EQ(tavwin::RecordedMessageBoxes()[0].text, "A required resource was unavailable.");
    std::vector<std::string> titles;
    for (const ListedForm& form : Forms()) titles.push_back(form.title);
    EXPECT_EQ(titles, c.staying) << "the forms made before it stay, none after it";
    // Counts the frame's direct children, one view for each form that stayed; a view left behind
    // by the failed form would make it one more.
    size_t views = 0;
    for (HWND child = ::GetWindow(host.Frame().m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
      ++views;
    }
    EXPECT_EQ(views, c.staying.size()) << "no half-made view stays";
    // Compared only where no form stays, because a surviving core form keeps its own windows
    // alive.
    if (c.staying.empty()) {
      EXPECT_EQ(tavwin::LiveWindowCount(), windows);
    }
    EXPECT_EQ(AskInteger("CFG_PREEMPTION"), 3) << "the project is open";
    host.Finish();
  }
}

TEST_F(CoreFormTest, FinishLeavesNoWindowOfTheModule) {
  const size_t before = tavwin::LiveWindowCount();
  HWND form = OpenCoreForm(kTm4c129Board);
  // The editor is opened and closed once as well, so its windows are part of the count after
  // Finish.
  EditRow(form, 1, [](HWND editor) { EXPECT_TRUE(tavwin::UserActions(editor).Click(IDOK)); });
  EXPECT_GT(tavwin::LiveWindowCount(), before);
  host.Finish();
  EXPECT_EQ(tavwin::LiveWindowCount(), before);
  EXPECT_FALSE(::IsWindow(form));
}

}  // namespace
