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

// TM4C123 clock form (IDD_CLOCK_VIEW)
constexpr int IDC_CLOCK_MOSC = 6000;
constexpr int IDC_CLOCK_PIOSC = 6001;
constexpr int IDC_CLOCK_LFIOSC = 6002;
constexpr int IDC_CLOCK_SOURCE_MOSC = 6003;
constexpr int IDC_CLOCK_SOURCE_PIOSC = 6004;
constexpr int IDC_CLOCK_SOURCE_PIOSC4 = 6005;
constexpr int IDC_CLOCK_SOURCE_LFIOSC = 6006;
constexpr int IDC_CLOCK_USE_PLL = 6007;
constexpr int IDC_CLOCK_PLL_M = 6008;
constexpr int IDC_CLOCK_SYSDIV = 6009;
constexpr int IDC_CLOCK_PLL_N1 = 6010;
constexpr int IDC_CLOCK_PLL_OUT = 6011;
constexpr int IDC_CLOCK_BYPASS = 6012;
constexpr int IDC_CLOCK_NO_DIVIDER = 6013;
constexpr int IDC_CLOCK_DIVIDER = 6014;
constexpr int IDC_CLOCK_UNUSED_LIST = 6015;
constexpr int IDC_CLOCK_M_LIST = 6016;
constexpr int IDC_CLOCK_N_LIST = 6017;
constexpr int IDC_CLOCK_SYSDIV2 = 6019;
constexpr int IDC_CLOCK_SYSCLK = 6029;
tavwin::DialogTemplate ClockViewTemplate();

// TM4C129 clock form (IDD_CLOCK_VIEW_2)
constexpr int IDC_CLOCK2_MOSC = 6000;
constexpr int IDC_CLOCK2_PIOSC = 6001;
constexpr int IDC_CLOCK2_LFIOSC = 6002;
constexpr int IDC_CLOCK2_ALT_LFIOSC = 6003;
constexpr int IDC_CLOCK2_ALT_PIOSC48 = 6004;
constexpr int IDC_CLOCK2_ALT_PIOSC = 6005;
constexpr int IDC_CLOCK2_MDIV = 6008;
constexpr int IDC_CLOCK2_NQ = 6010;
constexpr int IDC_CLOCK2_VCO = 6011;
constexpr int IDC_CLOCK2_N_LIST = 6017;
constexpr int IDC_CLOCK2_MINT2_LIST = 6018;
constexpr int IDC_CLOCK2_MFRAC2_LIST = 6019;
constexpr int IDC_CLOCK2_Q_LIST = 6021;
constexpr int IDC_CLOCK2_Q2_LIST = 6023;
constexpr int IDC_CLOCK2_PLL_MOSC = 6028;
constexpr int IDC_CLOCK2_SYSCLK = 6029;
constexpr int IDC_CLOCK2_PLL_PIOSC = 6030;
constexpr int IDC_CLOCK2_OSC_MOSC = 6031;
constexpr int IDC_CLOCK2_OSC_PIOSC = 6032;
constexpr int IDC_CLOCK2_OSC_LFIOSC = 6033;
constexpr int IDC_CLOCK2_ALTCLK = 6034;
constexpr int IDC_CLOCK2_ALTSRC_PIOSC = 6035;
constexpr int IDC_CLOCK2_ALTSRC_PIOSC48_3 = 6036;
constexpr int IDC_CLOCK2_ALTSRC_PIOSC48 = 6037;
constexpr int IDC_CLOCK2_ALTSRC_LFIOSC = 6038;
constexpr int IDC_CLOCK2_USEPLL_ON = 6039;
constexpr int IDC_CLOCK2_USEPLL_OFF = 6040;
constexpr int IDC_CLOCK2_UNUSED_LIST = 6041;
constexpr int IDC_CLOCK2_UNUSED_LIST_2 = 6042;
constexpr int IDC_CLOCK2_VCO_480 = 6043;
constexpr int IDC_CLOCK2_VCO_320 = 6044;
constexpr int IDC_CLOCK2_MINT_LIST = 6045;
constexpr int IDC_CLOCK2_MFRAC_LIST = 6046;
constexpr int IDC_CLOCK2_N2_LIST = 6047;
constexpr int IDC_CLOCK2_PSYSDIV = 6048;
constexpr int IDC_CLOCK2_OSYSDIV = 6050;
constexpr int IDC_CLOCK2_PSYSDIV_SPIN = 6051;
constexpr int IDC_CLOCK2_OSYSDIV_SPIN = 6053;
tavwin::DialogTemplate ClockView2Template();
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

