// The dialog templates of the GPIO form, its port page and the pin-mode
// dialog: style, size, font and caption, and each control's class, text
// and kind of style.
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <tavwin/control_messages.h>
#include <tavwin/fonts.h>

#include "resources/dialog_templates.h"

namespace {

// One row of expected values for a whole template. The template is given as a function, so that it
// is built inside the loop, under the trace that names it.
struct ExpectedTemplate {
  const char* name;
  tavwin::DialogTemplate (*make)();
  DWORD style;
  int width;
  int height;
  const char* font;
  int fontSize;
  BYTE charSet;
  const char* caption;
  size_t controls;
};

// Answers the first item with the id, or nullptr. Labels share IDC_STATIC, so they need the text
// as well; a null text matches whatever the item holds, while an empty one matches only an item
// without text. The pointer leads into dialog.items and is valid only as long as the template,
// which is why callers keep the template in a local variable.
const tavwin::DialogItemTemplate* FindItem(const tavwin::DialogTemplate& dialog, int id, const char* text = nullptr) {
  for (const tavwin::DialogItemTemplate& item : dialog.items) {
    if (item.id == id && (!text || item.text == text)) return &item;
  }
  return nullptr;
}

TEST(GpioTemplatesTest, StyleSizeFontAndCaption) {
  // The control counts are written as sums: the GPIO form has the sheet's place, a heading and 26
  // pairs of letter and box, 54 in all; the port page has four headings and six controls for each
  // of eight pins, 52 in all.
  const ExpectedTemplate templates[] = {
      {"GPIO form", GpioViewTemplate, 0x40080040, 363, 326, "MS UI Gothic", 9, SHIFTJIS_CHARSET, "", 2 + 2 * 26},
      {"port page", PageGpioPortTemplate, 0x40000040, 339, 230, "MS UI Gothic", 9, SHIFTJIS_CHARSET, "", 4 + 6 * 8},
      {"pin-mode dialog", PinModeEditTemplate, 0x80C800C8, 190, 99, "MS Shell Dlg", 8, DEFAULT_CHARSET,
       "Pin詳細設定 (%s)", 6},
  };
  for (const ExpectedTemplate& expected : templates) {
    SCOPED_TRACE(expected.name);
    const tavwin::DialogTemplate dialog = expected.make();
    // The dialog's style is compared whole, while the tests of single controls mask out the bits
    // they care about.
    EXPECT_EQ(dialog.style, expected.style);
    EXPECT_EQ(dialog.rect.right - dialog.rect.left, expected.width);
    EXPECT_EQ(dialog.rect.bottom - dialog.rect.top, expected.height);
    EXPECT_EQ(dialog.fontName, expected.font);
    EXPECT_EQ(dialog.fontSize, expected.fontSize);
    EXPECT_EQ(dialog.fontWeight, FW_NORMAL);
    EXPECT_EQ(dialog.fontCharSet, expected.charSet);
    // The caption is still the raw format text here, with its %s not yet filled in.
    EXPECT_EQ(dialog.caption, expected.caption);
    EXPECT_EQ(dialog.items.size(), expected.controls);
  }
}

TEST(GpioTemplatesTest, TheGpioFormHasAHiddenPlaceForTheSheetAndAHiddenLegend) {
  const tavwin::DialogTemplate dialog = GpioViewTemplate();
  const tavwin::DialogItemTemplate* place = FindItem(dialog, IDC_GPIO_SHEET_PLACE);
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->className, WC_STATICA);
  // The low bits of a static control's style form a number, not separate flags, so they are masked
  // out and compared as one value.
  EXPECT_EQ(place->style & SS_TYPEMASK, SS_BLACKFRAME);
  EXPECT_EQ(place->rect.left, 6);
  EXPECT_EQ(place->rect.top, 6);
  EXPECT_EQ(place->rect.right - place->rect.left, 348);
  EXPECT_EQ(place->rect.bottom - place->rect.top, 282);
  ASSERT_NE(FindItem(dialog, IDC_STATIC, "使用ポート"), nullptr);
  // The ids are listed because they follow no single rule: A's box (6075) comes before its letter
  // (6076), while from B on the letter comes first, as in 6077 and 6078. Counting on in twos from
  // B gives 6125 and 6126 for Z.
  const int letters[] = {6076, 6077, 6079, 6081, 6125};
  const int boxes[] = {6075, 6078, 6080, 6082, 6126};
  const char* texts[] = {"A", "B", "C", "D", "Z"};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(texts[i]);
    const tavwin::DialogItemTemplate* letter = FindItem(dialog, letters[i]);
    const tavwin::DialogItemTemplate* box = FindItem(dialog, boxes[i]);
    ASSERT_NE(letter, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(letter->text, texts[i]);
    EXPECT_EQ(letter->style & (WS_GROUP | SS_CENTER), WS_GROUP | SS_CENTER);
    // A plain check box does not change its mark when clicked; the program has to set it.
    EXPECT_EQ(box->style & BS_TYPEMASK, BS_CHECKBOX) << "not automatic";
    EXPECT_TRUE(box->style & WS_TABSTOP);
  }
  // Without WS_VISIBLE a control is created hidden, so the place and the legend stay unseen until
  // code shows them.
  for (const tavwin::DialogItemTemplate& item : dialog.items) EXPECT_FALSE(item.style & WS_VISIBLE) << item.id;
}

