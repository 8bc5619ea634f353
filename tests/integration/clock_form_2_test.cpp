// The TM4C129 clock form on the real module, driven as a user would: the
// EK-TM4C1294XL project, and copies of its definitions with a "Clock"
// category of the test's own where the example cannot show a case.
#include <functional>
#include <string>
#include <vector>

#include "tests/integration/clock_form_fixture.h"

namespace {

// Ids of the form's controls, as the fixture's helpers and the user actions take them. The
// computed texts hang together: the VCO is the source times kMdiv over kNq, and the system clock
// is the VCO over kPsysdiv. In the example project that is 25 MHz * 96 / 5 = 480 MHz, and 480 MHz
// / 4 = 120 MHz.
constexpr int kMosc = 6000;
constexpr int kPiosc = 6001;
constexpr int kLfiosc = 6002;
constexpr int kAltLfiosc = 6003;
constexpr int kAltPiosc48 = 6004;
constexpr int kAltPiosc = 6005;
constexpr int kMdiv = 6008;
constexpr int kNq = 6010;
constexpr int kVco = 6011;
constexpr int kNList = 6017;
constexpr int kMint2List = 6018;
constexpr int kMfrac2List = 6019;
constexpr int kQList = 6021;
constexpr int kQ2List = 6023;
constexpr int kPllMosc = 6028;
constexpr int kSysclk = 6029;
constexpr int kPllPiosc = 6030;
constexpr int kOscMosc = 6031;
constexpr int kOscPiosc = 6032;
constexpr int kOscLfiosc = 6033;
constexpr int kAltclk = 6034;
constexpr int kAltSourcePiosc = 6035;
constexpr int kAltSourcePiosc48Third = 6036;
constexpr int kAltSourcePiosc48 = 6037;
constexpr int kAltSourceLfiosc = 6038;
constexpr int kUsePllOn = 6039;
constexpr int kUsePllOff = 6040;
constexpr int kVco480 = 6043;
constexpr int kVco320 = 6044;
constexpr int kMintList = 6045;
constexpr int kMfracList = 6046;
constexpr int kN2List = 6047;
constexpr int kPsysdiv = 6048;
constexpr int kOsysdiv = 6050;
// The divider's edit and its up-down are separate controls: typing and pasting go to kPsysdiv,
// stepping goes to this id, and the result is read back from the edit.
constexpr int kPsysdivSpin = 6051;
constexpr int kOsysdivSpin = 6053;

// Both PLL sets, the first four lists for the 480 MHz VCO and the last four for the 320 MHz one.
// The form moves all eight together, whichever VCO is chosen, so the cases check them in one loop.
const std::vector<int> kPllLists = {kMintList, kMfracList, kNList, kQList, kMint2List, kMfrac2List, kN2List, kQ2List};
// CheckedAmong answers in this order and not in the order of the clicks, so an expected vector
// must list its ids in the same order.
const std::vector<int> kRadios = {kOscMosc,
                                  kOscPiosc,
                                  kOscLfiosc,
                                  kPllMosc,
                                  kPllPiosc,
                                  kUsePllOn,
                                  kUsePllOff,
                                  kAltSourcePiosc,
                                  kAltSourcePiosc48Third,
                                  kAltSourcePiosc48,
                                  kAltSourceLfiosc,
                                  kVco480,
                                  kVco320};

using Edits = std::vector<std::pair<std::string, std::string>>;
using Action = std::function<void(tavwin::UserActions&)>;

// An item's position in data becomes its index in the list, which is what the form selects by. The
// position therefore matters as much as the value. Text and data are the same, and nothing is
// escaped for XML.
std::string Combo(const std::string& symbol, const std::string& control, const std::vector<std::string>& data) {
  std::string xml = "<Parameter symbol=\"" + symbol + "\"><ComboBox name=\"" + control + "\">";
  for (const std::string& value : data) xml += "<Item text=\"" + value + "\" data=\"" + value + "\"/>";
  return xml + "</ComboBox></Parameter>";
}

// data is the value the project's field must hold for this radio to be checked, and the value
// stored when it is chosen. With data "3", a project holding 3 checks the radio.
struct RadioElement {
  const char* name;
  const char* data;
};

// All radios of one parameter stand for a single field, so the parameter's symbol is written once
// around them.
std::string Radios(const std::string& symbol, const std::vector<RadioElement>& radios) {
  std::string xml = "<Parameter symbol=\"" + symbol + "\">";
  for (const RadioElement& radio : radios) {
    xml += std::string("<RadioButton name=\"") + radio.name + "\" data=\"" + radio.data + "\"/>";
  }
  return xml + "</Parameter>";
}

// A clock category like the example's: a 25 MHz and a 16 MHz crystal at
// items 0 and 1, the PIOSC values at item 6, the radios with the example's
// values; a case changes the parts it needs.
struct Clock129 {
  // Item 0 serves the 25 MHz crystal and item 6 the PIOSC. With n below, both reach the same VCO:
  // 25 MHz * 96 / (4 + 1) = 480 MHz and 16 MHz * 30 / (0 + 1) = 480 MHz.
  std::vector<std::string> mint = {"96", "30", "0", "0", "0", "0", "30"};
  std::vector<std::string> mfrac = {"0", "0", "0", "0", "0", "0", "0"};
  std::vector<std::string> n = {"4", "0", "0", "0", "0", "0", "0"};
  std::vector<std::string> q = {"0", "0", "0", "0", "0", "0", "0"};
  // The second set aims at 320 MHz in the same way: 25 MHz * 64 / (4 + 1) and 16 MHz * 20 / (0 +
  // 1).
  std::vector<std::string> mint2 = {"64", "20", "0", "0", "0", "0", "20"};
  std::vector<std::string> n2 = {"4", "0", "0", "0", "0", "0", "0"};
  // A case that wants no radio checked gives values the project does not hold, such as 7 and 8.
  std::vector<RadioElement> pllSources = {{"IDC_PLL_MOSC", "3"}, {"IDC_PLL_PIOSC", "0"}};
  std::vector<RadioElement> usePll = {{"IDC_USEPLL_ON", "1"}, {"IDC_USEPLL_OFF", "0"}};
  std::vector<RadioElement> vcos = {{"IDC_PLLVCO_48", "0"}, {"IDC_PLLVCO_60", "1"}};
  bool alternateRadios = true;
  bool ranges = true;

