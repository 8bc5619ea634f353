// The TM4C123 clock form on the real module, driven as a user would: the
// EK-TM4C123GXL project, and copies of its definitions with a "Clock"
// category of the test's own where the example cannot show a case.
#include <functional>
#include <string>
#include <vector>

#include "tests/integration/clock_form_fixture.h"

namespace {

// Ids of the clock form's controls, valid only together with the form's window. An id tells which
// control is read, not how its value is written: kPllN1, for one, shows N + 1, so an N of 0 reads
// 1.
constexpr int kMosc = 6000;
constexpr int kPiosc = 6001;
constexpr int kLfiosc = 6002;
constexpr int kSourceMosc = 6003;
constexpr int kSourcePiosc = 6004;
constexpr int kSourcePiosc4 = 6005;
constexpr int kSourceLfiosc = 6006;
constexpr int kUsePll = 6007;
constexpr int kPllM = 6008;
constexpr int kSysdiv = 6009;
constexpr int kPllN1 = 6010;
constexpr int kPllOut = 6011;
constexpr int kBypass = 6012;
constexpr int kNoDivider = 6013;
constexpr int kDivider = 6014;
// These two lists stay hidden in the opened example. They hold the M and N values and are moved by
// index with the MOSC list, so entry 6 of each belongs to entry 6 of kMosc.
constexpr int kMList = 6016;
constexpr int kNList = 6017;
constexpr int kSysdiv2 = 6019;
constexpr int kSysclk = 6029;

using Edits = std::vector<std::pair<std::string, std::string>>;
using Action = std::function<void(tavwin::UserActions&)>;

// One entry of a list: text is what the list displays, data is the value that is matched with the
// project and used in the calculation. The prefixTexts case gives the two different contents to
// prove that data decides.
struct ComboItem {
  std::string text;
  std::string data;
};

// Builds the definition of one list, a Parameter element around a ComboBox. selected is the
// zero-based default entry, which stays selected when no item carries the project's value. The
// strings go into the XML unescaped, so they must not contain quotes, ampersands or angle
// brackets.
std::string Combo(const std::string& symbol, const std::string& control, int selected,
                  const std::vector<ComboItem>& items) {
  std::string xml = "<Parameter symbol=\"" + symbol + "\"><ComboBox name=\"" + control + "\" selectedindex=\"" +
                    std::to_string(selected) + "\">";
  for (const ComboItem& item : items) xml += "<Item text=\"" + item.text + "\" data=\"" + item.data + "\"/>";
  return xml + "</ComboBox></Parameter>";
}

// Items whose text is their data.
std::vector<ComboItem> Items(const std::vector<std::string>& data) {
  std::vector<ComboItem> items;
  for (const std::string& value : data) items.push_back({value, value});
  return items;
}

// The data of a radio is the number its field holds while that radio is chosen, here 0 to 3 for
// CFG_LM4F_RSC. A project value outside that range, such as the 9 of an edge case, checks no radio
// at all.
const std::string kSourceRadios =
    "<Parameter symbol=\"CFG_LM4F_RSC\"><RadioButton name=\"IDC_CLKMO\" data=\"0\" checked=\"true\"/>"
    "<RadioButton name=\"IDC_CLKIO\" data=\"1\"/><RadioButton name=\"IDC_CLKIO4\" data=\"2\"/>"
    "<RadioButton name=\"IDC_CLKHO\" data=\"3\"/></Parameter>";
// Mind the sense of the field: 0 is the PLL and 1 the bypass.
const std::string kBypassRadios =
    "<Parameter symbol=\"CFG_LM4F_BYPASS\"><RadioButton name=\"IDC_CLKPLL\" data=\"0\" checked=\"true\"/>"
    "<RadioButton name=\"IDC_CLKOSC\" data=\"1\"/></Parameter>";
const std::string kDividerRadios =
    "<Parameter symbol=\"CFG_LM4F_USEDIV\"><RadioButton name=\"IDC_NOUSEDIV\" data=\"0\"/>"
    "<RadioButton name=\"IDC_USEDIV\" data=\"1\" checked=\"true\"/></Parameter>";
// Both ends of a range are equal, so each names one fixed frequency: 16000000 for the PIOSC and
// 30000 for the LFIOSC.
const std::string kRanges =
    "<Range name=\"CFG_LM4F_CLKIO_RANGE\" lower=\"16000000\" upper=\"16000000\"/>"
    "<Range name=\"CFG_LM4F_CLKHO_RANGE\" lower=\"30000\" upper=\"30000\"/>";

// A clock category like the example's, 16 MHz and 25 MHz crystals with the
// PLL values of 400 MHz, with the parts a case changes given.
struct Clock123 {
  // mosc, m and n are parallel: the entry chosen in mosc picks the entry of the same index in the
  // other two. 16 MHz goes with M 25 and 25 MHz with M 16, so with N 0 both give 400 MHz. Change
  // the three together unless the mismatch is what a case tests.
  std::vector<ComboItem> mosc = Items({"16000000", "25000000"});
  std::vector<ComboItem> m = Items({"25", "16"});
  std::vector<ComboItem> n = Items({"0", "0"});
  std::vector<ComboItem> sysdiv = Items({"1", "2", "4"});
  // An index into sysdiv, not a divider, so it has to fit the list a case installs.
  int sysdivSelected = 0;
  std::vector<ComboItem> sysdiv2 = Items({"2.5", "3.5", "4"});
  // A copy of the shared text, so a case can clear it to drop the radio group without touching the
  // other cases.
  std::string dividerRadios = kDividerRadios;
  std::string ranges = kRanges;

