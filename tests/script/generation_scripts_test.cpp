// The generation scripts of the example tool tree: every list runs in one
// script engine against the answers the module gives for the example chips,
// the copy lists are copied beside the output, and the generated C sources
// compile for the target when arm-none-eabi-gcc is installed.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "core/tav_ost_cpu_lm4f.h"
#include "core/zova_script_engine.h"
#include "core/zovap_document.h"
#include "host/host_stand_in.h"
#include "tests/support/null_document.h"
#include "tests/support/target_toolchain.h"
#include "tests/support/test_support.h"

namespace {

// An answer of the module: a number, a text, or none (the module forwards
// the key to the host).
struct Forwarded {};
using Value = std::variant<Forwarded, int32_t, std::string>;

// One entry of an answer table. An entry for a particular index takes precedence over one for
// every index, in whichever table the two stand.
struct Answer {
  std::string key;
  std::optional<int32_t> index;  // none: every index
  Value value;
};
using AnswerTable = std::vector<Answer>;

constexpr std::nullopt_t kAll = std::nullopt;
// Used in a later table, this withdraws an earlier answer: the key is then sent to the host as if
// the module held nothing for it.
const Value kForwarded = Forwarded{};

// The index of a port key: the port's position (letter - 'A') and the pin.
constexpr int32_t Pin(char port, int pin) { return (port - 'A') * 256 + pin; }
constexpr int32_t Port(char port) { return Pin(port, 0); }

// ---- The module's answers for the example definitions ------------------------

// Both chips: the core, SysTick and exception defaults, the UART-COMMON driver
// and the channels of the in-use configurations (UART0, UART1, UART2).
const AnswerTable kCommonDefaults = {
    {"CFG_PREEMPTION", kAll, 3},
    {"CFG_SLEEP_MODE", kAll, 0},
    {"CFG_SYSTICK_USE", kAll, 1},
    {"CFG_SYSTICK_INTLVL", kAll, 224},
    {"CFG_SYSTICK_INTNO", kAll, 15},
    {"CFG_SYSTICK_ISR", kAll, "_ddr_m4_systick"},
    {"CFG_SYSTICK_INIT", kAll, "_ddr_m4_systick_init"},
    {"CFG_PERIPH_MPU", kAll, 1},
    {"CFG_PERIPH_FPU", kAll, 1},
    {"CFG_EXCEPTION_COUNT", kAll, 6},
    {"CFG_EXCEPTION_INTNO", 0, 2},
    {"CFG_EXCEPTION_INTNO", 1, 3},
    {"CFG_EXCEPTION_INTNO", 2, 4},
    {"CFG_EXCEPTION_INTNO", 3, 5},
    {"CFG_EXCEPTION_INTNO", 4, 6},
    {"CFG_EXCEPTION_INTNO", 5, 12},
    {"CFG_EXCEPTION_DEFHDR", 0, "except_nmi"},
    {"CFG_EXCEPTION_DEFHDR", 1, "except_hard_fault"},
    {"CFG_EXCEPTION_DEFHDR", 2, "except_memory_management"},
    {"CFG_EXCEPTION_DEFHDR", 3, "except_bus_fault"},
    {"CFG_EXCEPTION_DEFHDR", 4, "except_usage_fault"},
    {"CFG_EXCEPTION_DEFHDR", 5, "except_debug_monitor"},
    {"CFG_EXCEPTION_HDR", kAll, ""},
    {"CFG_FLASH_LOC", kAll, 0x00000000},
    {"CFG_SRAM_LOC", kAll, 0x20000000},
    {"CFG_LM4F_UART_COUNT", kAll, 8},
    {"CFG_LM4F_UART_USE", kAll, 0},
    {"CFG_LM4F_UART_INIT", kAll, "_ddr_lm4f_uart_init"},
    {"CFG_LM4F_UART_INTLVL", kAll, 192},
    {"CFG_LM4F_UART_TXBUFSZ", kAll, 256},
    {"CFG_LM4F_UART_RXBUFSZ", kAll, 256},
    {"CFG_LM4F_UART_XOFF", kAll, 192},
    {"CFG_LM4F_UART_XON", kAll, 64},
    {"CFG_LM4F_UART_FIFO_TX", kAll, 1},
    {"CFG_LM4F_UART_FIFO_RX", kAll, 1},
    {"CFG_LM4F_UART_FIFO_RTRG", kAll, 8},
    {"CFG_LM4F_UART_RELOCATE", kAll, 0},
    {"CFG_LM4F_UART_HARDFLOW", kAll, 0},
    {"CFG_LM4F_UART_CLKSRC", kAll, 0},
    {"CFG_LM4F_UARTID", 0, "DID_UART0"},
    {"CFG_LM4F_UARTID", 1, "DID_UART1"},
    {"CFG_LM4F_UARTID", 2, "DID_UART2"},
    {"CFG_LM4F_UART_TX_SEMID", 0, "ID_UART0_TX_SEM"},
    {"CFG_LM4F_UART_TX_SEMID", 1, "ID_UART1_TX_SEM"},
    {"CFG_LM4F_UART_TX_SEMID", 2, "ID_UART2_TX_SEM"},
    {"CFG_LM4F_UART_RX_SEMID", 0, "ID_UART0_RX_SEM"},
    {"CFG_LM4F_UART_RX_SEMID", 1, "ID_UART1_RX_SEM"},
    {"CFG_LM4F_UART_RX_SEMID", 2, "ID_UART2_RX_SEM"},
    // Every pin unused with 2-mA drive; port C pins 0-3 keep JTAG (mode 0x92, function 1).
    {"CFG_LM4F_PORT_EXIST", kAll, 1},
    {"CFG_LM4F_PORT_USE", kAll, 0},
    {"CFG_LM4F_PIN_EXIST", kAll, 1},
    {"CFG_LM4F_PORT_DATA", kAll, 0},
    {"CFG_LM4F_PORT_DIR", kAll, 0},
    {"CFG_LM4F_PORT_AFSEL", kAll, 0},
    {"CFG_LM4F_PORT_PMCn", kAll, 0},
    {"CFG_LM4F_PORT_AMSEL", kAll, 0},
    {"CFG_LM4F_PORT_PUE", kAll, 0},
    {"CFG_LM4F_PORT_PDE", kAll, 0},
    {"CFG_LM4F_PORT_ODE", kAll, 0},
    {"CFG_LM4F_PORT_SRL", kAll, 0},
    {"CFG_LM4F_PORT_DRV2", kAll, 1},
    {"CFG_LM4F_PORT_DRV4", kAll, 0},
    {"CFG_LM4F_PORT_DRV8", kAll, 0},
    {"CFG_LM4F_PORT_DRV12", kAll, 0},
    {"CFG_LM4F_PORT_EDMn", kAll, 0},
    {"CFG_LM4F_PORT_DEN", kAll, 0},
    {"CFG_LM4F_PORT_AFSEL", Pin('C', 0), 1},
    {"CFG_LM4F_PORT_AFSEL", Pin('C', 1), 1},
    {"CFG_LM4F_PORT_AFSEL", Pin('C', 2), 1},
    {"CFG_LM4F_PORT_AFSEL", Pin('C', 3), 1},
    {"CFG_LM4F_PORT_PMCn", Pin('C', 0), 1},
    {"CFG_LM4F_PORT_PMCn", Pin('C', 1), 1},
    {"CFG_LM4F_PORT_PMCn", Pin('C', 2), 1},
    {"CFG_LM4F_PORT_PMCn", Pin('C', 3), 1},
    {"CFG_LM4F_PORT_PUE", Pin('C', 0), 1},
    {"CFG_LM4F_PORT_PUE", Pin('C', 1), 1},
    {"CFG_LM4F_PORT_PUE", Pin('C', 2), 1},
    {"CFG_LM4F_PORT_PUE", Pin('C', 3), 1},
    {"CFG_LM4F_PORT_DEN", Pin('C', 0), 1},
    {"CFG_LM4F_PORT_DEN", Pin('C', 1), 1},
    {"CFG_LM4F_PORT_DEN", Pin('C', 2), 1},
    {"CFG_LM4F_PORT_DEN", Pin('C', 3), 1},
};

// TM4C123GH6PM.vemo and TM4C123GH6PM_port.vemo: 16-MHz crystal, PLL divided
// by 2.5; ports A to F, without PE6, PE7 and PF5 to PF7.
const AnswerTable kTm4c123Defaults = {
    {"CFG_CPUID", kAll, 12304},
    {"CFG_INTNOMAX", kAll, 154},
    {"CFG_FLASH_SIZE", kAll, 0x00040000},
    {"CFG_SRAM_SIZE", kAll, 0x00008000},
    {"CFG_LM4F_MOSC", kAll, 16000000},
    {"CFG_LM4F_PLLCFG_M", kAll, "25"},
    {"CFG_LM4F_PLLCFG_N", kAll, 0},
    {"CFG_LM4F_RSC", kAll, 0},
    {"CFG_LM4F_BYPASS", kAll, 0},
    {"CFG_LM4F_USEDIV", kAll, 1},
    {"CFG_LM4F_SYSDIV", kAll, "1"},
    {"CFG_LM4F_SYSDIV2", kAll, "2.5"},
    {"CFG_LM4F_SYSCLK", kAll, 0},
    {"CFG_LM4F_PORT_COUNT", kAll, 6},
    {"CFG_LM4F_PIN_EXIST", Pin('E', 6), 0},
    {"CFG_LM4F_PIN_EXIST", Pin('E', 7), 0},
    {"CFG_LM4F_PIN_EXIST", Pin('F', 5), 0},
    {"CFG_LM4F_PIN_EXIST", Pin('F', 6), 0},
    {"CFG_LM4F_PIN_EXIST", Pin('F', 7), 0},
    {"CFG_PERIPH_ETHER", kAll, 0},
};

// TM4C1294NCPDT.vemo, its port settings and Ethernet.vemo: 25-MHz crystal,
// the clock fields that only the clock form fills are 0 (PIOSC, no PLL);
// ports A to Q without I and O; Ethernet0 with the internal PHY, not used.
const AnswerTable kTm4c129Defaults = {
    {"CFG_CPUID", kAll, 12901},
    {"CFG_INTNOMAX", kAll, 129},
    {"CFG_FLASH_SIZE", kAll, 0x00100000},
    {"CFG_SRAM_SIZE", kAll, 0x00040000},
    {"CFG_LM4F_MOSC", kAll, 25000000},
    {"CFG_LM4F_MINT", kAll, 0},
    {"CFG_LM4F_MFRAC", kAll, 0},
    {"CFG_LM4F_N", kAll, 0},
    {"CFG_LM4F_Q", kAll, 0},
    {"CFG_LM4F_MINT2", kAll, 0},
    {"CFG_LM4F_MFRAC2", kAll, 0},
    {"CFG_LM4F_N2", kAll, 0},
    {"CFG_LM4F_Q2", kAll, 0},
    {"CFG_LM4F_RSC", kAll, 0},
    {"CFG_LM4F_PLLSRC", kAll, 0},
    {"CFG_LM4F_USEPLL", kAll, 0},
    {"CFG_LM4F_PLLVCO", kAll, 0},
    {"CFG_LM4F_ALTCLK", kAll, 0},
    {"CFG_LM4F_PSYSDIV", kAll, 4},
    {"CFG_LM4F_OSYSDIV", kAll, 1},
    {"CFG_LM4F_SYSCLK", kAll, 0},
    {"CFG_LM4F_ALTCLK_V", kAll, 0},
    {"CFG_LM4F_PORT_COUNT", kAll, 17},
    {"CFG_LM4F_PORT_EXIST", Port('I'), 0},
    {"CFG_LM4F_PORT_EXIST", Port('O'), 0},
    {"CFG_LM4F_PIN_EXIST", Pin('B', 6), 0},
    {"CFG_LM4F_PIN_EXIST", Pin('B', 7), 0},
    {"CFG_LM4F_PIN_EXIST", Pin('E', 6), 0},
    {"CFG_LM4F_PIN_EXIST", Pin('E', 7), 0},
    {"CFG_LM4F_PIN_EXIST", Pin('F', 5), 0},
    {"CFG_LM4F_PIN_EXIST", Pin('F', 6), 0},
    {"CFG_LM4F_PIN_EXIST", Pin('F', 7), 0},
    {"CFG_LM4F_PIN_EXIST", Pin('N', 6), 0},
    {"CFG_LM4F_PIN_EXIST", Pin('N', 7), 0},
    {"CFG_PERIPH_ETHER", kAll, 1},
    {"CFG_PERIPH_ETHER_USE", kAll, 0},
    {"CFG_PERIPH_ETHER_NAME", 0, "Ethernet0"},
    {"CFG_PERIPH_ETHER_OPS_COUNT", 0, 5},
    {"CFG_PERIPH_ETHER_OPS_FUNC", 0, "_ddr_tm4c_ether_open"},
    {"CFG_PERIPH_ETHER_OPS_FUNC", 1, "_ddr_tm4c_ether_close"},
    {"CFG_PERIPH_ETHER_OPS_FUNC", 2, "_ddr_tm4c_ether_send"},
    {"CFG_PERIPH_ETHER_OPS_FUNC", 3, "_ddr_tm4c_ether_receive"},
    {"CFG_PERIPH_ETHER_OPS_FUNC", 4, "_ddr_tm4c_ether_ioctl"},
    {"CFG_PERIPH_ETHER_VLAN", kAll, 1},
    {"CFG_PERIPH_ETHER_VLANID", kAll, -1},
    {"CFG_PERIPH_ETHER_SNMP_USE", kAll, 0},
    {"CFG_LM4F_ETHER_INTLVL", 0, 160},
    {"CFG_LM4F_ETHER_PHYID", 0, 0},
    {"CFG_LM4F_ETHER_MII", 0, 2},
    {"CFG_LM4F_ETHER_PHYCLK", 0, 1},
    {"CFG_LM4F_ETHER_PHYMODE", 0, 0},
    {"CFG_LM4F_ETHER_FILTERMODE", 0, 0},
    {"CFG_LM4F_ETHER_CHECKSUM", 0, 3},
    {"CFG_LM4F_ETHER_TXBUFFER", 0, 4},
    {"CFG_LM4F_ETHER_RXBUFFER", 0, 8},
};

// An EK-TM4C123GXL project: UART0 on PA0/PA1, UART1 on PC4/PC5 with the PIOSC
// baud clock and no transmit FIFO, I2C0 on PB2/PB3 (SDA open drain), AIN0 on
// PE3, the LEDs on PF1-PF3 (red on, blue with 8 mA), the buttons on PF0/PF4.
const AnswerTable kTm4c123InUse = {
    {"CFG_LM4F_UART_USE", 0, 1},
    {"CFG_LM4F_UART_USE", 1, 1},
    {"CFG_LM4F_UART_RELOCATE", 1, 1},
    {"CFG_LM4F_UART_CLKSRC", 1, 5},
    {"CFG_LM4F_UART_FIFO_TX", 1, 0},
    {"CFG_LM4F_UART_FIFO_RTRG", 1, 4},
    {"CFG_LM4F_PORT_USE", Port('A'), 1},
    {"CFG_LM4F_PORT_USE", Port('B'), 1},
    {"CFG_LM4F_PORT_USE", Port('C'), 1},
    {"CFG_LM4F_PORT_USE", Port('E'), 1},
    {"CFG_LM4F_PORT_USE", Port('F'), 1},
    {"CFG_LM4F_PORT_AFSEL", Pin('A', 0), 1},
    {"CFG_LM4F_PORT_AFSEL", Pin('A', 1), 1},
    {"CFG_LM4F_PORT_PMCn", Pin('A', 0), 1},
    {"CFG_LM4F_PORT_PMCn", Pin('A', 1), 1},
    {"CFG_LM4F_PORT_DEN", Pin('A', 0), 1},
    {"CFG_LM4F_PORT_DEN", Pin('A', 1), 1},
    {"CFG_LM4F_PORT_AFSEL", Pin('B', 2), 1},
    {"CFG_LM4F_PORT_AFSEL", Pin('B', 3), 1},
    {"CFG_LM4F_PORT_PMCn", Pin('B', 2), 3},
    {"CFG_LM4F_PORT_PMCn", Pin('B', 3), 3},
    {"CFG_LM4F_PORT_PUE", Pin('B', 2), 1},
    {"CFG_LM4F_PORT_PUE", Pin('B', 3), 1},
    {"CFG_LM4F_PORT_ODE", Pin('B', 3), 1},
    {"CFG_LM4F_PORT_DEN", Pin('B', 2), 1},
    {"CFG_LM4F_PORT_DEN", Pin('B', 3), 1},
    {"CFG_LM4F_PORT_AFSEL", Pin('C', 4), 1},
    {"CFG_LM4F_PORT_AFSEL", Pin('C', 5), 1},
    {"CFG_LM4F_PORT_PMCn", Pin('C', 4), 2},
    {"CFG_LM4F_PORT_PMCn", Pin('C', 5), 2},
    {"CFG_LM4F_PORT_DEN", Pin('C', 4), 1},
    {"CFG_LM4F_PORT_DEN", Pin('C', 5), 1},
    {"CFG_LM4F_PORT_AMSEL", Pin('E', 3), 1},
    {"CFG_LM4F_PORT_DIR", Pin('F', 1), 1},
    {"CFG_LM4F_PORT_DIR", Pin('F', 2), 1},
    {"CFG_LM4F_PORT_DIR", Pin('F', 3), 1},
    {"CFG_LM4F_PORT_DATA", Pin('F', 1), 1},
    {"CFG_LM4F_PORT_DRV2", Pin('F', 2), 0},
    {"CFG_LM4F_PORT_DRV8", Pin('F', 2), 1},
    {"CFG_LM4F_PORT_PUE", Pin('F', 0), 1},
    {"CFG_LM4F_PORT_PUE", Pin('F', 4), 1},
    {"CFG_LM4F_PORT_DEN", Pin('F', 0), 1},
    {"CFG_LM4F_PORT_DEN", Pin('F', 1), 1},
    {"CFG_LM4F_PORT_DEN", Pin('F', 2), 1},
    {"CFG_LM4F_PORT_DEN", Pin('F', 3), 1},
    {"CFG_LM4F_PORT_DEN", Pin('F', 4), 1},
};

// An EK-TM4C1294XL project: 120 MHz from the 25-MHz crystal through the
// 480-MHz VCO (as the clock form sets it), UART0 on PA0/PA1, UART2 on PD4/PD5
// with CTS/RTS and the alternate baud clock, Ethernet0 with its LEDs on
// PF0/PF4 at 12 mA, the LEDs on PN0/PN1, the buttons on PJ0/PJ1.
const AnswerTable kTm4c129InUse = {
    {"CFG_LM4F_RSC", kAll, 3},
    {"CFG_LM4F_PLLSRC", kAll, 3},
    {"CFG_LM4F_USEPLL", kAll, 1},
    {"CFG_LM4F_MINT", kAll, 96},
    {"CFG_LM4F_N", kAll, 4},
    {"CFG_LM4F_MINT2", kAll, 64},
    {"CFG_LM4F_N2", kAll, 4},
    {"CFG_LM4F_SYSCLK", kAll, 120000000},
    {"CFG_LM4F_ALTCLK_V", kAll, 16000000},
    {"CFG_LM4F_UART_USE", 0, 1},
    {"CFG_LM4F_UART_USE", 2, 1},
    {"CFG_LM4F_UART_RELOCATE", 2, 1},
    {"CFG_LM4F_UART_CLKSRC", 2, 5},
    {"CFG_LM4F_UART_HARDFLOW", 2, 1},
    {"CFG_PERIPH_ETHER_USE", 0, 1},
    {"CFG_LM4F_PORT_USE", Port('A'), 1},
    {"CFG_LM4F_PORT_USE", Port('D'), 1},
    {"CFG_LM4F_PORT_USE", Port('F'), 1},
    {"CFG_LM4F_PORT_USE", Port('J'), 1},
    {"CFG_LM4F_PORT_USE", Port('N'), 1},
    {"CFG_LM4F_PORT_AFSEL", Pin('A', 0), 1},
    {"CFG_LM4F_PORT_AFSEL", Pin('A', 1), 1},
    {"CFG_LM4F_PORT_PMCn", Pin('A', 0), 1},
    {"CFG_LM4F_PORT_PMCn", Pin('A', 1), 1},
    {"CFG_LM4F_PORT_DEN", Pin('A', 0), 1},
    {"CFG_LM4F_PORT_DEN", Pin('A', 1), 1},
    {"CFG_LM4F_PORT_AFSEL", Pin('D', 4), 1},
    {"CFG_LM4F_PORT_AFSEL", Pin('D', 5), 1},
    {"CFG_LM4F_PORT_PMCn", Pin('D', 4), 1},
    {"CFG_LM4F_PORT_PMCn", Pin('D', 5), 1},
    {"CFG_LM4F_PORT_DEN", Pin('D', 4), 1},
    {"CFG_LM4F_PORT_DEN", Pin('D', 5), 1},
    {"CFG_LM4F_PORT_AFSEL", Pin('F', 0), 1},
    {"CFG_LM4F_PORT_AFSEL", Pin('F', 4), 1},
    {"CFG_LM4F_PORT_PMCn", Pin('F', 0), 5},
    {"CFG_LM4F_PORT_PMCn", Pin('F', 4), 5},
    {"CFG_LM4F_PORT_DRV2", Pin('F', 0), 0},
    {"CFG_LM4F_PORT_DRV2", Pin('F', 4), 0},
    {"CFG_LM4F_PORT_DRV12", Pin('F', 0), 1},
    {"CFG_LM4F_PORT_DRV12", Pin('F', 4), 1},
    {"CFG_LM4F_PORT_EDMn", Pin('F', 0), 3},
    {"CFG_LM4F_PORT_EDMn", Pin('F', 4), 3},
    {"CFG_LM4F_PORT_DEN", Pin('F', 0), 1},
    {"CFG_LM4F_PORT_DEN", Pin('F', 4), 1},
    {"CFG_LM4F_PORT_PUE", Pin('J', 0), 1},
    {"CFG_LM4F_PORT_PUE", Pin('J', 1), 1},
    {"CFG_LM4F_PORT_DEN", Pin('J', 0), 1},
    {"CFG_LM4F_PORT_DEN", Pin('J', 1), 1},
    {"CFG_LM4F_PORT_DIR", Pin('N', 0), 1},
    {"CFG_LM4F_PORT_DIR", Pin('N', 1), 1},
    {"CFG_LM4F_PORT_DEN", Pin('N', 0), 1},
    {"CFG_LM4F_PORT_DEN", Pin('N', 1), 1},
};

// Keys held by the host, which the scripts ask with a documented default.
const std::set<std::string> kHostKeys = {"CFG_KNLTICK"};

// ---- Generation lists of the definitions -----------------------------------

struct GenerationList {
  // Used in failure messages only; nothing is looked up by it.
  const char* name;
  std::vector<std::string> scripts;  // as the definitions write them
  std::vector<std::string> copies;   // below config/Ostrel/cpu/lm4f
  const char* useKey;                // the list runs when some index of it answers non-zero; none: always
  // The key whose answer at index 0 says how many indexes of useKey are tried. Without it, index 0
  // alone is tried.
  const char* countKey;
};

// The "settings" and "chip" lists run for each configuration, the others when their use key says
// so. With the default tables the UART count is 8 but each use answer is 0, so UART-COMMON is left
// out; in both in-use tables UART0 answers 1 and brings it in. The entries keep the backslashes of
// the definitions, because a test searches the definitions for exactly this text.
const std::vector<GenerationList> kLists = {
    {"settings",
     {"scripts\\cpu_config.h.lua", "scripts\\cpu_clock.c.lua", "scripts\\cpu_pinmux.c.lua",
      "scripts\\cpu_vectors.c.lua"},
     {"include\\tm4c_regs.h", "include\\tm4c_cpu.h"},
     nullptr,
     nullptr},
    {"chip", {"scripts\\cpu_memory.ld.lua"}, {}, nullptr, nullptr},
    {"SysTick", {"scripts\\systick.c.lua"}, {"drivers\\systick.h"}, "CFG_SYSTICK_USE", nullptr},
    {"UART-COMMON",
     {"scripts\\uart_config.c.lua"},
     {"drivers\\lm4f_uart.h", "drivers\\lm4f_uart.c"},
     "CFG_LM4F_UART_USE",
     "CFG_LM4F_UART_COUNT"},
    {"Ethernet0",
     {"scripts\\ether_config.c.lua"},
     {"drivers\\tm4c_ether.h"},
     "CFG_PERIPH_ETHER_USE",
     "CFG_PERIPH_ETHER"},
};

// The base of the scripts' paths. A list entry is appended with its own "scripts\" part.
std::string PluginSourceDir() { return tavtest::SourceDir() + "/examples/plugins/cpu/lm4f"; }
std::string ConfigSourceDir() { return tavtest::SourceDir() + "/examples/config/Ostrel/cpu/lm4f"; }

// Takes the part after the last separator of either kind. Without a separator find_last_of gives
// npos, and npos + 1 is 0, so the whole entry is returned.
std::string FileName(const std::string& entry) { return entry.substr(entry.find_last_of("\\/") + 1); }

// ---- The document that answers from the tables -----------------------------

class AnswerDocument : public tavtest::NullDocument {
 public:
  // Later tables override earlier ones.
  void Use(const std::vector<const AnswerTable*>& tables) {
    // Only the answers start afresh. The unanswered keys and kind mismatches of earlier runs stay,
    // so a test can judge them after several runs.
    m_answers.clear();
    for (const AnswerTable* table : tables) {
      // Assignment through the index operator lets a later table win, but only for the same key
      // and the same index. A new answer for every index leaves an older one for a single index in
      // force.
      for (const Answer& answer : *table) m_answers[{answer.key, answer.index}] = answer.value;
    }
  }