  // Builds the category anew from the current members, so a case must change them before it calls
  // this. The second PLL set has no mfrac or q of its own: changing either vector changes the
  // lists of both sets.
  std::string Xml() const {
    std::string xml =
        Combo("CFG_LM4F_MOSC", "IDC_CMB_MOSC", {"25000000", "16000000"}) +
        Combo("CFG_LM4F_MINT", "IDC_PLLCFG_MINT", mint) + Combo("CFG_LM4F_MFRAC", "IDC_PLLCFG_MFRAC", mfrac) +
        Combo("CFG_LM4F_N", "IDC_PLLCFG_N", n) + Combo("CFG_LM4F_Q", "IDC_PLLCFG_Q", q) +
        Combo("CFG_LM4F_MINT2", "IDC_PLLCFG_MINT2", mint2) + Combo("CFG_LM4F_MFRAC2", "IDC_PLLCFG_MFRAC2", mfrac) +
        Combo("CFG_LM4F_N2", "IDC_PLLCFG_N2", n2) + Combo("CFG_LM4F_Q2", "IDC_PLLCFG_Q2", q) +
        "<Parameter symbol=\"CFG_LM4F_PSYSDIV\"><SpinBox name=\"IDC_EDIT_PSYSDIV\" lower=\"1\" "
        "upper=\"1024\" pos=\"4\"/></Parameter>"
        "<Parameter symbol=\"CFG_LM4F_OSYSDIV\"><SpinBox name=\"IDC_EDIT_OSYSDIV\" lower=\"1\" "
        "upper=\"1024\" pos=\"1\"/></Parameter>" +
        Radios("CFG_LM4F_RSC", {{"IDC_OSC_MOSC", "3"}, {"IDC_OSC_PIOSC", "0"}, {"IDC_OSC_LFIOSC", "2"}}) +
        Radios("CFG_LM4F_PLLSRC", pllSources) + Radios("CFG_LM4F_USEPLL", usePll) + Radios("CFG_LM4F_PLLVCO", vcos);
    // Without these radios the form has nothing to derive the alternate clock from, which one of
    // the edge cases relies on.
    if (alternateRadios) {
      xml += Radios(
          "CFG_LM4F_ALTCLK",
          {{"IDC_ALT_PIOSC", "0"}, {"IDC_ALT_PIOSC48_3", "1"}, {"IDC_ALT_PIOSC48", "2"}, {"IDC_ALT_LFIOSC", "4"}});
    }
    // Lower and upper are equal, so each range names one fixed frequency. When they are left out,
    // the form has to work from the texts its template already holds.
    if (ranges) {
      xml +=
          "<Range name=\"CFG_LM4F_CLKIO_RANGE\" lower=\"16000000\" upper=\"16000000\"/>"
          "<Range name=\"CFG_LM4F_CLKIO48_RANGE\" lower=\"48000000\" upper=\"48000000\"/>"
          "<Range name=\"CFG_LM4F_CLKHO_RANGE\" lower=\"33000\" upper=\"33000\"/>";
    }
    return xml;
  }
};

class Tm4c129ClockFormTest : public ClockFormTest {
 protected:
  HWND OpenExample() { return OpenClockForm(kTm4c129Board); }
};

// Show is not called here: the frequencies must be ready as soon as the project is open, since a
// project can be used without its clock form ever being looked at.
TEST_F(Tm4c129ClockFormTest, OpeningComputesTheClocksBeforeTheFormIsShown) {
  Open(kTm4c129Board);
  const std::vector<ListedForm> forms = Forms();
  ASSERT_GT(forms.size(), 1u);
  EXPECT_EQ(forms[1].title, "クロック");
  EXPECT_EQ(forms[1].kind, 1);
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 120000000);
  EXPECT_EQ(AskInteger("CFG_LM4F_ALTCLK_V"), 16000000);
  EXPECT_TRUE(ValidationLines().empty());
}

