// The pin-mode dialog of a GPIO pin on the real module, opened from the
// pin's "..." button as a user would and answered through the modal driver:
// its caption, the drive strengths and the slew-rate rule, OK, Cancel and
// the keys that must not end it, and what reaches the port answers and the
// pad values once the page is stored.
#include <map>
#include <string>
#include <vector>

#include <tavwin/control_messages.h>
#include <tavwin/modal_driver.h>

#include "tests/integration/gpio_form_fixture.h"

namespace {

using namespace gpio_ids;

// A position in the list, not the stored mode value. The definitions built further down have just
// two entries with the output at position 1, which is why OutputPinPage takes the item as a
// parameter.
constexpr int kModeOutput = 4;  // 0x81 in the example chips' mode lists
constexpr int kPortA = 0;
constexpr int kPortB = 1;

// The buffer starts empty, so a window without text gives an empty string; a caption longer than
// 127 characters is cut.
std::string WindowText(HWND window) {
  char text[128] = "";
  ::GetWindowTextA(window, text, sizeof text);
  return text;
}

// A test makes a pin an output, answers its dialog through EditPin, then leaves the tab or stores
// the form. Changes pass from the dialog to the page and from there to the port, so port answers
// and pad values are read after that last step.
class PinModeEditTest : public GpioFormTest {
 protected:
  // Makes the pin of port A an output, which offers its "..." button.
  HWND OutputPinPage(HWND form, int pin, int outputItem = kModeOutput) {
    HWND page = ActivePage(form);
    EXPECT_TRUE(tavwin::UserActions(page).Select(Mode(pin), outputItem));
    return page;
  }
  // Clicks the pin's "..." and answers the dialog with the driver.
  bool EditPin(HWND page, int pin, tavwin::ModalDriver driver) {
    // Tells a click that opened the dialog from one that opened nothing: without a dialog the
    // driver does not run, and its checks would be passed over unseen.
    bool driven = false;
    // Queued before the click, because the click opens a modal dialog and comes back after it has
    // ended. The driver has to be waiting by then.
    tavwin::QueueModalDriver([&, driver](HWND dialog) {
      driven = true;
      driver(dialog);
    });
    EXPECT_TRUE(tavwin::UserActions(page).Click(Detail(pin)));
    return driven;
  }
  // Leaves port A's tab, which stores it.
  void LeavePortA(HWND form) { OpenTab(form, kPortB); }
  // Reads what the port has stored, so edits still held by the page do not show here.
  int32_t Ask(const char* name, int pin) { return AskInteger(name, PinIndex(kPortA, pin)); }
};

TEST_F(PinModeEditTest, OnlyADriveStrengthAboveSevenMilliAmpsOffersSlewRateControl) {
  const struct {
    ExampleBoard board;
    std::vector<std::string> items;
    std::vector<bool> slewRate;
  } boards[] = {
      {kTm4c123Board, {"2mA", "4mA", "8mA"}, {false, false, true}},
      {kTm4c129Board, {"2mA", "4mA", "8mA", "12mA"}, {false, false, true, true}},
  };
  for (const auto& expected : boards) {
    SCOPED_TRACE(expected.board.board);
    HWND page = OutputPinPage(OpenGpioForm(expected.board), 6);
    EXPECT_TRUE(EditPin(page, 6, [&](HWND dialog) {
      tavwin::UserActions user(dialog);
      EXPECT_EQ(ItemTexts(dialog, kDriveStrength), expected.items);
      for (size_t item = 0; item < expected.items.size(); ++item) {
        EXPECT_TRUE(user.Select(kDriveStrength, static_cast<int>(item)));
        EXPECT_EQ(IsEnabled(dialog, kSlewRate), expected.slewRate[item]) << expected.items[item];
      }
      EXPECT_TRUE(user.Click(IDCANCEL));
    }));
    // Ends the application so that the next board's form opens on a fresh start.
    host.Finish();
  }
}

TEST_F(PinModeEditTest, OkStoresTheAttributesIntoThePageAndLeavingTheTabIntoThePort) {
  HWND form = OpenGpioForm(kTm4c123Board);
  HWND page = OutputPinPage(form, 3);
  EXPECT_TRUE(EditPin(page, 3, [](HWND dialog) {
    tavwin::UserActions user(dialog);
    EXPECT_EQ(WindowText(dialog), "PA3") << "the pin's name alone";
    ExpectLaidOut(dialog, {-1});  // "Drive strength" beside its list
    EXPECT_EQ(SelectedText(dialog, kDriveStrength), "2mA");
    EXPECT_FALSE(IsChecked(dialog, kOpenDrain));
    EXPECT_FALSE(IsEnabled(dialog, kSlewRate));
    // The slew-rate box takes a click just while a strength such as 8mA enables it. It is checked
    // here first, then the strength drops to 4mA, which leaves it checked but disabled.
    EXPECT_TRUE(user.Select(kDriveStrength, 2));  // 8mA
    EXPECT_TRUE(user.Click(kSlewRate));
    EXPECT_TRUE(user.Select(kDriveStrength, 1));  // 4mA
    EXPECT_FALSE(IsEnabled(dialog, kSlewRate));
    EXPECT_TRUE(IsChecked(dialog, kSlewRate)) << "the check mark stays";
    EXPECT_TRUE(user.Click(IDOK));
  }));
  EXPECT_EQ(Ask("CFG_LM4F_PORT_DRV4", 3), 0) << "only the page's copy until the page is stored";
  LeavePortA(form);
  EXPECT_EQ(Ask("CFG_LM4F_PORT_DRV2", 3), 0);
  EXPECT_EQ(Ask("CFG_LM4F_PORT_DRV4", 3), 1);
  EXPECT_EQ(Ask("CFG_LM4F_PORT_SRL", 3), 0) << "a disabled slew-rate box stores no slew-rate control";
  // The top byte 0x81 is the output mode and the low byte 0x02 is 4mA. Nothing is set at 0x200,
  // the slew-rate bit, although the box showed a check mark when OK was clicked.
  EXPECT_EQ(ExportedPad("PA3"), "2164260866");  // 0x81000002

  page = OpenTab(form, kPortA);
  EXPECT_TRUE(EditPin(page, 3, [](HWND dialog) {
    tavwin::UserActions user(dialog);
    EXPECT_EQ(SelectedText(dialog, kDriveStrength), "4mA");
    // The dialog is filled from the stored value, so the check mark that was dropped on storing
    // does not come back.
    EXPECT_FALSE(IsChecked(dialog, kSlewRate));
    // 8mA must be selected before the click on the slew-rate box, which is disabled at 4mA.
    EXPECT_TRUE(user.Select(kDriveStrength, 2));
    EXPECT_TRUE(user.Click(kOpenDrain));
    EXPECT_TRUE(user.Click(kSlewRate));
    EXPECT_TRUE(user.Click(IDOK));
  }));
  LeavePortA(form);
  EXPECT_EQ(Ask("CFG_LM4F_PORT_ODE", 3), 1);
  EXPECT_EQ(Ask("CFG_LM4F_PORT_SRL", 3), 1);
  EXPECT_EQ(Ask("CFG_LM4F_PORT_DRV8", 3), 1);
  EXPECT_EQ(Ask("CFG_LM4F_PORT_DRV4", 3), 0);
  // 0x304 is 0x04 for 8mA, 0x100 for open drain and 0x200 for slew-rate control.
  EXPECT_EQ(ExportedPad("PA3"), "2164261636");  // 0x81000304
  EXPECT_EQ(SavedPad("PA3"), "0x81000304");
}

TEST_F(PinModeEditTest, CancelTheCloseBoxEnterAndEscapeChangeNothing) {
  const struct {
    const char* ending;
    bool (*end)(tavwin::UserActions&);
  } endings[] = {
      {"Cancel", [](tavwin::UserActions& user) { return user.Click(IDCANCEL); }},
      {"close box", [](tavwin::UserActions& user) { return user.Close(); }},
  };
  HWND form = OpenGpioForm(kTm4c123Board);
  HWND page = OutputPinPage(form, 3);
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.ending);
    EXPECT_TRUE(EditPin(page, 3, [&](HWND dialog) {
      tavwin::UserActions user(dialog);
      EXPECT_TRUE(user.Select(kDriveStrength, 2));
      EXPECT_TRUE(user.Click(kOpenDrain));
      EXPECT_TRUE(user.Click(kSlewRate));
      // In a standard dialog Enter acts as OK and Escape as Cancel. Here both are pressed after
      // the controls have changed, so an Enter that ended the dialog would store those changes.
      for (UINT key : {VK_RETURN, VK_ESCAPE}) {
        EXPECT_TRUE(user.PressKey(kDriveStrength, key));
        EXPECT_TRUE(::IsWindowVisible(dialog)) << "the key ends nothing";
      }
      EXPECT_TRUE(ending.end(user));
    }));
    EXPECT_TRUE(tavwin::OpenModalDialogs().empty());
  }
  EXPECT_EQ(Store(), 1);
  // The mode chosen on the page is stored, while the attributes are still the 2mA default, 0x01,
  // from before either dialog.
  EXPECT_EQ(SavedPad("PA3"), "0x81000001");
}

