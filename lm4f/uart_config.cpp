/*
 * Puts a UART channel back to the defaults declared in its struct.
 */
#include "lm4f/uart_config.h"

void InitUartConfig(UartConfig& uart) { uart = UartConfig(); }
