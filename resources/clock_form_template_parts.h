// What the two clock form templates share: their frame, the styles of
// their lists, value statics and radios, and the builders of the labels,
// divider boxes and connecting lines of the diagram.
#pragma once

#include <utility>
#include <vector>

#include "resources/dialog_template_parts.h"
#include "resources/dialog_templates.h"

namespace clock_parts {

using dialog_parts::kControl;

// A drop-down list of the form; its hidden lookup tables.
constexpr DWORD kList = kControl | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kHiddenList = WS_CHILD | CBS_DROPDOWNLIST;
constexpr DWORD kHiddenDisabledList = kHiddenList | WS_DISABLED;
// Frequencies and PLL values, in a client edge.
constexpr DWORD kValue = kControl | SS_LEFT | WS_GROUP;
constexpr DWORD kRightValue = kControl | SS_RIGHT | WS_GROUP;
// Radios: the first of a group starts it.
constexpr DWORD kRadio = kControl | BS_AUTORADIOBUTTON;
constexpr DWORD kFirstRadio = kRadio | WS_GROUP;
// Labels and lines stay inside the group of the controls before them; a
// label reaches to the control after it on its row.
constexpr DWORD kLabel = kControl | SS_LEFT;
constexpr DWORD kLine = kControl | SS_BLACKFRAME;
constexpr int kLabelHeight = 8;
constexpr int kDividerBoxSize = 10;

inline tavwin::DialogItemTemplate List(int id, const char* initialItem, DWORD style, int x, int y, int width,
                                       int height) {
  tavwin::DialogItemTemplate item = dialog_parts::Item(WC_COMBOBOXA, id, "", style, x, y, width, height);
  item.comboItems = {initialItem};
  return item;
}

inline tavwin::DialogItemTemplate ValueStatic(int id, const char* text, DWORD style, int x, int y, int width,
                                              int height) {
  tavwin::DialogItemTemplate item = dialog_parts::Item(WC_STATICA, id, text, style, x, y, width, height);
  item.exStyle = WS_EX_CLIENTEDGE;
  return item;
}

inline tavwin::DialogItemTemplate Radio(int id, DWORD style, int x, int y, int width, int height) {
  return dialog_parts::Item(WC_BUTTONA, id, "", style, x, y, width, height);
}

inline tavwin::DialogItemTemplate Label(const char* text, int x, int y, int width, DWORD style = kLabel) {
  return dialog_parts::Item(WC_STATICA, IDC_STATIC, text, style, x, y, width, kLabelHeight);
}

// A divider of a branch, such as the 4 of "/ 4", in a client edge; a taller
// one spans the wire down to its radio, its divider centred.
inline tavwin::DialogItemTemplate DividerBox(const char* divider, int x, int y, int height = kDividerBoxSize) {
  const DWORD style = height > kDividerBoxSize ? kLabel | SS_CENTERIMAGE : kLabel;
  tavwin::DialogItemTemplate item =
      dialog_parts::Item(WC_STATICA, IDC_STATIC, divider, style, x, y, kDividerBoxSize, height);
  item.exStyle = WS_EX_CLIENTEDGE;
  return item;
}

inline tavwin::DialogItemTemplate HLine(int x, int y, int width, DWORD style = kLine) {
  return dialog_parts::Item(WC_STATICA, IDC_STATIC, "", style, x, y, width, 1);
}

inline tavwin::DialogItemTemplate VLine(int x, int y, int height, DWORD style = kLine) {
  return dialog_parts::Item(WC_STATICA, IDC_STATIC, "", style, x, y, 1, height);
}

// A child window with system menu and font, without caption: 457 x 313.
inline tavwin::DialogTemplate ClockFormTemplate(std::vector<tavwin::DialogItemTemplate> items) {
  tavwin::DialogTemplate dialog = dialog_parts::FormTemplate(457, 313, std::move(items));
  dialog.style |= WS_SYSMENU;
  return dialog;
}

}  // namespace clock_parts