TEST_F(PinModeEditTest, TheDialogShowsThePinsAttributeWord) {
  const struct {
    const char* pin;
    // Each word covers one case. PA3 has an entry or box for each of its bits. PA4 has drive data
    // 0x40 that the list lacks, so nothing is selected, the slew-rate box is disabled and OK drops
    // 0x200 but keeps 0x40. PA5 has 0x8400 set besides 4mA and open drain; the dialog shows no
    // control for those bits and OK keeps them.
    const char* pad;
    std::string selected;
    bool openDrain;
    bool slewRateChecked;
    bool slewRateEnabled;
    const char* stored;  // after OK
  } pins[] = {
      {"PA3", "0x81000304", "8mA", true, true, true, "0x81000304"},
      {"PA4", "0x81000240", "", false, true, false, "0x81000040"},  // no entry of data 0x40
      {"PA5", "0x81008502", "4mA", true, false, false, "0x81008502"},
  };
  std::map<std::string, std::string> pads;
  for (const auto& pin : pins) pads[pin.pin] = pin.pad;
  HWND form = OpenGpioForm(kTm4c123Board, ProjectWithPads(kTm4c123Board, pads));
  HWND page = ActivePage(form);
  for (const auto& pin : pins) {
    SCOPED_TRACE(pin.pin);
    // The digit after "PA" is the pin number: '3' - '0' is 3.
    const int number = pin.pin[2] - '0';
    // No mode is selected first: the pads loaded from the project already hold 0x81, so the pins
    // offer their buttons.
    EXPECT_TRUE(EditPin(page, number, [&](HWND dialog) {
      EXPECT_EQ(SelectedText(dialog, kDriveStrength), pin.selected);
      EXPECT_EQ(IsChecked(dialog, kOpenDrain), pin.openDrain);
      EXPECT_EQ(IsChecked(dialog, kSlewRate), pin.slewRateChecked);
      EXPECT_EQ(IsEnabled(dialog, kSlewRate), pin.slewRateEnabled);
      EXPECT_TRUE(tavwin::UserActions(dialog).Click(IDOK));
    }));
  }
  LeavePortA(form);
  for (const auto& pin : pins) EXPECT_EQ(SavedPad(pin.pin), pin.stored) << pin.pin;
}