  // Joins the parts into the content of the category. Apart from sysdiv, the lists start at entry
  // 0, so a case puts the entry it wants as the default first.
  std::string Xml() const {
    return Combo("CFG_LM4F_MOSC", "IDC_CMB_MOSC", 0, mosc) + Combo("CFG_LM4F_PLLCFG_M", "IDC_CMB_PLLCFG_M", 0, m) +
           Combo("CFG_LM4F_PLLCFG_N", "IDC_CMB_PLLCFG_N", 0, n) + kSourceRadios + kBypassRadios + dividerRadios +
           Combo("CFG_LM4F_SYSDIV", "IDC_CMB_SYSDIV", sysdivSelected, sysdiv) +
           Combo("CFG_LM4F_SYSDIV2", "IDC_CMB_SYSDIV2", 0, sysdiv2) + ranges;
  }
};

class Tm4c123ClockFormTest : public ClockFormTest {
 protected:
  HWND OpenExample() { return OpenClockForm(kTm4c123Board); }
};

TEST_F(Tm4c123ClockFormTest, OpeningComputesTheSystemClockBeforeTheFormIsShown) {
  // No Show is called in this test: loading the project alone has to compute the clock. 16 MHz x
  // 25 / (0 + 1) is 400 MHz, and half of it divided by 2.5 is 80 MHz.
  Open(kTm4c123Board);
  const std::vector<ListedForm> forms = Forms();
  // Fatal, because the next lines index the second form.
  ASSERT_GT(forms.size(), 1u);
  EXPECT_EQ(forms[1].title, "クロック");
  EXPECT_EQ(forms[1].kind, 1);
  EXPECT_FALSE(::IsWindowVisible(forms[1].window));
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 80000000);
  EXPECT_EQ(AskText("CFG_LM4F_PLLCFG_M"), "25");
  EXPECT_EQ(AskInteger("CFG_LM4F_PLLCFG_N"), 0);
  EXPECT_TRUE(ValidationLines().empty());
}