// The project holds N = 4 and Q = 0, and kNq shows the product (4 + 1) * (0 + 1) = 5. The computed
// texts are padded on the left, so the leading spaces are part of what is compared.
TEST_F(Tm4c129ClockFormTest, TheFormShowsTheProjectsClockTree) {
  HWND form = OpenExample();
  EXPECT_EQ(SelectedText(form, kMosc), "25 MHz");
  EXPECT_EQ(TextOf(form, kMdiv), " 96.000000");
  EXPECT_EQ(TextOf(form, kNq), "  5.000000");
  EXPECT_EQ(TextOf(form, kVco), " 480000000");
  EXPECT_EQ(TextOf(form, kSysclk), "120000000");
  EXPECT_EQ(TextOf(form, kAltclk), "16000000");
  EXPECT_EQ(TextOf(form, kPsysdiv), "4");
  EXPECT_EQ(TextOf(form, kOsysdiv), "1");
  for (int id : {kPiosc, kAltPiosc}) EXPECT_EQ(TextOf(form, id), "16000000") << id;
  EXPECT_EQ(TextOf(form, kAltPiosc48), "48000000");
  for (int id : {kLfiosc, kAltLfiosc}) EXPECT_EQ(TextOf(form, id), "33000") << id;
  EXPECT_EQ(CheckedAmong(form, kRadios), (std::vector<int>{kOscMosc, kPllMosc, kUsePllOn, kAltSourcePiosc, kVco480}));
  // The lists are hidden, yet their selection still decides the PLL fields. Item 5 is the one that
  // goes with the project's 25 MHz crystal.
  for (int id : kPllLists) {
    EXPECT_FALSE(IsShown(form, id)) << id;
    EXPECT_EQ(Selection(form, id), 5) << id;
  }
  // The low-frequency oscillator's controls hold a text, as checked above, but the user does not
  // get to see them.
  for (int id : {kLfiosc, kAltLfiosc, kOscLfiosc, kAltSourceLfiosc}) EXPECT_FALSE(IsShown(form, id)) << id;
}

TEST_F(Tm4c129ClockFormTest, EachChoiceIsARadioGroupOfItsOwn) {
  HWND form = OpenExample();
  // One click in each of the five groups, each on a radio that was not checked at the start. If
  // two groups were joined, a later click would clear an earlier one.
  for (int id : {kVco320, kAltSourcePiosc48, kUsePllOff, kOscPiosc, kPllPiosc}) ASSERT_TRUE(Actions(form).Click(id));
  EXPECT_EQ(CheckedAmong(form, kRadios),
            (std::vector<int>{kOscPiosc, kPllPiosc, kUsePllOff, kAltSourcePiosc48, kVco320}));
  ASSERT_TRUE(Actions(form).Click(kVco480));
  EXPECT_TRUE(IsChecked(form, kAltSourcePiosc48)) << "the VCO radios start a group of their own";
  EXPECT_FALSE(IsChecked(form, kVco320));
}

