// Resource identifiers of the plug-in module.
#pragma once

// String table
constexpr unsigned IDS_ERROR_FILE = 6005;  // "Error: File %s\nMessage: %s"
constexpr unsigned IDS_FORM_CORE = 6006;
constexpr unsigned IDS_FORM_CLOCK = 6007;
constexpr unsigned IDS_FORM_UART = 6008;
constexpr unsigned IDS_SUCCESS = 6009;
constexpr unsigned IDS_FAILURE = 6010;
constexpr unsigned IDS_FORM_ETHERNET = 6028;
// Columns of the core form's exception list
constexpr unsigned IDS_EXCEPTION_NUMBER = 6024;
constexpr unsigned IDS_EXCEPTION_TYPE = 6025;
constexpr unsigned IDS_EXCEPTION_HANDLER = 6026;
// Validation
constexpr unsigned IDS_LEVEL_BEYOND_PREEMPTION = 6011;
constexpr unsigned IDS_LEVEL_ABOVE_KERNEL = 6012;
constexpr unsigned IDS_DEVICE_ID_EMPTY = 6013;
constexpr unsigned IDS_UART_BUFFER_LEVELS = 6014;
constexpr unsigned IDS_PLL_OSCILLATOR_SOURCE = 6020;
constexpr unsigned IDS_PLL_NEEDS_SYSDIV = 6021;
constexpr unsigned IDS_SYSCLK_ABOVE_80MHZ = 6022;
constexpr unsigned IDS_PLL_MOSC_MINIMUM = 6023;  // "%d": the lowest frequency
constexpr unsigned IDS_SYSCLK_ABOVE_120MHZ = 6027;
constexpr unsigned IDS_INTERNAL_PHY_MOSC = 6029;
constexpr unsigned IDS_PIN_WITHOUT_FUNCTION = 6031;  // "%s": the pins
constexpr unsigned IDS_MII_NEEDS_INTERNAL_PHY = 6032;
constexpr unsigned IDS_MII_FORBIDS_INTERNAL_PHY = 6033;

// Dialog templates
constexpr unsigned IDD_ETHER_VIEW = 101;
constexpr unsigned IDD_CLOCK_VIEW = 6000;
constexpr unsigned IDD_CORE_VIEW = 6002;
constexpr unsigned IDD_EXCEPTION_EDIT = 6003;
constexpr unsigned IDD_MFSIF_VIEW = 6004;
constexpr unsigned IDD_CLOCK_VIEW_2 = 6008;
constexpr unsigned IDD_PAGE_GPIO_PORT = 6012;
constexpr unsigned IDD_GPIO_VIEW = 6013;
constexpr unsigned IDD_PIN_MODE_EDIT = 6014;

// Icon and bitmap of the plug-in
constexpr unsigned IDI_PLUGIN = 6006;
constexpr unsigned IDB_PLUGIN = 6007;