TEST_F(Tm4c123ClockFormTest, TheFormShowsTheProjectsClockTree) {
  HWND form = OpenExample();
  EXPECT_EQ(SelectedText(form, kMosc), "16 MHz");
  EXPECT_EQ(TextOf(form, kPiosc), "16000000");
  EXPECT_EQ(TextOf(form, kLfiosc), "30000");
  // The eight radios form three groups, for source, PLL or bypass, and divider, so exactly one id
  // of each group is expected.
  EXPECT_EQ(CheckedAmong(form, {kSourceMosc, kSourcePiosc, kSourcePiosc4, kSourceLfiosc, kUsePll, kBypass, kNoDivider,
                                kDivider}),
            (std::vector<int>{kSourceMosc, kUsePll, kDivider}));
  EXPECT_EQ(TextOf(form, kPllM), "25");
  // The numbers are right-aligned, N + 1 in seven columns and the PLL output in ten, so the
  // leading blanks belong to the expected text.
  EXPECT_EQ(TextOf(form, kPllN1), "      1");
  EXPECT_EQ(TextOf(form, kPllOut), " 400000000");
  EXPECT_EQ(TextOf(form, kSysclk), "80000000");
  EXPECT_TRUE(IsShown(form, kSysdiv2));
  EXPECT_FALSE(IsShown(form, kSysdiv));
  EXPECT_EQ(SelectedText(form, kSysdiv2), "2.5");
  // The hidden list has a selection of its own, which counts as soon as the PLL is bypassed.
  EXPECT_EQ(SelectedText(form, kSysdiv), "1");
  for (int hidden : {kMList, kNList}) {
    EXPECT_FALSE(IsShown(form, hidden));
    EXPECT_EQ(Selection(form, hidden), 6) << "at the MOSC selection";
  }
}

TEST_F(Tm4c123ClockFormTest, EachChoiceIsARadioGroupOfItsOwn) {
  HWND form = OpenExample();
  // One click in each group. Were two groups joined, a later click would clear an earlier choice
  // and fewer than three ids would be left.
  for (int id : {kSourcePiosc4, kBypass, kNoDivider}) ASSERT_TRUE(Actions(form).Click(id));
  EXPECT_EQ(CheckedAmong(form, {kSourceMosc, kSourcePiosc, kSourcePiosc4, kSourceLfiosc, kUsePll, kBypass, kNoDivider,
                                kDivider}),
            (std::vector<int>{kSourcePiosc4, kBypass, kNoDivider}));
}

TEST_F(Tm4c123ClockFormTest, ASysdiv2ChoiceGivesItsClockAtOnceAndItsTextAtTheStore) {
  // With the PLL at 400 MHz the divider works on half of it: 200 / 2.5 is 80 MHz, 200 / 64 is
  // 3.125 MHz, and 200 / 3 loses its fraction and gives 66666666.
  const struct {
    const char* sysdiv2;
    int32_t sysclk;
  } cases[] = {
      {"3.5", 50000000},  // F / 4 for a divider strictly between 3 and 4
      {"4", 50000000},   {"3", 66666666}, {"64", 3125000}, {"2.5", 80000000},
  };
  HWND form = OpenExample();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sysdiv2);
    ASSERT_TRUE(Actions(form).SelectText(kSysdiv2, c.sysdiv2));
    EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), c.sysclk);
    EXPECT_EQ(TextOf(form, kSysclk), std::to_string(c.sysclk));
  }
  ASSERT_TRUE(Actions(form).SelectText(kSysdiv2, "3.5"));
  // The clock already follows the list, while the divider is still the project's own, since none
  // of the selections above was stored. Asking for the clock tells what the form shows; asking for
  // the divider tells what is stored.
  EXPECT_EQ(AskText("CFG_LM4F_SYSDIV2"), "2.5") << "stored only with the form";
  EXPECT_EQ(Store(), 1);
  EXPECT_EQ(AskText("CFG_LM4F_SYSDIV2"), "3.5");
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 50000000);
}

TEST_F(Tm4c123ClockFormTest, TheBypassRadioShowsTheOtherDividerListAndRecomputes) {
  HWND form = OpenExample();
  ASSERT_TRUE(Actions(form).Click(kBypass));
  EXPECT_TRUE(IsShown(form, kSysdiv));
  EXPECT_FALSE(IsShown(form, kSysdiv2));
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 16000000) << "the oscillator divided by SYSDIV 1";
  // 16 MHz / 4 = 4 MHz, without the halving that applies on the PLL path.
  ASSERT_TRUE(Actions(form).SelectText(kSysdiv, "4"));
  EXPECT_EQ(TextOf(form, kSysclk), "4000000");
  EXPECT_FALSE(Actions(form).SelectText(kSysdiv2, "4")) << "the hidden list takes no choice";

  // Back on the PLL path the clock comes from SYSDIV2 again, which still stands at 2.5; the 4 just
  // chosen in SYSDIV has no say here.
  ASSERT_TRUE(Actions(form).Click(kUsePll));
  EXPECT_TRUE(IsShown(form, kSysdiv2));
  EXPECT_FALSE(IsShown(form, kSysdiv));
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 80000000);
  EXPECT_EQ(AskInteger("CFG_LM4F_BYPASS"), 0);
}