// Two kinds of fields behave differently here. The values from the PLL lists follow the click at
// once, while the field of the source radio changes only at the store.
TEST_F(Tm4c129ClockFormTest, ThePioscAsPllSourceMovesThePllListsToItsItem) {
  HWND form = OpenExample();
  ASSERT_TRUE(Actions(form).Click(kPllPiosc));
  for (int id : kPllLists) EXPECT_EQ(Selection(form, id), 6) << id;
  EXPECT_EQ(AskInteger("CFG_LM4F_MINT"), 30);
  EXPECT_EQ(AskInteger("CFG_LM4F_N"), 0);
  EXPECT_EQ(AskInteger("CFG_LM4F_MINT2"), 20);
  EXPECT_EQ(AskInteger("CFG_LM4F_N2"), 0);
  EXPECT_EQ(TextOf(form, kMdiv), " 30.000000");
  EXPECT_EQ(TextOf(form, kNq), "  1.000000");
  // The clock stays the same although every factor changed: 16 MHz * 30 / 1 is again 480 MHz, and
  // divided by 4 it gives 120 MHz.
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 120000000);
  EXPECT_EQ(AskInteger("CFG_LM4F_PLLSRC"), 3) << "the source itself at the store";
  EXPECT_EQ(Store(), 1);
  EXPECT_EQ(AskInteger("CFG_LM4F_PLLSRC"), 0);

  // Going back must find the crystal's item again, even though the PIOSC has been stored as the
  // source in between.
  ASSERT_TRUE(Actions(form).Click(kPllMosc));
  for (int id : kPllLists) EXPECT_EQ(Selection(form, id), 5) << id;
  EXPECT_EQ(AskInteger("CFG_LM4F_MINT"), 96);
}

TEST_F(Tm4c129ClockFormTest, ThePllDividerRecomputesAsItIsTyped) {
  // Each text replaces the one before it, and the 480 MHz VCO is divided by it: 3 gives 160 MHz,
  // which is above the limit, and 10 gives 48 MHz. Zero and an empty edit give a clock of 0
  // instead of a division, and 0 is not reported.
  const struct {
    const char* typed;
    int32_t sysclk;
    std::vector<std::string> validation;
  } cases[] = {
      {"0", 0, {}},
      {"\b", 0, {}},  // emptied
      {"3", 160000000, {kAbove120MhzMessage}},
      {"6", 80000000, {}},
      {"10", 48000000, {}},
  };
  HWND form = OpenExample();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(Actions(form).Type(kPsysdiv, c.typed));
    EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), c.sysclk);
    EXPECT_EQ(TextOf(form, kSysclk), std::to_string(c.sysclk));
    EXPECT_EQ(ValidationLines(), c.validation) << "at once, without a store";
  }
  // Typing changes only the computed clock. The field keeps the project's 4 through all the edits,
  // and the store takes over just the last text, 10.
  EXPECT_EQ(AskInteger("CFG_LM4F_PSYSDIV"), 4);
  EXPECT_EQ(Store(), 1);
  EXPECT_EQ(AskInteger("CFG_LM4F_PSYSDIV"), 10);
}

// The steps are 4 to 5, giving 480 / 5 = 96 MHz, then 5 to 3, giving 160 MHz. Ten steps down from
// 3 stop at 1 and give the undivided 480 MHz.
TEST_F(Tm4c129ClockFormTest, TheUpDownStepsTheDividerAndRecomputes) {
  HWND form = OpenExample();
  ASSERT_TRUE(Actions(form).Spin(kPsysdivSpin, 1));
  EXPECT_EQ(TextOf(form, kPsysdiv), "5");
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 96000000);
  ASSERT_TRUE(Actions(form).Spin(kPsysdivSpin, -2));
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 160000000);
  ASSERT_TRUE(Actions(form).Spin(kPsysdivSpin, -10));
  EXPECT_EQ(TextOf(form, kPsysdiv), "1") << "the definition's lower end";
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 480000000);
}

// Only the multiplier differs between the two sets here: 25 MHz * 64 / 5 = 320 MHz, and the
// unchanged PSYSDIV of 4 makes 80 MHz of it.
TEST_F(Tm4c129ClockFormTest, TheSecondVcoTakesTheSecondPllSet) {
  HWND form = OpenExample();
  ASSERT_TRUE(Actions(form).Click(kVco320));
  EXPECT_EQ(TextOf(form, kMdiv), " 64.000000");
  EXPECT_EQ(TextOf(form, kNq), "  5.000000");
  EXPECT_EQ(TextOf(form, kVco), " 320000000");
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 80000000);
}

