// UartConfig: one UART channel of the configuration.
#pragma once

#include <cstdint>

#include <tavwin/cstring.h>

struct UartConfig {
  bool use = false;
  CString name;      // "UART<n>" as read from a project file; its last character is the UART number
  CString deviceId;  // CFG_LM4F_UARTID
  int32_t INTLVL = 240;
  int32_t TXBUFSZ = 256;
  int32_t RXBUFSZ = 256;
  int32_t XOFF = 192;
  int32_t XON = 64;
  bool FIFO_TX = false;
  bool FIFO_RX = false;
  int32_t FIFO_RTRG = 8;
  bool HARDFLOW = false;
  int32_t RELOCATE = 0;  // which pin pair of the UART is used
  int32_t CLKSRC = 0;
};

inline void InitUartConfig(UartConfig& uart) { uart = UartConfig(); }