  // Tries the exact index first, then the answer for every index. In the TM4C123 in-use tables,
  // CFG_LM4F_PORT_DRV2 at Pin('F', 2) gives 0, while the neighbouring pins fall back to 1. Null
  // means that no table knows the key; the pointer holds until the next Use.
  const Value* Find(const std::string& key, int32_t index) const {
    auto it = m_answers.find({key, index});
    if (it == m_answers.end()) it = m_answers.find({key, std::nullopt});
    return it == m_answers.end() ? nullptr : &it->second;
  }

  // For the fixture's own questions. A missing, forwarded or text answer counts as 0, and asking
  // here does not put the key among the unanswered ones.
  int32_t Integer(const std::string& key, int32_t index) const {
    const Value* value = Find(key, index);
    return value && std::holds_alternative<int32_t>(*value) ? std::get<int32_t>(*value) : 0;
  }

  // Keys the scripts asked that the tables do not answer, and requests of
  // the other kind than the answer.
  std::set<std::string> unanswered;
  std::vector<std::string> kindMismatches;

  // The scripts' questions end here. A number or text from the tables is written to out and 1 is
  // returned; for the rest the host decides.
  int32_t GetParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out,
                   const void* /*requester*/) override {
    const Value* value = Find(name, index);
    if (!value || std::holds_alternative<Forwarded>(*value)) {
      // A key that a table forwards on purpose is not recorded, only one that no table mentions.
      // Both take the same way to the host.
      if (!value) unanswered.insert(name);
      ParamQuery query{name, type, index, mode, out, GetPluginApp()};
      // The query carries the caller's own out pointer, so the host writes its answer straight to
      // it, and the host's result becomes the result of this call.
      return GetPluginApp()->SendToHost(HostMsgParam, kHostParamHeld, reinterpret_cast<LPARAM>(&query));
    }
    if (const auto* number = std::get_if<int32_t>(value)) {
      // A request of the wrong kind is recorded and leaves out untouched, so a number is not
      // written over a text buffer or the reverse.
      if (type != kParamInteger) kindMismatches.push_back(name);
      if (type == kParamInteger) *static_cast<int32_t*>(out) = *number;
    } else {
      const std::string& text = std::get<std::string>(*value);
      if (type != kParamText) kindMismatches.push_back(name);
      // out must have room for kParamTextSize bytes. A longer text is cut to fit, with its
      // terminating zero.
      if (type == kParamText) std::snprintf(static_cast<char*>(out), kParamTextSize, "%s", text.c_str());
    }
    return 1;
  }