TEST_F(Tm4c123ClockFormTest, TheQuarteredInternalOscillatorWithoutDividerKeepsThePllTexts) {
  HWND form = OpenExample();
  // The first click comes while the PLL is still in use. 16 MHz / 4 is 4 MHz, which M 25 would
  // turn into 100 MHz, but the PLL texts have to go on showing the 400 MHz of the opening.
  for (int id : {kSourcePiosc4, kBypass, kNoDivider}) ASSERT_TRUE(Actions(form).Click(id));
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 4000000);
  EXPECT_EQ(TextOf(form, kSysclk), "4000000");
  EXPECT_EQ(TextOf(form, kPllM), "25");
  EXPECT_EQ(TextOf(form, kPllN1), "      1");
  EXPECT_EQ(TextOf(form, kPllOut), " 400000000");
}

TEST_F(Tm4c123ClockFormTest, TheLowFrequencyOscillatorWithThePllGivesNothingAndIsReportedAfterTheStore) {
  HWND form = OpenExample();
  // The click brings the clock to 0 at once, while CFG_LM4F_RSC keeps its stored 0. The source
  // check reads the stored field, so its message appears only when Store has written the 3.
  ASSERT_TRUE(Actions(form).Click(kSourceLfiosc));
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 0);
  EXPECT_EQ(TextOf(form, kSysclk), "0");
  EXPECT_TRUE(ValidationLines().empty()) << "the source reaches the configuration at the store";
  EXPECT_EQ(Store(), 1);
  EXPECT_EQ(AskInteger("CFG_LM4F_RSC"), 3);
  EXPECT_EQ(ValidationLines(), std::vector<std::string>{kPllSourceMessage});
}

TEST_F(Tm4c123ClockFormTest, ShowingTheFormAgainShowsTheConfiguration) {
  HWND form = OpenExample();
  ASSERT_TRUE(Actions(form).Click(kBypass));
  // 16 MHz / 2 = 8 MHz reaches the computed clock although neither the bypass nor the divider is
  // stored. Show then loads the controls from the configuration and computes anew, which brings
  // back 80 MHz.
  ASSERT_TRUE(Actions(form).SelectText(kSysdiv, "2"));
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 8000000);
  EXPECT_EQ(Show(kClockFormIndex), form);
  EXPECT_TRUE(IsChecked(form, kUsePll)) << "nothing was stored";
  EXPECT_TRUE(IsShown(form, kSysdiv2));
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 80000000);
}

