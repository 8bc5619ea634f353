// The field tables of the configuration's records: the keys the project file
// stores for each record, in the order it writes them, and that the answer
// groups answer from the record. A field is added with one row here.
//
// The last column is the reader's fallback for a key that is missing or
// unreadable, where it differs from the record's default; an empty one
// means the record's default (the member as the record is constructed).
//
// Keys that are not plain fields stay with their readers, writers and answer
// groups: the attributes name and enable, the core's exceptions, computed
// answers (CFG_LM4F_SYSCLK), counts, semaphore ids, and CFG_LM4F_SYSDIV2,
// which the clock answers with a rule of its own.
#pragma once

#include "lm4f/ether_config.h"
#include "lm4f/lm4f_clock.h"
#include "lm4f/record_field.h"
#include "lm4f/uart_config.h"
#include "model/zova_cpu_cortex_m.h"

// clang-format off
// An absent Core element reads like an empty one.
inline constexpr RecordField<CPU::Ostrel::CZOVACpuCortexM> kCoreFields[] = {
    // key                 member                                          kind            reader's fallback
    {"CFG_PREEMPTION",     &CPU::Ostrel::CZOVACpuCortexM::preemption_bits, kUnsignedField, 4},
    {"CFG_SYSTICK_USE",    &CPU::Ostrel::CZOVACpuCortexM::systick_use,     kBooleanField},
    {"CFG_SYSTICK_INTLVL", &CPU::Ostrel::CZOVACpuCortexM::systick_level,   kUnsignedField},
    {"CFG_SLEEP_MODE",     &CPU::Ostrel::CZOVACpuCortexM::sleep_mode,      kBooleanField},
};

// The clock of a chip of the TM4C123 lists (Clock id "TM4C123"). The
// fallbacks of both clock tables apply to a Clock element with attributes or
// elements; an empty or absent one leaves the clock's defaults.
inline constexpr RecordField<CLM4FClock> kTm4c123ClockFields[] = {
    // key                member                 kind            reader's fallback
    {"CFG_LM4F_MOSC",     &CLM4FClock::MOSC,     kUnsignedField},
    {"CFG_LM4F_PLLCFG_M", &CLM4FClock::PLLCFG_M, kTextField,     "50"},
    {"CFG_LM4F_PLLCFG_N", &CLM4FClock::PLLCFG_N, kUnsignedField},
    {"CFG_LM4F_RSC",      &CLM4FClock::RSC,      kDecimalField},
    {"CFG_LM4F_BYPASS",   &CLM4FClock::BYPASS,   kDecimalField},
    {"CFG_LM4F_USEDIV",   &CLM4FClock::USEDIV,   kDecimalField,  0},
    {"CFG_LM4F_SYSDIV",   &CLM4FClock::SYSDIV,   kTextField,     "2"},
    {"CFG_LM4F_SYSDIV2",  &CLM4FClock::SYSDIV2,  kTextField,     "2.5"},
};

// The clock of a TM4C129 chip (Clock id "TM4C129").
inline constexpr RecordField<CLM4FClock> kTm4c129ClockFields[] = {
    // key               member                kind            reader's fallback
    {"CFG_LM4F_MOSC",    &CLM4FClock::MOSC,    kUnsignedField},
    {"CFG_LM4F_MINT",    &CLM4FClock::MINT,    kDecimalField},
    {"CFG_LM4F_MFRAC",   &CLM4FClock::MFRAC,   kDecimalField},
    {"CFG_LM4F_N",       &CLM4FClock::N,       kDecimalField},
    {"CFG_LM4F_Q",       &CLM4FClock::Q,       kDecimalField},
    {"CFG_LM4F_MINT2",   &CLM4FClock::MINT2,   kDecimalField},
    {"CFG_LM4F_MFRAC2",  &CLM4FClock::MFRAC2,  kDecimalField},
    {"CFG_LM4F_N2",      &CLM4FClock::N2,      kDecimalField},
    {"CFG_LM4F_Q2",      &CLM4FClock::Q2,      kDecimalField},
    {"CFG_LM4F_RSC",     &CLM4FClock::RSC,     kDecimalField},
    {"CFG_LM4F_PLLSRC",  &CLM4FClock::PLLSRC,  kDecimalField},
    {"CFG_LM4F_USEPLL",  &CLM4FClock::USEPLL,  kDecimalField},
    {"CFG_LM4F_PLLVCO",  &CLM4FClock::PLLVCO,  kDecimalField},
    {"CFG_LM4F_ALTCLK",  &CLM4FClock::ALTCLK,  kDecimalField},
    {"CFG_LM4F_PSYSDIV", &CLM4FClock::PSYSDIV, kDecimalField,  0},
    {"CFG_LM4F_OSYSDIV", &CLM4FClock::OSYSDIV, kDecimalField,  0},
};

// The file order puts RELOCATE before HARDFLOW, unlike the record.
inline constexpr RecordField<UartConfig> kUartFields[] = {
    // key                      member                  kind           reader's fallback
    {"CFG_LM4F_UARTID",         &UartConfig::deviceId,  kTextField,    "DID_UART"},
    {"CFG_LM4F_UART_INTLVL",    &UartConfig::INTLVL,    kDecimalField},
    {"CFG_LM4F_UART_TXBUFSZ",   &UartConfig::TXBUFSZ,   kDecimalField},
    {"CFG_LM4F_UART_RXBUFSZ",   &UartConfig::RXBUFSZ,   kDecimalField},
    {"CFG_LM4F_UART_XOFF",      &UartConfig::XOFF,      kDecimalField},
    {"CFG_LM4F_UART_XON",       &UartConfig::XON,       kDecimalField},
    {"CFG_LM4F_UART_FIFO_TX",   &UartConfig::FIFO_TX,   kBooleanField},
    {"CFG_LM4F_UART_FIFO_RX",   &UartConfig::FIFO_RX,   kBooleanField},
    {"CFG_LM4F_UART_FIFO_RTRG", &UartConfig::FIFO_RTRG, kDecimalField},
    {"CFG_LM4F_UART_RELOCATE",  &UartConfig::RELOCATE,  kDecimalField},
    {"CFG_LM4F_UART_HARDFLOW",  &UartConfig::HARDFLOW,  kBooleanField},
    {"CFG_LM4F_UART_CLKSRC",    &UartConfig::CLKSRC,    kDecimalField},
};

inline constexpr RecordField<EtherConfig> kEtherFields[] = {
    // key                        member                    kind            reader's fallback
    {"CFG_LM4F_ETHER_INTLVL",     &EtherConfig::INTLVL,     kDecimalField},
    {"CFG_LM4F_ETHER_PHYID",      &EtherConfig::PHYID,      kDecimalField},
    {"CFG_LM4F_ETHER_MII",        &EtherConfig::MII,        kDecimalField},
    {"CFG_LM4F_ETHER_PHYCLK",     &EtherConfig::PHYCLK,     kDecimalField},
    {"CFG_LM4F_ETHER_PHYMODE",    &EtherConfig::PHYMODE,    kDecimalField},
    {"CFG_LM4F_ETHER_FILTERMODE", &EtherConfig::FILTERMODE, kDecimalField},
    {"CFG_LM4F_ETHER_CHECKSUM",   &EtherConfig::CHECKSUM,   kDecimalField},
    {"CFG_LM4F_ETHER_TXBUFFER",   &EtherConfig::TXBUFFER,   kDecimalField},
    {"CFG_LM4F_ETHER_RXBUFFER",   &EtherConfig::RXBUFFER,   kDecimalField},
};
// clang-format on