 private:
  // An empty optional is a key of its own, distinct from index 0, so an answer for every index and
  // one for index 0 can stand side by side.
  std::map<std::pair<std::string, std::optional<int32_t>>, Value> m_answers;
};

using tavtest::BuildForTarget;
using tavtest::CommandResult;
using tavtest::CSources;
using tavtest::FindProgram;
using tavtest::RunCommand;

// ---- The fixture --------------------------------------------------------------

class GenerationScriptsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = new CTavOstCpuLM4F;
    // Questions the tables do not answer go through this frame to the fixture's host, where a test
    // can place an answer.
    app->m_hostFrame = &host.Frame();
    // The app's current document is deleted before its pointer is overwritten, since nothing else
    // would refer to it afterwards.
    delete app->m_document;
    document = new AnswerDocument;
    // The app and the fixture now point at the same document. The fixture uses its pointer to
    // change the tables and read the records, and must not use it after Finish.
    app->m_document = document;
  }
  void TearDown() override { app->Finish(); }

  // Decides from the tables now in use, so document->Use has to come first. The first index that
  // answers non-zero is enough; a count of 0 means the list does not run, as for Ethernet0 with
  // the plain TM4C123 tables.
  bool ListRuns(const GenerationList& list) const {
    if (!list.useKey) return true;
    const int32_t count = list.countKey ? document->Integer(list.countKey, 0) : 1;
    for (int32_t index = 0; index < count; ++index) {
      if (document->Integer(list.useKey, index) != 0) return true;
    }
    return false;
  }

  // Runs the lists that the configuration needs, each in one engine, into
  // `directory`, and copies their copy lists there. Answers the names of the
  // generated files.
  std::vector<std::string> Generate(const std::vector<const AnswerTable*>& tables, const std::string& directory) {
    document->Use(tables);
    std::vector<std::string> generated;
    for (const GenerationList& list : kLists) {
      if (!ListRuns(list)) continue;
      // Scripts of one list share an engine and whatever globals they leave in it. A new engine
      // for each list keeps that from reaching the next list.
      CZOVAScriptEngine engine;
      engine.Init();
      for (const std::string& entry : list.scripts) {
        const std::string name = FileName(entry);
        // Cuts the last extension only: "scripts\cpu_clock.c.lua" becomes "cpu_clock.c" in the
        // output directory.
        const std::string output = directory + "/" + name.substr(0, name.rfind('.'));
        std::string error;
        // The entry goes to the engine with its backslash, so the engine has to cope with that
        // separator. A failed script is reported with its list and the run goes on, which is why
        // its name is still added below.
        EXPECT_TRUE(engine.Run(PluginSourceDir() + "/" + entry, output, error)) << list.name << ": " << error;
        // Drops the directory and the slash after it, leaving a name that can be looked up in
        // another directory too.
        generated.push_back(output.substr(directory.size() + 1));
      }
      for (const std::string& entry : list.copies) {
        std::string relative = entry;
        // Here the path goes to std::filesystem, which on this platform takes a backslash for an
        // ordinary character of a name.
        std::replace(relative.begin(), relative.end(), '\\', '/');
        // Overwriting is needed because a test may generate into the same directory again, as the
        // kernel tick test does for its second case. A missing source makes copy_file throw, which
        // fails the test.
        std::filesystem::copy_file(ConfigSourceDir() + "/" + relative, directory + "/" + FileName(entry),
                                   std::filesystem::copy_options::overwrite_existing);
      }
    }
    return generated;
  }

  // Reads from the fixture's own directory, so it serves the tests that generate into dir. Those
  // with a directory of their own read from that.
  std::string Generated(const std::string& name) const { return tavtest::ReadFile(dir.File(name)); }

  tavtest::TempDir dir;
  // A member of the fixture, so it is still alive when TearDown finishes the app that points at
  // its frame.
  tavhost::Host host;
  CTavOstCpuLM4F* app = nullptr;
  AnswerDocument* document = nullptr;
};