// UART form (IDD_MFSIF_VIEW)
constexpr int IDC_MFSIF_RELOCATE = 6000;
constexpr int IDC_MFSIF_RX_NUMBER = 6001;
constexpr int IDC_MFSIF_NUMBER = 6002;
constexpr int IDC_MFSIF_RX_TRIGGER = 6003;
constexpr int IDC_MFSIF_TX_SEMAPHORE = 6004;
constexpr int IDC_MFSIF_RX_SEMAPHORE = 6005;
constexpr int IDC_MFSIF_DEVICE_ID = 6006;
constexpr int IDC_MFSIF_LEVEL = 6007;
constexpr int IDC_MFSIF_TX_BUFFER = 6008;
constexpr int IDC_MFSIF_RX_BUFFER = 6009;
constexpr int IDC_MFSIF_XOFF = 6010;
constexpr int IDC_MFSIF_XON = 6011;
constexpr int IDC_MFSIF_CLOCK_SOURCE = 6012;
constexpr int IDC_MFSIF_LEVEL_SPIN = 6018;
constexpr int IDC_MFSIF_USE = 6019;
constexpr int IDC_MFSIF_TX_FIFO = 6020;
constexpr int IDC_MFSIF_RX_FIFO = 6021;
constexpr int IDC_MFSIF_RX_TRIGGER_SPIN = 6022;
constexpr int IDC_MFSIF_HARD_FLOW = 6023;
constexpr int IDC_MFSIF_FRAME = 6024;
constexpr int IDC_MFSIF_TX_BUFFER_SPIN = 6026;
constexpr int IDC_MFSIF_RX_BUFFER_SPIN = 6027;
constexpr int IDC_MFSIF_XOFF_SPIN = 6028;
constexpr int IDC_MFSIF_XON_SPIN = 6029;
constexpr int IDC_MFSIF_RELOCATE_LABEL = 6077;
tavwin::DialogTemplate MfsifViewTemplate();

// Ethernet form (IDD_ETHER_VIEW)
constexpr int IDC_ETHER_PHY_ADDRESS = 1034;
constexpr int IDC_ETHER_PHY_ADDRESS_SPIN = 1035;
constexpr int IDC_ETHER_TX_BUFFERS = 1036;
constexpr int IDC_ETHER_TX_BUFFERS_SPIN = 1037;
constexpr int IDC_ETHER_RX_BUFFERS = 1038;
constexpr int IDC_ETHER_RX_BUFFERS_SPIN = 1039;
constexpr int IDC_ETHER_MII = 1062;
constexpr int IDC_ETHER_PHY_CLOCK = 1063;
constexpr int IDC_ETHER_PHY_MODE = 1065;
constexpr int IDC_ETHER_FILTER_MODE = 1066;
constexpr int IDC_ETHER_CHECKSUM = 1067;
constexpr int IDC_ETHER_NUMBER = 6002;
constexpr int IDC_ETHER_LEVEL = 6003;
constexpr int IDC_ETHER_LEVEL_SPIN = 6018;
constexpr int IDC_ETHER_USE = 6019;
tavwin::DialogTemplate EtherViewTemplate();

// Registers every template of the list with the module.
void RegisterPluginDialogs(HINSTANCE module);