TEST_F(Tm4c123ClockFormTest, TheSavedProjectAndTheGeneratedClockAgreeWithTheForm) {
  // The clicks come before the choice because a hidden list takes none: kBypass has to be clicked
  // before kSysdiv accepts the 4. The clocks are 200 / 4 = 50 MHz, 16 / 4 = 4 MHz and 200 / 5 = 40
  // MHz.
  const struct {
    std::vector<int> clicks;
    int list;
    const char* choice;
    const char* shown;
    std::vector<std::string> saved;
  } cases[] = {
      {{}, kSysdiv2, "4", "50000000", {"<CFG_LM4F_SYSDIV2>4</", "<CFG_LM4F_BYPASS>0</"}},
      {{kBypass}, kSysdiv, "4", "4000000", {"<CFG_LM4F_SYSDIV>4</", "<CFG_LM4F_BYPASS>1</"}},
      {{kSourcePiosc}, kSysdiv2, "5", "40000000", {"<CFG_LM4F_RSC>1</CFG_LM4F_RSC>"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    HWND form = OpenExample();
    for (int id : c.clicks) ASSERT_TRUE(Actions(form).Click(id));
    ASSERT_TRUE(Actions(form).SelectText(c.list, c.choice));
    EXPECT_EQ(TextOf(form, kSysclk), c.shown);
    // Has to precede saving and generating, which work from the stored configuration and not from
    // the controls.
    EXPECT_EQ(Store(), 1);
    const std::string saved = SaveProject();
    for (const std::string& field : c.saved) EXPECT_NE(saved.find(field), std::string::npos) << field;
    EXPECT_EQ(saved.find("CFG_LM4F_SYSCLK"), std::string::npos) << "the computed clock is not stored";
    const std::string output = Generate();
    const std::string config = tavtest::ReadFile(output + "/cpu_config.h");
    EXPECT_NE(config.find(std::string("#define CPU_SYSCLK_HZ            ") + c.shown + "u"), std::string::npos)
        << config;
    const std::string clock = tavtest::ReadFile(output + "/cpu_clock.c");
    EXPECT_NE(clock.find(std::string(" * system clock: ") + c.shown + " Hz"), std::string::npos) << clock;
    // Ends the session, so the next case opens its project afresh and not beside the forms of this
    // one.
    host.Finish();
  }
}

TEST_F(Tm4c123ClockFormTest, AnEarlierProjectsFormShowsTheCurrentConfiguration) {
  HWND first = OpenExample();
  // Opened again without Finish, so the form of the first opening stays listed at its index. Its
  // controls have to act on the configuration loaded now: 200 / 3 gives 66666666.
  ASSERT_EQ(Api().OpenProjectFile(ProjectPath(kTm4c123Board).c_str()), 0);
  EXPECT_EQ(Show(kClockFormIndex), first);
  ASSERT_TRUE(Actions(first).SelectText(kSysdiv2, "3"));
  EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), 66666666);
}

TEST_F(Tm4c123ClockFormTest, ASysdiv2BeyondTheLimitIsReportedAtOnce) {
  Clock123 fastDivider;
  // The second entry gives 200 / 2 = 100 MHz. The limit check reads the computed clock, which a
  // choice updates at once, unlike the source check, which sees a click only after the store.
  fastDivider.sysdiv2 = Items({"2.5", "2"});
  HWND form = OpenClockFormWith(kTm4c123Board, fastDivider.Xml());
  EXPECT_TRUE(ValidationLines().empty());
  ASSERT_TRUE(Actions(form).SelectText(kSysdiv2, "2"));
  EXPECT_EQ(TextOf(form, kSysclk), "100000000");
  EXPECT_EQ(ValidationLines(), std::vector<std::string>{kAbove80MhzMessage}) << "without a store";
}

// One case of the edge table: the definitions' clock category (empty: the
// example's), edits of the project, what the user does, and what follows.
struct EdgeCase {
  const char* name;
  std::string clock;
  Edits project;
  Action act;
  // Compared signed as the host gets it and unsigned as the form shows it, so -200000000 is
  // expected on the form as 4094967296.
  int32_t sysclk;
  std::vector<std::pair<int, std::string>> shown;
  // List indexes by control id, read before the store like the texts above; -1 is a list without a
  // selection.
  std::vector<std::pair<int, int>> selections;
  // Asked after the store.
  std::vector<std::pair<const char*, int32_t>> storedIntegers;
  std::vector<std::pair<const char*, std::string>> storedTexts;
  // All messages expected after the store, so an empty list claims that nothing is reported.
  std::vector<std::string> validation;
};