// A chip whose pin-mode definition has drive-strength texts of every kind.
std::string DriveStrengthDefinition() {
  const char* texts[] = {"2mA",  "4mA", "8 mA", "12 mA", "007mA", "0008mA", "Max 99999999999999999999 mA",
                         "High", "10",  "9m",   "1 2mA", ""};
  std::string items;
  // Raised before use, so the first item gets 0x41 and the fourth, "12 mA", gets 0x44. The
  // selected index 2 is "8 mA" with 0x43.
  int data = 0x40;
  for (const char* text : texts)
    items += "<Item text=\"" + std::string(text) + "\" data=\"" + std::to_string(++data) + "\"/>";
  return "<Category name=\"PinMode\">"
         "<Parameter symbol=\"CFG_PIN_DIR\"><ComboBox name=\"IDC_CMB_DIR\">"
         "<Item text=\"Unused\" data=\"0x00\"/><Item text=\"Out\" data=\"0x81\"/></ComboBox></Parameter>"
         "<Parameter symbol=\"CFG_PIN_DSE\"><ComboBox name=\"IDC_CMB_DSE\" selectedindex=\"2\">" +
         items +
         "</ComboBox></Parameter>"
         "<Parameter symbol=\"CFG_PIN_ODE\"><CheckBox name=\"IDC_CHK_ODE\" enable=\"false\" "
         "checked=\"true\"/></Parameter>"
         "<Parameter symbol=\"CFG_PIN_SLE\"><CheckBox name=\"IDC_CHK_SLE\" checked=\"true\"/></Parameter>"
         "</Category>"
         "<Category name=\"PA\"><Parameter symbol=\"CFG_PA0\"><ComboBox name=\"IDC_CMB_MUX0\">"
         "<Item text=\"GPIO\" data=\"0\"/></ComboBox></Parameter></Category>";
}

