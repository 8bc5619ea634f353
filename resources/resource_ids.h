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

// Icon and bitmap of the plug-in
constexpr unsigned IDI_PLUGIN = 6006;
constexpr unsigned IDB_PLUGIN = 6007;