// The tables are in the order that Use applies them: common answers, then the chip, then the
// project on top.
struct Configuration {
  const char* name;
  std::vector<const AnswerTable*> tables;
};

// Other tables refer to these by position: 0 and 2 are the defaults of the two chips, 1 and 3 the
// projects in use. Inserting an entry anywhere but at the end would shift the expectations to the
// wrong configuration.
const std::vector<Configuration> kExampleConfigurations = {
    {"TM4C123GH6PM defaults", {&kCommonDefaults, &kTm4c123Defaults}},
    {"TM4C123GH6PM in use", {&kCommonDefaults, &kTm4c123Defaults, &kTm4c123InUse}},
    {"TM4C1294NCPDT defaults", {&kCommonDefaults, &kTm4c129Defaults}},
    {"TM4C1294NCPDT in use", {&kCommonDefaults, &kTm4c129Defaults, &kTm4c129InUse}},
};

TEST_F(GenerationScriptsTest, TheListsAreThoseOfTheDefinitions) {
  // The three texts are searched as one, so an entry may stand in whichever definition it belongs
  // to.
  const std::string definitions = tavtest::ReadFile(ConfigSourceDir() + "/TM4C123GH6PM.vemo") +
                                  tavtest::ReadFile(ConfigSourceDir() + "/TM4C1294NCPDT.vemo") +
                                  tavtest::ReadFile(ConfigSourceDir() + "/Ethernet.vemo");
  for (const GenerationList& list : kLists) {
    for (const std::string& entry : list.scripts) {
      // Guards the copy of the lists kept in this file: an entry renamed or removed in the
      // definitions fails here. An entry added there but not here is not noticed.
      EXPECT_NE(definitions.find("<file>" + entry + "</file>"), std::string::npos) << entry;
      EXPECT_TRUE(tavtest::Exists(PluginSourceDir() + "/scripts/" + FileName(entry))) << entry;
    }
    for (const std::string& entry : list.copies) {
      // Copied files stand in the definitions with the configuration variable in front, whereas
      // scripts are written relative to the plug-in.
      EXPECT_NE(definitions.find("<file>$(TAV_CFG_OST)\\cpu\\lm4f\\" + entry + "</file>"), std::string::npos) << entry;
    }
  }
}