// The PLL has to be off first, because OSYSDIV has no part in the system clock while the PLL is
// used. Four steps from 1 give 5, and 25 MHz / 5 = 5 MHz. The other divider must not move along.
TEST_F(Tm4c129ClockFormTest, TheOscillatorsUpDownStepsItsOwnDivider) {
  HWND form = OpenExample();
  ASSERT_TRUE(Actions(form).Click(kUsePllOff));
  ASSERT_TRUE(Actions(form).Spin(kOsysdivSpin, 4));
  EXPECT_EQ(TextOf(form, kOsysdiv), "5");
  EXPECT_EQ(TextOf(form, kPsysdiv), "4");
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 5000000);
}

// Starts with OSYSDIV at 1, so the oscillator's own frequency comes out first, then 16 MHz / 4 = 4
// MHz. A divider of 0 gives 0, as it does for the PLL.
TEST_F(Tm4c129ClockFormTest, WithoutThePllTheOscillatorIsDividedByOsysdiv) {
  HWND form = OpenExample();
  ASSERT_TRUE(Actions(form).Click(kUsePllOff));
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 25000000);
  ASSERT_TRUE(Actions(form).Click(kOscPiosc));
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 16000000);
  ASSERT_TRUE(Actions(form).Type(kOsysdiv, "4"));
  EXPECT_EQ(TextOf(form, kSysclk), "4000000");
  ASSERT_TRUE(Actions(form).Type(kOsysdiv, "0"));
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 0);
  // The clock is 0 because of OSYSDIV. If PSYSDIV were wrongly used here, a divider of 1 would
  // bring a frequency back.
  ASSERT_TRUE(Actions(form).Type(kPsysdiv, "1"));
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 0) << "PSYSDIV serves only the PLL";
}

// The first case is 48 MHz / 3 = 16 MHz, the same frequency as the plain PIOSC, so only the stored
// value, 1 or 0, tells these two sources apart. The frequency follows the click at once, the field
// at the store.
TEST_F(Tm4c129ClockFormTest, TheAlternateClockFollowsItsSource) {
  const struct {
    int radio;
    int32_t altclk;
    int32_t stored;
  } cases[] = {
      {kAltSourcePiosc48Third, 16000000, 1},
      {kAltSourcePiosc48, 48000000, 2},
      {kAltSourcePiosc, 16000000, 0},
  };
  HWND form = OpenExample();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radio);
    ASSERT_TRUE(Actions(form).Click(c.radio));
    EXPECT_EQ(AskInteger("CFG_LM4F_ALTCLK_V"), c.altclk);
    EXPECT_EQ(TextOf(form, kAltclk), std::to_string(c.altclk));
    EXPECT_EQ(Store(), 1);
    EXPECT_EQ(AskInteger("CFG_LM4F_ALTCLK"), c.stored);
  }
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 120000000) << "the system clock stays";
}

TEST_F(Tm4c129ClockFormTest, TheProjectsPllFieldsGiveWayToTheDefinitionsLists) {
  // The closing bracket in each searched text keeps MINT from matching MINT2. The new values are
  // ones the example's lists do not have at the selected item, so a field left alone would show
  // up.
  const std::string project = ProjectWith(kTm4c129Board, {{"<CFG_LM4F_MINT>96<", "<CFG_LM4F_MINT>50<"},
                                                          {"<CFG_LM4F_N>4<", "<CFG_LM4F_N>2<"},
                                                          {"<CFG_LM4F_MINT2>64<", "<CFG_LM4F_MINT2>11<"},
                                                          {"<CFG_LM4F_Q2>0<", "<CFG_LM4F_Q2>3<"}});
  // Opens the project without showing the form: the fields are replaced on opening, and the saved
  // file then carries the replaced values, not those it was read with.
  ASSERT_EQ(Start(Options(kTm4c129Board.chip, kTm4c129Board.board)), 0);
  ASSERT_EQ(Api().OpenProjectFile(project.c_str()), 0);
  EXPECT_EQ(AskInteger("CFG_LM4F_MINT"), 96);
  EXPECT_EQ(AskInteger("CFG_LM4F_N"), 4);
  EXPECT_EQ(AskInteger("CFG_LM4F_MINT2"), 64);
  EXPECT_EQ(AskInteger("CFG_LM4F_Q2"), 0);
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 120000000);
  const std::string saved = SaveProject();
  EXPECT_NE(saved.find("<CFG_LM4F_MINT>96</CFG_LM4F_MINT>"), std::string::npos);
  EXPECT_NE(saved.find("<CFG_LM4F_Q2>0</CFG_LM4F_Q2>"), std::string::npos);
}