TEST(GpioTemplatesTest, EachRowOfThePortPageStartsAGroupThatHoldsItsTwoRadios) {
  const tavwin::DialogTemplate dialog = PageGpioPortTemplate();
  // The headings share one id and can only be told apart by their text.
  for (const char* heading : {"タイプ", "ファンクション", "詳細", "初期値(0/1)"}) {
    const tavwin::DialogItemTemplate* item = FindItem(dialog, IDC_STATIC, heading);
    ASSERT_NE(item, nullptr) << heading;
    EXPECT_TRUE(item->style & WS_GROUP);
  }
  // Most ids are a base plus the pin number. The radios step by 2, since each pin has two of them:
  // pin 3 uses both level bases plus 6.
  for (int pin = 0; pin < 8; ++pin) {
    SCOPED_TRACE(pin);
    const struct {
      int id;
      const char* className;
      std::string text;
      DWORD kind;
      DWORD kindMask;
      bool tabStop;
      bool group;
    } row[] = {
        {IDC_PORT_PIN_LABEL + pin, WC_STATICA, "Px" + std::to_string(pin) + " :", SS_LEFT, SS_TYPEMASK, false, true},
        {IDC_PORT_PIN_MODE + pin, WC_COMBOBOXA, "", CBS_DROPDOWNLIST | WS_VSCROLL, CBS_DROPDOWNLIST | WS_VSCROLL, true,
         false},
        {IDC_PORT_PIN_FUNCTION + pin, WC_COMBOBOXA, "", CBS_DROPDOWNLIST | WS_VSCROLL, CBS_DROPDOWNLIST | WS_VSCROLL,
         true, false},
        {IDC_PORT_PIN_DETAIL + pin, WC_BUTTONA, "...", BS_PUSHBUTTON, BS_TYPEMASK, true, false},
        {IDC_PORT_PIN_LEVEL0 + 2 * pin, WC_BUTTONA, "", BS_AUTORADIOBUTTON, BS_TYPEMASK, false, false},
        {IDC_PORT_PIN_LEVEL1 + 2 * pin, WC_BUTTONA, "", BS_AUTORADIOBUTTON, BS_TYPEMASK, false, false},
    };
    // Holds the index of the last control found plus one, so 0 means none yet and a label at index
    // 0 still passes. A label at index 4 sets it to 5; the next control must then be at index 5 or
    // later.
    size_t position = 0;
    for (const auto& expected : row) {
      const tavwin::DialogItemTemplate* item = FindItem(dialog, expected.id);
      ASSERT_NE(item, nullptr) << expected.id;
      EXPECT_EQ(item->className, expected.className) << expected.id;
      EXPECT_EQ(item->text, expected.text) << expected.id;
      EXPECT_EQ(item->style & expected.kindMask, expected.kind) << expected.id;
      EXPECT_EQ((item->style & WS_TABSTOP) != 0, expected.tabStop) << expected.id;
      // Only the label has WS_GROUP, so a group runs from one pin's label to the next. Automatic
      // radio buttons clear the others in their group; without these borders, choosing a level for
      // one pin would clear the choice made for another.
      EXPECT_EQ((item->style & WS_GROUP) != 0, expected.group) << expected.id;
      EXPECT_TRUE(item->style & WS_VISIBLE) << expected.id;
      // The subtraction gives an index because FindItem answers a pointer into this same vector.
      const size_t at = static_cast<size_t>(item - dialog.items.data());
      EXPECT_GT(at + 1, position) << "the row's controls follow its label";
      position = at + 1;
    }
  }
}

TEST(GpioTemplatesTest, ThePinModeDialogsControls) {
  const tavwin::DialogTemplate dialog = PinModeEditTemplate();
  const struct {
    int id;
    const char* className;
    const char* text;
    // What is compared depends on the mask: a button's type, a combo box's list style and scroll
    // bar, but for the "Drive strength" label only whether it starts a group.
    DWORD kind;
    DWORD kindMask;
    bool tabStop;
  } controls[] = {
      {IDOK, WC_BUTTONA, "OK", BS_DEFPUSHBUTTON, BS_TYPEMASK, true},
      {IDCANCEL, WC_BUTTONA, "キャンセル", BS_PUSHBUTTON, BS_TYPEMASK, true},
      {IDC_PIN_MODE_OPEN_DRAIN, WC_BUTTONA, "Open Drain を有効にする", BS_AUTOCHECKBOX, BS_TYPEMASK, true},
      {IDC_PIN_MODE_SLEW_RATE, WC_BUTTONA, "Slew rate control を有効にする", BS_AUTOCHECKBOX, BS_TYPEMASK, true},
      {IDC_STATIC, WC_STATICA, "Drive strength", WS_GROUP, WS_GROUP, false},
      {IDC_PIN_MODE_DRIVE, WC_COMBOBOXA, "", CBS_DROPDOWNLIST | WS_VSCROLL, CBS_DROPDOWNLIST | WS_VSCROLL, true},
  };
  // A fatal check, as the loop reads both lists with one index and a shorter template would be
  // read past its end.
  ASSERT_EQ(dialog.items.size(), std::size(controls));
  for (size_t index = 0; index < std::size(controls); ++index) {
    const auto& expected = controls[index];
    // Items are matched by position and not looked up by id, so their order is tested too; in a
    // dialog it is also the tab order.
    const tavwin::DialogItemTemplate& item = dialog.items[index];
    SCOPED_TRACE(expected.text);
    EXPECT_EQ(item.id, expected.id);
    EXPECT_EQ(item.className, expected.className);
    EXPECT_EQ(item.text, expected.text);
    EXPECT_EQ(item.style & expected.kindMask, expected.kind);
    EXPECT_EQ((item.style & WS_TABSTOP) != 0, expected.tabStop);
  }
}

}  // namespace