TEST_F(GenerationScriptsTest, ExampleConfigurationsGenerateWithoutProblems) {
  for (const Configuration& configuration : kExampleConfigurations) {
    SCOPED_TRACE(configuration.name);
    const tavtest::TempDir first;
    // The same configuration is generated into two directories. A difference between the results
    // would show text that depends on the place, the time or an unstable order.
    const tavtest::TempDir second;
    const std::vector<std::string> generated = Generate(configuration.tables, first.path());
    Generate(configuration.tables, second.path());
    for (const std::string& name : generated) {
      SCOPED_TRACE(name);
      const std::string text = tavtest::ReadFile(first.File(name));
      EXPECT_FALSE(text.empty());
      // A script does not fail on settings it cannot use; it writes the reason into its output, as
      // "#error" in C files and as ASSERT in the linker script. Running without an error is
      // therefore not enough.
      EXPECT_EQ(text.find("#error"), std::string::npos) << text;
      EXPECT_EQ(text.find("ASSERT("), std::string::npos) << text;
      // The output path must not leak into the text, as generated files would then differ from one
      // directory to the next.
      EXPECT_EQ(text.find(first.path()), std::string::npos);
      EXPECT_EQ(text, tavtest::ReadFile(second.File(name)));
    }
    // A key that no table answers has quietly gone to the host. That is right for the kernel tick
    // and points to a gap in the tables or a misspelt key in a script for the rest. The record
    // grows over the configurations, so a key found in the first one is reported again for the
    // later ones.
    std::set<std::string> unexpected;
    for (const std::string& key : document->unanswered) {
      if (!kHostKeys.count(key)) unexpected.insert(key);
    }
    EXPECT_TRUE(unexpected.empty()) << "keys the module does not answer: " << ::testing::PrintToString(unexpected);
    EXPECT_TRUE(document->kindMismatches.empty()) << ::testing::PrintToString(document->kindMismatches);
  }
}

// The constants of a generated file: "#define NAME VALUE" and
// "const TYPE NAME = VALUE;" lines.
std::map<std::string, std::string> Constants(const std::string& text) {
  // A name that occurs twice keeps its last value.
  std::map<std::string, std::string> constants;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first, type, name, equals, value;
    // Skips blank lines, where there is no first word to look at.
    if (!(words >> first)) continue;
    // The value is the first word after the name. A define without a value, such as an include
    // guard, fails the read and is left out.
    if (first == "#define" && words >> name >> value) constants[name] = value;
    // The type must be a single word and the value must end in the semicolon without a blank
    // between them. For "const uint32_t N = 5u;" the words are const, uint32_t, N, = and "5u;",
    // and N is stored as "5u". Arrays and structures do not fit this pattern and are passed over.
    if (first == "const" && words >> type >> name >> equals >> value && equals == "=" && value.back() == ';') {
      value.pop_back();
      constants[name] = value;
    }
  }
  return constants;
}

// The initialisers of the block that begins on the first line holding
// `marker`, up to its closing brace: ".field = value," and, for the vector
// table, "[n] = { .handler = value },".
std::map<std::string, std::string> Block(const std::string& text, const std::string& marker) {
  std::map<std::string, std::string> fields;
  const size_t start = text.find(marker);
  // An absent marker gives an empty map, which the caller sees as a missing field and reports with
  // the whole text.
  if (start == std::string::npos) return fields;
  // Starts on the line after the marker's, so neither the comment nor the declaration that holds
  // the marker is read as a field.
  std::istringstream lines(text.substr(text.find('\n', start) + 1));
  // The block ends at a line that is exactly one of these two, indentation included. "    },"
  // closes one element of an array and "};" a whole table. An inner brace at another depth does
  // not end it.
  for (std::string line; std::getline(lines, line) && line != "    }," && line != "};";) {
    const size_t equals = line.find(" = ");
    if (equals == std::string::npos) continue;
    const bool braced = line.compare(equals + 3, 1, "{") == 0;
    // A braced value ends at its "},", and the + 1 keeps the closing brace. If that is not found,
    // npos + 1 gives 0, which the next line rejects as lying before the equals sign. A plain value
    // ends at the last comma of its line.
    const size_t end = braced ? line.find("},", equals) + 1 : line.rfind(',');
    if (end == std::string::npos || end < equals) continue;
    std::string field = line.substr(0, equals);
    // Removes the indentation and the leading dot or bracket. Together with the next line this
    // turns "[15]" into "15" and ".afsel" into "afsel".
    field.erase(0, field.find_first_not_of(" .["));
    if (!field.empty() && field.back() == ']') field.pop_back();
    std::string value = line.substr(equals + 3, end - equals - 3);
    const std::string handler = "{ .handler = ";
    // Unwraps a handler entry: "{ .handler = except_nmi }" has 25 characters, of which 13 are the
    // prefix and 2 the closing " }", leaving the 10 of "except_nmi". The first vector holds a
    // stack address under another field name, so it keeps its braces, and the expectations write
    // it that way.
    if (value.rfind(handler, 0) == 0) value = value.substr(handler.size(), value.size() - handler.size() - 2);
    fields[field] = value;
  }
  return fields;
}

struct Expectation {
  const char* file;
  const char* block;  // none: a constant of the file
  // The constant's name, the field's name without its dot or, in the vector table, the exception
  // number as text.
  const char* name;
  // Compared as text, so the number of hexadecimal digits and the "u" suffix count as well as the
  // value.
  const char* value;
};