TEST_F(Tm4c129ClockFormTest, TheSavedProjectAndTheGeneratedClockAgreeWithTheForm) {
  const struct {
    std::vector<int> clicks;
    const char* psysdiv;
    const char* shown;
    std::vector<std::string> saved;
  } cases[] = {
      {{}, "6", "80000000", {"<CFG_LM4F_PSYSDIV>6</CFG_LM4F_PSYSDIV>"}},
      {{kVco320}, "4", "80000000", {"<CFG_LM4F_PLLVCO>1</CFG_LM4F_PLLVCO>", "<CFG_LM4F_MINT2>64</CFG_LM4F_MINT2>"}},
      {{kUsePllOff, kOscPiosc},
       "4",
       "16000000",
       {"<CFG_LM4F_USEPLL>0</CFG_LM4F_USEPLL>", "<CFG_LM4F_RSC>0</CFG_LM4F_RSC>"}},
  };
  // Each case starts from the untouched example. The results are 480 / 6 = 80 MHz, 320 / 4 = 80
  // MHz, and the PIOSC's 16 MHz divided by an OSYSDIV of 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    HWND form = OpenExample();
    for (int id : c.clicks) ASSERT_TRUE(Actions(form).Click(id));
    ASSERT_TRUE(Actions(form).Type(kPsysdiv, c.psysdiv));
    EXPECT_EQ(TextOf(form, kSysclk), c.shown);
    // The store must come before saving, since the typed divider and the clicked radios reach
    // their fields only here.
    EXPECT_EQ(Store(), 1);
    const std::string saved = SaveProject();
    for (const std::string& field : c.saved) EXPECT_NE(saved.find(field), std::string::npos) << field;
    // Both are derived from other fields, so a saved copy could contradict the fields it came
    // from.
    for (const char* computed : {"CFG_LM4F_SYSCLK", "CFG_LM4F_ALTCLK_V"}) {
      EXPECT_EQ(saved.find(computed), std::string::npos) << computed << " is not stored";
    }
    const std::string output = Generate();
    const std::string config = tavtest::ReadFile(output + "/cpu_config.h");
    // The spaces are part of the searched text: a change to the alignment of the generated header
    // fails this check as well.
    EXPECT_NE(config.find(std::string("#define CPU_SYSCLK_HZ            ") + c.shown + "u"), std::string::npos)
        << config;
    EXPECT_NE(config.find("#define CPU_ALTCLK_HZ            " + TextOf(form, kAltclk) + "u"), std::string::npos);
    const std::string clock = tavtest::ReadFile(output + "/cpu_clock.c");
    EXPECT_NE(clock.find(std::string(" * system clock: ") + c.shown + " Hz"), std::string::npos) << clock;
    // Ends the session so that the next case can start a new one within the same test.
    host.Finish();
  }
}

// Opening the project a second time keeps the window, so the handle taken before stays usable.
// Typing into it must act on the project now open: 480 MHz / 5 = 96 MHz.
TEST_F(Tm4c129ClockFormTest, AnEarlierProjectsFormShowsTheCurrentConfiguration) {
  HWND first = OpenExample();
  ASSERT_EQ(Api().OpenProjectFile(ProjectPath(kTm4c129Board).c_str()), 0);
  EXPECT_EQ(Show(kClockFormIndex), first);
  ASSERT_TRUE(Actions(first).Type(kPsysdiv, "5"));
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 96000000);
}

// One case of the edge table: the definitions' clock category (empty: the
// example's), edits of the project, what the user does, and what follows.
struct EdgeCase {
  // Shown through SCOPED_TRACE, so a failed check inside the shared loop names its case.
  const char* name;
  std::string clock;
  Edits project;
  Action act;
  // Signed, as AskInteger answers it. A frequency of 2^31 Hz or more has to be written as its
  // wrapped value: 2500000000 becomes -1794967296.
  int32_t sysclk;
  int32_t altclk;
  // This and the following lists name only what matters to the case; controls and fields left out
  // are not checked.
  std::vector<std::pair<int, std::string>> shown;
  std::vector<std::pair<int, int>> selections;
  // Asked before the store, and after it.
  std::vector<std::pair<const char*, int32_t>> computed;
  // Read after the store, so values that come from radios and edits belong here, not in computed.
  std::vector<std::pair<const char*, int32_t>> stored;
  // Compared as a whole, unlike the lists above: an empty vector demands that nothing is reported.
  std::vector<std::string> validation;
};

