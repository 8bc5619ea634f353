// The dialog templates of the plug-in's forms and dialogs, one function per
// template, and the ids of their controls. A template is written in UTF-8
// and held in CP932 once registered.
#pragma once

#include <tavwin/resources.h>

// Labels and group boxes that the code never addresses.
constexpr int IDC_STATIC = -1;

// Core form (IDD_CORE_VIEW)
constexpr int IDC_CORE_PREEMPTION = 6001;
constexpr int IDC_CORE_SYSTICK_NUMBER = 6002;
constexpr int IDC_CORE_SYSTICK_LEVEL = 6003;
constexpr int IDC_CORE_PREEMPTION_SPIN = 6014;
constexpr int IDC_CORE_EXCEPTIONS = 6015;
constexpr int IDC_CORE_SLEEP = 6016;
constexpr int IDC_CORE_SYSTICK_USE = 6017;
constexpr int IDC_CORE_SYSTICK_LEVEL_SPIN = 6018;
tavwin::DialogTemplate CoreViewTemplate();

// Exception editor (IDD_EXCEPTION_EDIT)
constexpr int IDC_EXCEPTION_NUMBER = 6001;
constexpr int IDC_EXCEPTION_TYPE = 6002;
constexpr int IDC_EXCEPTION_HANDLER = 6003;
tavwin::DialogTemplate ExceptionEditTemplate();

// GPIO form (IDD_GPIO_VIEW): the place of the port sheet and the hidden
// legend row of port letters A to Z with their boxes.
constexpr int IDC_GPIO_SHEET_PLACE = 6027;
constexpr int kGpioLegendLetters = 26;
constexpr int GpioLegendLetterId(int letter) { return letter == 0 ? 6076 : 6077 + 2 * (letter - 1); }
constexpr int GpioLegendBoxId(int letter) { return letter == 0 ? 6075 : 6078 + 2 * (letter - 1); }
tavwin::DialogTemplate GpioViewTemplate();

// GPIO port page (IDD_PAGE_GPIO_PORT): one row per pin, the ids counted
// from these by the pin (the level radios by twice the pin).
constexpr int IDC_PORT_PIN_LABEL = 6000;
constexpr int IDC_PORT_PIN_MODE = 6010;
constexpr int IDC_PORT_PIN_FUNCTION = 6020;
constexpr int IDC_PORT_PIN_DETAIL = 6030;
constexpr int IDC_PORT_PIN_LEVEL0 = 6040;
constexpr int IDC_PORT_PIN_LEVEL1 = 6041;
tavwin::DialogTemplate PageGpioPortTemplate();

// Pin-mode dialog (IDD_PIN_MODE_EDIT)
constexpr int IDC_PIN_MODE_OPEN_DRAIN = 6072;
constexpr int IDC_PIN_MODE_SLEW_RATE = 6073;
constexpr int IDC_PIN_MODE_DRIVE = 6074;
tavwin::DialogTemplate PinModeEditTemplate();

// Registers every template of the list with the module.
void RegisterPluginDialogs(HINSTANCE module);