struct ExampleExpectations {
  // The position ties these values to both the chip and its project, so they hold only while that
  // list keeps its order.
  size_t configuration;  // in kExampleConfigurations
  // Many values can be checked against the answer tables. A vector number is the interrupt number
  // plus 16: UART1 has irq 6 and vector 22, UART2 irq 33 and vector 49. The vector count is
  // CFG_INTNOMAX + 1, so 154 gives 155. Pin masks have a bit for each pin: port F of the TM4C123
  // has dr2r 0x1B, pins 0, 1, 3 and 4, because pin 2 drives 8 mA and stands in dr8r as 0x04.
  std::vector<Expectation> expectations;
};

// Register values by the data sheets' encodings (the TM4C123's 80 MHz is
// TivaWare's SYSCTL_SYSDIV_2_5 | SYSCTL_XTAL_16MHZ, the TM4C129's flash
// timing at 120 MHz 5 wait states with 3.5 clocks high time).
const std::vector<ExampleExpectations> kRegisterValues = {
    {0,
     {
         {"cpu_clock.c", nullptr, "CLOCK_RCC", "0x00400540u"},
         {"cpu_clock.c", nullptr, "CLOCK_RCC2", "0xC1000000u"},
         {"cpu_config.h", nullptr, "CPU_SYSCLK_HZ", "80000000u"},
         {"cpu_config.h", nullptr, "CPU_ALTCLK_HZ", "16000000u"},
         {"cpu_config.h", nullptr, "CPU_PRIGROUP", "4"},
         {"cpu_config.h", nullptr, "CPU_VECTOR_COUNT", "155"},
         {"cpu_vectors.c", "tm4c_vector_table", "0", "{ .stack = &_cpu_stack_top }"},
         {"cpu_vectors.c", "tm4c_vector_table", "2", "except_nmi"},
         {"cpu_vectors.c", "tm4c_vector_table", "7", "0"},
         {"cpu_vectors.c", "tm4c_vector_table", "11", "_kernel_svc_handler"},
         {"cpu_vectors.c", "tm4c_vector_table", "15", "_ddr_m4_systick"},
         {"cpu_vectors.c", "tm4c_vector_table", "154", "tm4c_unhandled_exception"},
         {"systick.c", nullptr, "systick_cycles_per_tick", "80000u"},
     }},
    {1,
     {
         {"cpu_pinmux.c", nullptr, "PINMUX_GATES", "0x00000037u"},
         {"cpu_pinmux.c", "/* port A: PA0 PA1 PA2 PA3 PA4 PA5 PA6 PA7 */", "afsel", "0x00000003u"},
         {"cpu_pinmux.c", "/* port A:", "pctl", "0x00000011u"},
         {"cpu_pinmux.c", "/* port A:", "base", "0x40004000u"},
         {"cpu_pinmux.c", "/* port B:", "pctl", "0x00003300u"},
         {"cpu_pinmux.c", "/* port B:", "odr", "0x00000008u"},
         {"cpu_pinmux.c", "/* port B:", "pur", "0x0000000Cu"},
         {"cpu_pinmux.c", "/* port C:", "afsel", "0x0000003Fu"},
         {"cpu_pinmux.c", "/* port C:", "pctl", "0x00221111u"},
         {"cpu_pinmux.c", "/* port E: PE0 PE1 PE2 PE3 PE4 PE5 */", "amsel", "0x00000008u"},
         {"cpu_pinmux.c", "/* port E:", "den", "0x00000000u"},
         {"cpu_pinmux.c", "/* port E:", "dr2r", "0x0000003Fu"},
         {"cpu_pinmux.c", "/* port E:", "base", "0x40024000u"},
         {"cpu_pinmux.c", "/* port F: PF0 PF1 PF2 PF3 PF4 */", "dir", "0x0000000Eu"},
         {"cpu_pinmux.c", "/* port F:", "data", "0x00000002u"},
         {"cpu_pinmux.c", "/* port F:", "dr2r", "0x0000001Bu"},
         {"cpu_pinmux.c", "/* port F:", "dr8r", "0x00000004u"},
         {"cpu_pinmux.c", "/* port F:", "pur", "0x00000011u"},
         {"cpu_pinmux.c", "/* port F:", "den", "0x0000001Fu"},
         {"cpu_vectors.c", "tm4c_vector_table", "21", "_ddr_lm4f_uart_isr0"},
         {"cpu_vectors.c", "tm4c_vector_table", "22", "_ddr_lm4f_uart_isr1"},
         {"uart_config.c", "/* UART0 */", "clock_hz", "80000000u"},
         {"uart_config.c", "/* UART0 */", "rx_fifo_level", "2"},
         {"uart_config.c", "/* UART0 */", "tx_semaphore", "&ID_UART0_TX_SEM"},
         {"uart_config.c", "/* UART1 */", "base", "0x4000D000u"},
         {"uart_config.c", "/* UART1 */", "gate", "0x00000002u"},
         {"uart_config.c", "/* UART1 */", "irq", "6"},
         {"uart_config.c", "/* UART1 */", "clock_hz", "16000000u"},
         {"uart_config.c", "/* UART1 */", "clock_source", "TM4C_UART_CC_ALTCLK"},
         {"uart_config.c", "/* UART1 */", "rx_fifo_level", "1"},
         {"uart_config.c", "/* UART1 */", "flags", "LM4F_UART_RX_FIFO"},
     }},
    {2,
     {
         {"cpu_config.h", nullptr, "CPU_SYSCLK_HZ", "16000000u"},
         {"cpu_config.h", nullptr, "CPU_VECTOR_COUNT", "130"},
         {"cpu_clock.c", nullptr, "CLOCK_RSCLKCFG", "0x00000003u"},
         {"cpu_clock.c", nullptr, "CLOCK_MEMTIM0", "0x00200020u"},
         {"systick.c", nullptr, "systick_cycles_per_tick", "16000u"},
     }},
    {3,
     {
         {"cpu_config.h", nullptr, "CPU_SYSCLK_HZ", "120000000u"},
         {"cpu_clock.c", nullptr, "CLOCK_MOSCCTL", "0x00000010u"},
         {"cpu_clock.c", nullptr, "CLOCK_PLLFREQ0", "0x00800060u"},
         {"cpu_clock.c", nullptr, "CLOCK_PLLFREQ1", "0x00000004u"},
         {"cpu_clock.c", nullptr, "CLOCK_MEMTIM0", "0x01850185u"},
         {"cpu_clock.c", nullptr, "CLOCK_RSCLKCFG", "0x13300003u"},
         {"cpu_clock.c", nullptr, "CLOCK_ALTCLKCFG", "0x00000000u"},
         {"cpu_pinmux.c", nullptr, "PINMUX_GATES", "0x00001129u"},
         {"cpu_pinmux.c", "/* port A:", "base", "0x40058000u"},
         {"cpu_pinmux.c", "/* port F:", "pctl", "0x00050005u"},
         {"cpu_pinmux.c", "/* port F:", "dr12r", "0x00000011u"},
         {"cpu_pinmux.c", "/* port F:", "pc", "0x00000303u"},
         {"cpu_pinmux.c", "/* port J:", "base", "0x40060000u"},
         {"cpu_pinmux.c", "/* port N: PN0 PN1 PN2 PN3 PN4 PN5 */", "base", "0x40064000u"},
         {"cpu_vectors.c", "tm4c_vector_table", "49", "_ddr_lm4f_uart_isr2"},
         {"cpu_vectors.c", "tm4c_vector_table", "56", "_ddr_tm4c_ether_isr"},
         {"uart_config.c", "/* UART2 */", "irq", "33"},
         {"uart_config.c", "/* UART2 */", "clock_hz", "16000000u"},
         {"uart_config.c", "/* UART2 */", "flags", "LM4F_UART_TX_FIFO | LM4F_UART_RX_FIFO | LM4F_UART_HARDFLOW"},
         {"ether_config.c", "/* Ethernet0 */", "name", "\"Ethernet0\""},
         {"ether_config.c", "/* Ethernet0 */", "irq", "40"},
         {"ether_config.c", "/* Ethernet0 */", "mii_mode", "2"},
         {"ether_config.c", "/* Ethernet0 */", "vlan_id", "-1"},
         {"ether_config.c", "/* Ethernet0 */", "rx_count", "8"},
         {"ether_config.c", "/* Ethernet0 */", "ops", "&ether0_ops"},
         {"systick.c", nullptr, "systick_cycles_per_tick", "120000u"},
     }},
};