TEST_F(PinModeEditTest, TheFirstNumberBeforeAnMNamesTheDriveStrength) {
  // One entry for each text, in order. "007mA" is 7 and stays off while "0008mA" is 8 and turns
  // on; the twenty-digit number counts as large and does not wrap to a small one. "10" has no m
  // after it and stays off, but "9m" is enough without the A.
  const std::vector<bool> slewRate = {false, false, true, true, false, true, true, false, false, true, false, false};
  NewProjectWithPortSettings(DriveStrengthDefinition());
  HWND form = ShowGpioForm();
  // Item 1 is "Out" in this definition's short mode list.
  HWND page = OutputPinPage(form, 0, 1);
  EXPECT_TRUE(EditPin(page, 0, [&](HWND dialog) {
    tavwin::UserActions user(dialog);
    const std::vector<std::string> items = ItemTexts(dialog, kDriveStrength);
    // The loop below indexes slewRate by list item, so the sizes must agree before it runs.
    ASSERT_EQ(items.size(), slewRate.size());
    EXPECT_EQ(SelectedText(dialog, kDriveStrength), "8 mA") << "the definition's default drive";
    EXPECT_FALSE(IsEnabled(dialog, kOpenDrain)) << "disabled by the definition";
    EXPECT_TRUE(IsChecked(dialog, kOpenDrain));
    for (size_t item = 0; item < items.size(); ++item) {
      EXPECT_TRUE(user.Select(kDriveStrength, static_cast<int>(item)));
      EXPECT_EQ(IsEnabled(dialog, kSlewRate), slewRate[item]) << "\"" << items[item] << "\"";
    }
    EXPECT_TRUE(user.Select(kDriveStrength, 3));  // 12 mA
    EXPECT_TRUE(user.Click(IDOK));
  }));
  EXPECT_EQ(Store(), 1);
  // 0x44 for "12 mA", 0x100 for open drain and 0x200 for slew rate give 0x344. The open-drain box
  // is disabled yet its mark is stored, whereas a slew-rate mark is stored just while its box is
  // enabled.
  EXPECT_EQ(SavedPad("PA0"), "0x81000344") << "open drain from the definition, slew rate kept";
}

TEST_F(PinModeEditTest, WithoutDriveStrengthsOrBoxesInTheDefinitionTheDialogStoresWhatItShows) {
  // PinMode defines the direction and nothing else, so the dialog gets no strengths, no default
  // check marks and no enable states for its boxes.
  NewProjectWithPortSettings(
      "<Category name=\"PinMode\"><Parameter symbol=\"CFG_PIN_DIR\"><ComboBox name=\"IDC_CMB_DIR\">"
      "<Item text=\"Unused\" data=\"0x00\"/><Item text=\"Out\" data=\"0x81\"/></ComboBox></Parameter></Category>"
      "<Category name=\"PA\"><Parameter symbol=\"CFG_PA0\"><ComboBox name=\"IDC_CMB_MUX0\">"
      "<Item text=\"GPIO\" data=\"0\"/></ComboBox></Parameter></Category>");
  EXPECT_EQ(SavedPad("PA0"), "0x00010000") << "no default attribute bits";
  HWND form = ShowGpioForm();
  HWND page = OutputPinPage(form, 0, 1);
  EXPECT_TRUE(EditPin(page, 0, [](HWND dialog) {
    EXPECT_TRUE(ItemTexts(dialog, kDriveStrength).empty());
    EXPECT_FALSE(IsChecked(dialog, kOpenDrain));
    EXPECT_FALSE(IsEnabled(dialog, kSlewRate));
    EXPECT_TRUE(tavwin::UserActions(dialog).Click(kOpenDrain));
    EXPECT_TRUE(tavwin::UserActions(dialog).Click(IDOK));
  }));
  EXPECT_EQ(Store(), 1);
  // Only the clicked open drain, 0x100, joins the mode: with an empty strength list the drive bits
  // stay 0.
  EXPECT_EQ(SavedPad("PA0"), "0x81000100");
}

}  // namespace
