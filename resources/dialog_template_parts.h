// What the dialog templates share: the plug-in's form font and the usual
// styles of a control kind.
#pragma once

#include <vector>

#include <tavwin/control_messages.h>
#include <tavwin/fonts.h>
#include <tavwin/resources.h>

namespace dialog_parts {

constexpr const char* kFontName = "MS UI Gothic";
constexpr int kFontSize = 9;

constexpr DWORD kControl = WS_CHILD | WS_VISIBLE;
constexpr DWORD kLabel = kControl | SS_LEFT | WS_GROUP;
constexpr DWORD kGroupBox = kControl | BS_GROUPBOX;
constexpr DWORD kNumberEdit = kControl | ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kEdit = kControl | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kReadOnlyEdit = kControl | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER;
constexpr DWORD kCheckBox = kControl | BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kDropDownList = kControl | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// The up-down of a number edit: placed against the edit before it, and
// writing its position there.
constexpr DWORD kSpin = kControl | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;

inline tavwin::DialogItemTemplate Item(const char* className, int id, const char* text, DWORD style, int x, int y,
                                       int width, int height) {
  tavwin::DialogItemTemplate item;
  item.className = className;
  item.id = id;
  item.text = text;
  item.style = style;
  item.rect = tavwin::DialogRect(x, y, width, height);
  return item;
}

// A form view's template: a child window without caption in the form font.
inline tavwin::DialogTemplate FormTemplate(int width, int height, std::vector<tavwin::DialogItemTemplate> items) {
  tavwin::DialogTemplate dialog;
  dialog.style = WS_CHILD | DS_SETFONT;
  dialog.rect = tavwin::DialogRect(0, 0, width, height);
  dialog.fontName = kFontName;
  dialog.fontSize = kFontSize;
  dialog.fontCharSet = SHIFTJIS_CHARSET;
  dialog.items = std::move(items);
  return dialog;
}

// A modal dialog's template: a pop-up with caption, modal frame and system menu.
inline tavwin::DialogTemplate ModalTemplate(const char* caption, int width, int height,
                                            std::vector<tavwin::DialogItemTemplate> items) {
  tavwin::DialogTemplate dialog;
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  dialog.rect = tavwin::DialogRect(0, 0, width, height);
  dialog.fontName = kFontName;
  dialog.fontSize = kFontSize;
  dialog.fontCharSet = SHIFTJIS_CHARSET;
  dialog.caption = caption;
  dialog.items = std::move(items);
  return dialog;
}

}  // namespace dialog_parts