// The gate masks show how ports are numbered. On the TM4C123 ports A, B, C, E and F set bits 0, 1,
// 2, 4 and 5, which gives 0x37. On the TM4C129 ports A, D, F, J and N give 0x1129: J is bit 8 and
// N bit 12, one less than their places in the alphabet, since there is no port I. pctl has four
// bits for each pin, so port C's 0x00221111 is function 1 on pins 0 to 3 and function 2 on pins 4
// and 5.
TEST_F(GenerationScriptsTest, RegisterValuesFollowTheDataSheets) {
  for (const ExampleExpectations& example : kRegisterValues) {
    const Configuration& configuration = kExampleConfigurations[example.configuration];
    SCOPED_TRACE(configuration.name);
    const tavtest::TempDir out;
    Generate(configuration.tables, out.path());
    for (const Expectation& expectation : example.expectations) {
      SCOPED_TRACE(std::string(expectation.file) + " " + expectation.name);
      const std::string text = tavtest::ReadFile(out.File(expectation.file));
      // With a block marker the value is looked up among that block's fields, otherwise among the
      // constants of the whole file. The same field name occurs once for each port or channel, so
      // it means nothing without a marker.
      const auto fields = expectation.block ? Block(text, expectation.block) : Constants(text);
      const auto it = fields.find(expectation.name);
      // This has to stop the test, because the next line reads through the iterator.
      ASSERT_NE(it, fields.end()) << text;
      EXPECT_EQ(it->second, expectation.value);
    }
  }
}

TEST_F(GenerationScriptsTest, TheMemoryLayoutComesFromTheChip) {
  // No project table is needed, since the memory sizes are answers of the chip alone.
  Generate({&kCommonDefaults, &kTm4c123Defaults}, dir.path());
  const std::string layout = Generated("cpu_memory.ld");
  // The text must match to the blank. The lengths are the chip's CFG_FLASH_SIZE and CFG_SRAM_SIZE,
  // 256 KiB and 32 KiB, and the origins come from the common answers.
  EXPECT_NE(layout.find("    FLASH (rx) : ORIGIN = 0x00000000, LENGTH = 0x00040000\n"
                        "    SRAM  (rwx) : ORIGIN = 0x20000000, LENGTH = 0x00008000\n"),
            std::string::npos)
      << layout;
  // The stack grows down from the end of SRAM; the linking test below checks the address that
  // results.
  EXPECT_NE(layout.find("_cpu_stack_top = _cpu_sram_end;"), std::string::npos) << layout;
}

TEST_F(GenerationScriptsTest, TheKernelTickComesFromTheHostOrIsOneMillisecond) {
  const struct {
    // In milliseconds. Empty means that the host gives no answer, and the script then takes 1.
    std::optional<int32_t> hostTick;
    // At 80 MHz a millisecond has 80000 cycles, so a tick of 10 ms has 800000 cycles and a period
    // of 10000 microseconds.
    const char* cycles;
    const char* period;
  } cases[] = {
      {std::nullopt, "80000u", "1000u"},
      {10, "800000u", "10000u"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hostTick ? std::to_string(*c.hostTick) : "no answer");
    // The host outlives the loop's iterations, so an answer set for one case would otherwise still
    // be there for the next.
    host.ClearAnswers();
    if (c.hostTick) host.SetParamAnswer("CFG_KNLTICK", {1, *c.hostTick, ""});
    Generate({&kCommonDefaults, &kTm4c123Defaults}, dir.path());
    const auto constants = Constants(Generated("systick.c"));
    // at() throws if the constant is missing, which fails the test instead of comparing with an
    // empty text.
    EXPECT_EQ(constants.at("systick_cycles_per_tick"), c.cycles);
    EXPECT_EQ(constants.at("systick_tick_period_us"), c.period);
  }
}

// Settings that the hardware cannot run: each stops the build of the named
// file with the reason.
const AnswerTable kSysdiv2Of2 = {{"CFG_LM4F_SYSDIV2", kAll, "2"}};
// Laid over the TM4C123 defaults, which run the PLL, so changing the source alone makes the
// setting unusable.
const AnswerTable kPllFromLfiosc = {{"CFG_LM4F_RSC", kAll, 3}};
// Below the 5 MHz that the expected message gives as the least for the PLL.
const AnswerTable kPllFrom4MhzCrystal = {{"CFG_LM4F_MOSC", kAll, 4000000}};
// The message lists the sources that have a code: 0, 3 and 4. The value 1 is not among them.
const AnswerTable kAltclkPiosc48 = {{"CFG_LM4F_ALTCLK", kAll, 1}};
// Needs the in-use table beneath it, where the PLL is on: 480 MHz / 3 = 160 MHz, above the limit
// of 120 MHz, whereas the chip's own divider 4 gives exactly 120 MHz.
const AnswerTable kVcoDividedBy3 = {{"CFG_LM4F_PSYSDIV", kAll, 3}};
// Takes the answer for channel 0 back. The host has none either, so the script is left with an
// empty name, which the expected message shows as an empty pair of quotes.
const AnswerTable kNoTransmitSemaphore = {{"CFG_LM4F_UART_TX_SEMID", 0, kForwarded}};
// Channel 1 is in use in the project this is laid over. Its XOFF stays at the common 192, so an
// XON of 200 is above it.
const AnswerTable kXonAboveXoff = {{"CFG_LM4F_UART_XON", 1, 200}};
// Index 0 of the exception list is exception number 2, hence the 2 in the expected message. The
// table answers this index alone; the other handlers stay empty.
const AnswerTable kHandlerWithBlank = {{"CFG_EXCEPTION_HDR", 0, "my nmi"}};
// Moves the debug monitor entry, index 5, from exception 12 to 11, where the kernel's own handler
// already stands.
const AnswerTable kExceptionOnSvcall = {{"CFG_EXCEPTION_INTNO", 5, 11}};
const AnswerTable kUnknownChip = {{"CFG_CPUID", kAll, 0}};
// Both keys are needed: the count makes the scripts look for a controller and the use flag claims
// it. The Ethernet0 list then runs as well, although the message is looked for in the vector
// table.
const AnswerTable kEthernetWithoutMac = {{"CFG_PERIPH_ETHER", kAll, 1}, {"CFG_PERIPH_ETHER_USE", 0, 1}};
// This one ends up in the linker script, which has no "#error"; the reason is expected in an
// ASSERT that is false.
const AnswerTable kNoFlash = {{"CFG_FLASH_SIZE", kAll, 0}};