TEST_F(Tm4c123ClockFormTest, EdgeCases) {
  Clock123 shortPll;
  // Three frequencies but a single M and N: 25 MHz at index 2 has no counterpart, which leaves
  // both hidden lists without a selection.
  shortPll.mosc = Items({"16000000", "20000000", "25000000"});
  shortPll.m = Items({"25"});
  shortPll.n = Items({"0"});
  Clock123 withoutRanges;
  withoutRanges.ranges.clear();
  Clock123 strangeDividers;
  // The project's 2.5 has no item here, so the cases pick their divider by text after opening.
  strangeDividers.sysdiv2 = Items({"1e50", "-1", "x", "2"});
  Clock123 strangeMultiplier;
  strangeMultiplier.m = Items({"1e50", "16"});
  Clock123 noDivisor;
  // The PLL divides by N + 1, so an N of -1 makes that divider 0.
  noDivisor.n = Items({"-1", "0"});
  Clock123 prefixTexts;
  // "10" begins with "1", so a search by prefix for the stored 1 would stop at the wrong entry. In
  // sysdiv2 both texts are the same and only the data tells 2.5 from 5.
  prefixTexts.sysdiv = {{"10", "10"}, {"1", "1"}};
  prefixTexts.sysdivSelected = 1;
  prefixTexts.sysdiv2 = {{"x", "2.5"}, {"x", "5"}};
  Clock123 noDividerRadios;
  noDividerRadios.dividerRadios.clear();

  const Action none = [](tavwin::UserActions&) {};
  const std::vector<EdgeCase> cases = {
      {"the internal oscillator takes the PLL values of the MOSC selection",
       "",
       {},
       [](tavwin::UserActions& user) {
         // The 16 MHz of the PIOSC times the 50 that belongs to this entry is 800 MHz; half of it
         // divided by 2.5 is 160 MHz, above the limit.
         user.Select(kMosc, 3);  // 8 MHz: M 50, N 0
         user.Click(kSourcePiosc);
       },
       160000000,
       {{kPllM, "50"}, {kPllN1, "      1"}, {kPllOut, " 800000000"}},
       {{kMList, 3}, {kNList, 3}},
       {{"CFG_LM4F_PLLCFG_N", 0}, {"CFG_LM4F_MOSC", 8000000}, {"CFG_LM4F_RSC", 1}},
       {{"CFG_LM4F_PLLCFG_M", "50"}},
       {kAbove80MhzMessage}},
      {"a MOSC value no item carries leaves the list where the definitions put it",
       "",
       {{"<CFG_LM4F_MOSC>16000000<", "<CFG_LM4F_MOSC>7000000<"}},
       none,
       80000000,
       {{kPllOut, " 400000000"}},
       {{kMosc, 6}, {kMList, 6}},
       {{"CFG_LM4F_MOSC", 16000000}},
       {},
       {}},
      {"no source radio checked gives no clock, and the store writes 0",
       "",
       {{"<CFG_LM4F_RSC>0<", "<CFG_LM4F_RSC>9<"}},
       none,
       0,
       {{kSysclk, "0"}, {kPllM, "スタティック"}},
       {},
       {{"CFG_LM4F_RSC", 0}},
       {},
       {}},
      {"with the low-frequency oscillator the store takes the hidden lists as they stand",
       "",
       {},
       [](tavwin::UserActions& user) {
         // The order matters: with this source chosen, a new MOSC selection no longer moves the
         // hidden lists. They stay at 6, and the store writes M 25 beside the new 8 MHz.
         user.Click(kSourceLfiosc);
         user.Select(kMosc, 3);
       },
       0,
       {},
       {{kMList, 6}},
       {{"CFG_LM4F_PLLCFG_N", 0}, {"CFG_LM4F_MOSC", 8000000}},
       {{"CFG_LM4F_PLLCFG_M", "25"}},
       {kPllSourceMessage}},
      {"M and N lists shorter than the MOSC list leave their fields",
       shortPll.Xml(),
       {{"<CFG_LM4F_MOSC>16000000<", "<CFG_LM4F_MOSC>25000000<"},
        {"<CFG_LM4F_PLLCFG_M>25<", "<CFG_LM4F_PLLCFG_M>12.5<"}},
       none,
       0,
       {{kPllM, "12.5"}, {kPllN1, "      1"}, {kPllOut, "         0"}},
       {{kMosc, 2}, {kMList, -1}, {kNList, -1}},
       {},
       {{"CFG_LM4F_PLLCFG_M", "12.5"}},
       {}},
      {"without ranges the oscillators keep the template's texts",
       withoutRanges.Xml(),
       {},
       [](tavwin::UserActions& user) {
         for (int id : {kSourcePiosc4, kBypass, kNoDivider}) user.Click(id);
       },
       4000000,
       {{kPiosc, "16000000"}, {kLfiosc, "30000"}},
       {},
       {{"CFG_LM4F_RSC", 2}, {"CFG_LM4F_BYPASS", 1}, {"CFG_LM4F_USEDIV", 0}},
       {},
       {}},
      {"a divider text beyond the float range gives no clock",
       strangeDividers.Xml(),
       {},
       [](tavwin::UserActions& user) { user.SelectText(kSysdiv2, "1e50"); },
       0,
       {},
       {},
       {},
       {{"CFG_LM4F_SYSDIV2", "1e50"}},
       {}},
      {"a negative divider keeps the low 32 bits of the quotient",
       strangeDividers.Xml(),
       {},
       [](tavwin::UserActions& user) { user.SelectText(kSysdiv2, "-1"); },
       static_cast<int32_t>(static_cast<uint32_t>(-200000000)),
       {{kSysclk, "4094967296"}},
       {},
       {},
       {},
       {kAbove80MhzMessage}},
      {"a divider text that is no number divides by 0",
       strangeDividers.Xml(),
       {},
       [](tavwin::UserActions& user) { user.SelectText(kSysdiv2, "x"); },
       0,
       {},
       {},
       {},
       {},
       {}},
      {"a multiplier beyond the float range gives an infinite PLL and no clock",
       strangeMultiplier.Xml(),
       {},
       none,
       0,
       {{kPllM, "1e50"}, {kPllOut, "       inf"}},
       {},
       {},
       {},
       {}},
      {"an N of -1 leaves the PLL a divider of 0",
       noDivisor.Xml(),
       {},
       none,
       0,
       {{kPllN1, "      0"}, {kPllOut, "         0"}},
       {},
       {{"CFG_LM4F_PLLCFG_N", -1}},
       {},
       {}},
      {"a stored value is shown by its item, whatever the texts",
       prefixTexts.Xml(),
       {{"<CFG_LM4F_SYSDIV2>2.5<", "<CFG_LM4F_SYSDIV2>5<"}},
       none,
       40000000,
       {},
       {{kSysdiv2, 1}, {kSysdiv, 1}},
       {},
       {{"CFG_LM4F_SYSDIV", "1"}, {"CFG_LM4F_SYSDIV2", "5"}},
       {}},
      {"a stored value is shown by its item, the bypass path",
       prefixTexts.Xml(),
       {{"<CFG_LM4F_BYPASS>0<", "<CFG_LM4F_BYPASS>1<"}},
       none,
       16000000,
       {},
       {{kSysdiv, 1}},
       {},
       {{"CFG_LM4F_SYSDIV", "1"}},
       {}},
      {"a radio group without elements keeps its field at the store",
       noDividerRadios.Xml(),
       {},
       none,
       200000000,
       {},
       {},
       {{"CFG_LM4F_USEDIV", 1}},
       {},
       {kAbove80MhzMessage}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty path stands for the board's own project; a copy is made only for a case that edits
    // it.
    const std::string project = c.project.empty() ? std::string() : ProjectWith(kTm4c123Board, c.project);
    HWND form =
        c.clock.empty() ? OpenClockForm(kTm4c123Board, project) : OpenClockFormWith(kTm4c123Board, c.clock, project);
    ASSERT_NE(form, nullptr);
    tavwin::UserActions user = Actions(form);
    c.act(user);
    // The live state is compared before Store and the fields after it. Moving these checks below
    // the store would hide whether a click alone updates the clock.
    EXPECT_EQ(AskInteger("CFG_LM4F_SYSCLK"), c.sysclk);
    EXPECT_EQ(TextOf(form, kSysclk), std::to_string(static_cast<uint32_t>(c.sysclk)));
    for (const auto& [id, text] : c.shown) EXPECT_EQ(TextOf(form, id), text) << id;
    for (const auto& [id, index] : c.selections) EXPECT_EQ(Selection(form, id), index) << id;
    EXPECT_EQ(Store(), 1);
    for (const auto& [name, value] : c.storedIntegers) EXPECT_EQ(AskInteger(name), value) << name;
    for (const auto& [name, text] : c.storedTexts) EXPECT_EQ(AskText(name), text) << name;
    EXPECT_EQ(ValidationLines(), c.validation);
    host.Finish();
  }
}

}  // namespace