TEST_F(Tm4c129ClockFormTest, EdgeCases) {
  // MFRAC counts in 1024ths: 63 + 512 / 1024 = 63.5. The VCO is then 25 MHz * 63.5 / 5 = 317.5
  // MHz, and divided by 4 it is 79.375 MHz.
  Clock129 fractional;
  fractional.mint[0] = "63";
  fractional.mfrac[0] = "512";
  // 25 MHz * 500 / 5 = 2500 MHz, which with a PSYSDIV of 1 goes undivided into the system clock.
  // It no longer fits a signed 32-bit number, but it must still count as above the limit.
  Clock129 fast;
  fast.mint[0] = "500";
  // The project's source matches neither 7 nor 8, so no radio is checked. The multiplier is still
  // shown, but with no input the VCO and the clock are 0, and the store writes 0 over the
  // project's 3.
  Clock129 noPllSource;
  noPllSource.pllSources = {{"IDC_PLL_MOSC", "7"}, {"IDC_PLL_PIOSC", "8"}};
  // With no VCO chosen no multiplier applies, and the PLL's input goes straight to the divider: 25
  // MHz / 4 = 6.25 MHz.
  Clock129 noVco;
  noVco.vcos = {{"IDC_PLLVCO_48", "7"}, {"IDC_PLLVCO_60", "8"}};
  // With neither choice checked nothing computes the system clock, so it keeps the 0 it had and
  // the template's text remains. The divider typed in this case is stored all the same.
  Clock129 noUsePll;
  noUsePll.usePll = {{"IDC_USEPLL_ON", "7"}, {"IDC_USEPLL_OFF", "8"}};
  Clock129 withoutRanges;
  withoutRanges.ranges = false;
  Clock129 shortLists;
  // mfrac and q serve both sets, so these six vectors shorten all eight lists. Item 6 is then
  // missing, the selection becomes -1, and the multiplier counts as 0 while the fields keep the
  // project's values.
  for (std::vector<std::string>* list :
       {&shortLists.mint, &shortLists.mfrac, &shortLists.n, &shortLists.q, &shortLists.mint2, &shortLists.n2}) {
    list->resize(2);
  }
  Clock129 hugeMultiplier;
  // The same text is read in two ways: as a floating-point number it overflows to infinity, as an
  // integer it ends at the "e" and gives 1.
  hugeMultiplier.mint[0] = "1e50";
  Clock129 noAlternateRadios;
  noAlternateRadios.alternateRadios = false;

  // For cases whose result must already stand once the form is open.
  const Action none = [](tavwin::UserActions&) {};
  // Two results follow from the number types. A divider of -5 counts as 4294967291, so 480 MHz
  // divided by it is 0 in whole hertz, while the field stores -5 itself. The case without ranges
  // shows the same frequencies as the ones with them, taken from the template's texts.
  const std::vector<EdgeCase> cases = {
      {"a fractional multiplier",
       fractional.Xml(),
       {},
       none,
       79375000,
       16000000,
       {{kMdiv, " 63.500000"}, {kNq, "  5.000000"}, {kVco, " 317500000"}, {kSysclk, "79375000"}},
       {},
       {{"CFG_LM4F_MINT", 63}, {"CFG_LM4F_MFRAC", 512}},
       {{"CFG_LM4F_MINT", 63}, {"CFG_LM4F_MFRAC", 512}},
       {}},
      {"a system clock of 2^31 Hz or more is shown unsigned and reported",
       fast.Xml(),
       {{"<CFG_LM4F_PSYSDIV>4<", "<CFG_LM4F_PSYSDIV>1<"}},
       none,
       static_cast<int32_t>(2500000000u),
       16000000,
       {{kVco, "2500000000"}, {kSysclk, "2500000000"}},
       {},
       {},
       {},
       {kAbove120MhzMessage}},
      {"neither PLL source: the lists at item 0 and no input",
       noPllSource.Xml(),
       {},
       none,
       0,
       16000000,
       {{kMdiv, " 96.000000"}, {kVco, "         0"}, {kSysclk, "0"}},
       {{kMintList, 0}, {kQ2List, 0}},
       {{"CFG_LM4F_MINT", 96}, {"CFG_LM4F_N", 4}},
       {{"CFG_LM4F_PLLSRC", 0}},
       {}},
      {"neither VCO: the PLL input divided, the VCO texts kept",
       noVco.Xml(),
       {},
       none,
       6250000,
       16000000,
       {{kMdiv, "スタティック"}, {kNq, "スタティック"}, {kVco, "480000000"}},
       {},
       {},
       {{"CFG_LM4F_PLLVCO", 0}},
       {}},
      {"neither PLL choice: the system clock stays as it was",
       noUsePll.Xml(),
       {},
       [](tavwin::UserActions& user) { user.Type(kPsysdiv, "2"); },
       0,
       16000000,
       {{kSysclk, "スタティック"}},
       {},
       {},
       {{"CFG_LM4F_USEPLL", 0}, {"CFG_LM4F_PSYSDIV", 2}},
       {}},
      {"the internal oscillator with the template's texts, without the PLL",
       withoutRanges.Xml(),
       {},
       [](tavwin::UserActions& user) {
         user.Click(kUsePllOff);
         user.Click(kOscPiosc);
         user.Click(kAltSourcePiosc48Third);
       },
       16000000,
       16000000,
       {{kPiosc, "16000000"}, {kAltPiosc48, "48000000"}, {kLfiosc, "33000"}},
       {},
       {},
       {{"CFG_LM4F_RSC", 0}, {"CFG_LM4F_USEPLL", 0}, {"CFG_LM4F_ALTCLK", 1}},
       {}},
      {"the internal oscillator with the template's text, into the PLL",
       withoutRanges.Xml(),
       {},
       [](tavwin::UserActions& user) { user.Click(kPllPiosc); },
       120000000,
       16000000,
       {{kMdiv, " 30.000000"}, {kVco, " 480000000"}},
       {{kMintList, 6}},
       {{"CFG_LM4F_MINT", 30}},
       {{"CFG_LM4F_PLLSRC", 0}},
       {}},
      {"PLL lists without the PIOSC item leave their fields",
       shortLists.Xml(),
       {{"<CFG_LM4F_PLLSRC>3<", "<CFG_LM4F_PLLSRC>0<"}},
       none,
       0,
       16000000,
       {{kMdiv, "  0.000000"}, {kNq, "  1.000000"}, {kVco, "         0"}},
       {{kMintList, -1}, {kN2List, -1}},
       {{"CFG_LM4F_MINT", 96}, {"CFG_LM4F_N", 4}, {"CFG_LM4F_MINT2", 64}},
       {{"CFG_LM4F_MINT", 96}, {"CFG_LM4F_PLLSRC", 0}},
       {}},
      {"a multiplier beyond the float range gives an infinite VCO and no clock",
       hugeMultiplier.Xml(),
       {},
       none,
       0,
       16000000,
       {{kVco, "       inf"}, {kSysclk, "0"}},
       {},
       {{"CFG_LM4F_MINT", 1}},
       {},
       {}},
      {"a pasted negative divider divides as an unsigned number",
       "",
       {},
       [](tavwin::UserActions& user) { user.Paste(kPsysdiv, "-5"); },
       0,
       16000000,
       {{kPsysdiv, "-5"}},
       {},
       {},
       {{"CFG_LM4F_PSYSDIV", -5}},
       {}},
      {"an alternate clock without radios keeps its field; its frequency stays",
       noAlternateRadios.Xml(),
       {{"<CFG_LM4F_ALTCLK>0<", "<CFG_LM4F_ALTCLK>2<"}},
       none,
       120000000,
       0,
       {{kAltclk, "スタティック"}},
       {},
       {},
       {{"CFG_LM4F_ALTCLK", 2}},
       {}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty path makes the fixture open the example's own project, so the edited copy is
    // written only where a case needs one.
    const std::string project = c.project.empty() ? std::string() : ProjectWith(kTm4c129Board, c.project);
    HWND form =
        c.clock.empty() ? OpenClockForm(kTm4c129Board, project) : OpenClockFormWith(kTm4c129Board, c.clock, project);
    // The actions below need a window, so a form that did not open ends the whole test, including
    // the cases still to come.
    ASSERT_NE(form, nullptr);
    tavwin::UserActions user = Actions(form);
    c.act(user);
    EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), c.sysclk);
    EXPECT_EQ(AskInteger("CFG_LM4F_ALTCLK_V"), c.altclk);
    for (const auto& [id, text] : c.shown) EXPECT_EQ(TextOf(form, id), text) << id;
    for (const auto& [id, index] : c.selections) EXPECT_EQ(Selection(form, id), index) << id;
    // Must stay ahead of the store, which would hide whether these fields had already changed
    // while the form was being edited.
    for (const auto& [name, value] : c.computed) EXPECT_EQ(AskInteger(name), value) << name;
    EXPECT_EQ(Store(), 1);
    for (const auto& [name, value] : c.stored) EXPECT_EQ(AskInteger(name), value) << name;
    // Asked last, since ValidationLines clears the host's messages before it validates.
    EXPECT_EQ(ValidationLines(), c.validation);
    host.Finish();
  }
}

}  // namespace