// Each case lays one unusable setting over tables that are good by themselves, so the reason found
// must come from that setting. The first two cases share a setting: cpu_clock.c gives the actual
// reason and systick.c, which cannot work out its count without a clock, points to it. The tick
// case changes the host's answer instead of a table: 300 ms * 80000 cycles = 24000000, above the
// 2^24 = 16777216 that SysTick can count.
TEST_F(GenerationScriptsTest, SettingsTheHardwareCannotRunStopTheBuildWithTheReason) {
  const struct {
    const char* what;
    std::vector<const AnswerTable*> tables;
    std::optional<int32_t> hostTick;
    // Only this file is searched for the reason. Other files of the same run may carry messages of
    // their own.
    const char* file;
    const char* line;
  } cases[] = {
      {"PLL divider 2",
       {&kCommonDefaults, &kTm4c123Defaults, &kSysdiv2Of2},
       {},
       "cpu_clock.c",
       "#error \"the PLL divider 2 is none of 2.5 to 64 in steps of 0.5\""},
      {"PLL divider 2",
       {&kCommonDefaults, &kTm4c123Defaults, &kSysdiv2Of2},
       {},
       "systick.c",
       "#error \"the clock settings are not usable (cpu_clock.c says why)\""},
      {"PLL from LFIOSC",
       {&kCommonDefaults, &kTm4c123Defaults, &kPllFromLfiosc},
       {},
       "cpu_clock.c",
       "#error \"the PLL runs only from the main oscillator or PIOSC\""},
      {"PLL from 4 MHz",
       {&kCommonDefaults, &kTm4c123Defaults, &kPllFrom4MhzCrystal},
       {},
       "cpu_clock.c",
       "#error \"the PLL needs a crystal of 5 MHz or more\""},
      {"ALTCLK 1",
       {&kCommonDefaults, &kTm4c129Defaults, &kAltclkPiosc48},
       {},
       "cpu_clock.c",
       "#error \"the alternate clock source 1 has no ALTCLKCFG code (PIOSC 0, RTCOSC 3, LFIOSC 4)\""},
      {"160 MHz",
       {&kCommonDefaults, &kTm4c129Defaults, &kTm4c129InUse, &kVcoDividedBy3},
       {},
       "cpu_clock.c",
       "#error \"the system clock of 160000000 Hz is above the TM4C129's 120 MHz\""},
      {"no semaphore",
       {&kCommonDefaults, &kTm4c123Defaults, &kTm4c123InUse, &kNoTransmitSemaphore},
       {},
       "uart_config.c",
       "#error \"UART0: the transmit semaphore (CFG_LM4F_UART_TX_SEMID) \\\"\\\" is no C identifier\""},
      {"XON above XOFF",
       {&kCommonDefaults, &kTm4c123Defaults, &kTm4c123InUse, &kXonAboveXoff},
       {},
       "uart_config.c",
       "#error \"UART1: XON 200, XOFF 192: XON must be below XOFF, and XOFF within the receive buffer of 256 "
       "bytes\""},
      {"handler",
       {&kCommonDefaults, &kTm4c123Defaults, &kHandlerWithBlank},
       {},
       "cpu_vectors.c",
       "#error \"the handler of exception 2 \\\"my nmi\\\" is no C identifier\""},
      {"SVCall",
       {&kCommonDefaults, &kTm4c123Defaults, &kExceptionOnSvcall},
       {},
       "cpu_vectors.c",
       "#error \"exception 11 has two handlers: _kernel_svc_handler and except_debug_monitor\""},
      {"chip",
       {&kCommonDefaults, &kTm4c123Defaults, &kUnknownChip},
       {},
       "cpu_config.h",
       "#error \"the chip (CFG_CPUID 0) is neither a TM4C123 nor a TM4C129\""},
      {"Ethernet on TM4C123",
       {&kCommonDefaults, &kTm4c123Defaults, &kEthernetWithoutMac},
       {},
       "cpu_vectors.c",
       "#error \"the TM4C123 has no Ethernet controller for Ethernet0\""},
      {"tick",
       {&kCommonDefaults, &kTm4c123Defaults},
       300,
       "systick.c",
       "#error \"a kernel tick of 300 ms is 24000000 cycles of the system clock; SysTick counts 1 to 16777216\""},
      {"flash",
       {&kCommonDefaults, &kTm4c123Defaults, &kNoFlash},
       {},
       "cpu_memory.ld",
       "ASSERT(0, \"the chip definition gives no flash size\");"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " in " + c.file);
    // Drops the tick of an earlier case, which would otherwise spoil the SysTick file of the cases
    // after it.
    host.ClearAnswers();
    if (c.hostTick) host.SetParamAnswer("CFG_KNLTICK", {1, *c.hostTick, ""});
    // A new directory for each case, so that a script which wrote nothing cannot pass on the file
    // of an earlier case.
    const tavtest::TempDir out;
    Generate(c.tables, out.path());
    const std::string text = tavtest::ReadFile(out.File(c.file));
    // The line breaks on both sides require the message to be a whole line, starting in the first
    // column and with nothing after it.
    EXPECT_NE(text.find("\n" + std::string(c.line) + "\n"), std::string::npos) << text;
  }
}

TEST_F(GenerationScriptsTest, GeneratedSourcesCompileForTheTarget) {
  const std::optional<std::string> compiler = FindProgram("arm-none-eabi-gcc");
  // Without the cross compiler the test counts as skipped, not as passed, so the result shows that
  // nothing was compiled.
  if (!compiler) GTEST_SKIP() << "arm-none-eabi-gcc is not installed";
  for (const Configuration& configuration : kExampleConfigurations) {
    SCOPED_TRACE(configuration.name);
    const tavtest::TempDir out;
    Generate(configuration.tables, out.path());
    // Each source is checked by itself, so it has to include what it uses. Copied driver sources
    // are in the directory too when their list ran.
    for (const std::string& source : CSources(out.path())) {
      SCOPED_TRACE(source);
      // Syntax and types are checked without writing an object file. The directory is passed along
      // because the sources include the generated and copied headers in it.
      const CommandResult result = BuildForTarget(*compiler, out.path(), {source}, "-fsyntax-only");
      EXPECT_EQ(result.status, 0) << result.output;
    }
  }
}

// The image of the processor part linked with the memory layout: the vector
// table at the start of flash and the stack at the top of SRAM. Symbols of the
// kernel stay unresolved.
TEST_F(GenerationScriptsTest, TheProcessorPartLinksWithTheMemoryLayout) {
  const std::optional<std::string> compiler = FindProgram("arm-none-eabi-gcc");
  const std::optional<std::string> nm = FindProgram("arm-none-eabi-nm");
  if (!compiler || !nm) GTEST_SKIP() << "arm-none-eabi-gcc is not installed";
  const struct {
    size_t configuration;
    // The end of SRAM as nm prints it, without 0x: 0x20000000 + 0x8000 on the TM4C123 and
    // 0x20000000 + 0x40000 on the TM4C129. Both cases are projects in use, so the UART driver is
    // linked too.
    const char* stackTop;
  } cases[] = {{1, "20008000"}, {3, "20040000"}};
  for (const auto& c : cases) {
    const Configuration& configuration = kExampleConfigurations[c.configuration];
    SCOPED_TRACE(configuration.name);
    const tavtest::TempDir out;
    Generate(configuration.tables, out.path());
    // The generated layout gives only the memory regions and stack symbols, so the test adds the
    // sections around it. The vector section comes first in FLASH, which puts the table at address
    // 0, where the processor reads its stack pointer and reset address. KEEP holds the table in
    // the image even if unused sections are dropped.
    tavtest::WriteFile(out.File("image.ld"),
                       "INCLUDE cpu_memory.ld\n"
                       "SECTIONS\n"
                       "{\n"
                       "    .isr_vector : { KEEP(*(.isr_vector)) } > FLASH\n"
                       "    .text : { *(.text*) *(.rodata*) } > FLASH\n"
                       "    .data : { *(.data*) } > SRAM AT > FLASH\n"
                       "    .bss : { *(.bss*) *(COMMON) } > SRAM\n"
                       "}\n");
    // The kernel's functions are not part of this image, so unresolved symbols are let through and
    // no standard library is linked. The -L option lets the linker find cpu_memory.ld, which
    // image.ld includes by its bare name. The result is good for looking at addresses, not for
    // running.
    const CommandResult built = BuildForTarget(*compiler, out.path(), CSources(out.path()),
                                               "-Os -nostdlib -Wl,--unresolved-symbols=ignore-all -L" + out.path() +
                                                   " -T " + out.File("image.ld") + " -o " + out.File("image.elf"));
    // Stops here on a failed link, since nm would have no image to read.
    ASSERT_EQ(built.status, 0) << built.output;
    const std::string symbols = RunCommand(*nm + " " + out.File("image.elf")).output;
    // nm prints an address of eight digits, a type letter and the name. R is read-only data, so
    // this also shows that the table is constant and stays in flash.
    EXPECT_NE(symbols.find("00000000 R tm4c_vector_table\n"), std::string::npos) << symbols;
    // A marks an absolute symbol: the stack top is a plain address computed by the linker script
    // and belongs to no section.
    EXPECT_NE(symbols.find(std::string(c.stackTop) + " A _cpu_stack_top\n"), std::string::npos) << symbols;
  }
}

}  // namespace
