// The document's validation: the checks of the configuration before sources
// are generated, each problem one error line for the host.
#include <algorithm>
#include <optional>
#include <vector>

#include "core/module_resource.h"
#include "core/zovap_app.h"
#include "lm4f/chip_families.h"
#include "lm4f/configuration_defaults.h"
#include "lm4f/cpu_lm4f_document.h"
#include "resources/resource_ids.h"

namespace {

constexpr uint32_t kPllMinimumOscillator = 5000000;
// A system clock of 2^31 Hz or more is a clock too fast, not a negative one.
constexpr uint32_t kTm4c123MaximumSysclk = 80000000;
constexpr uint32_t kTm4c129MaximumSysclk = 120000000;
constexpr uint32_t kInternalPhyOscillator = 25000000;
// The lowest oscillator source that the PLL cannot take (main and 16 MHz internal can).
constexpr int32_t kPllOscillatorSources = 1;

// The chip's "eth_mii" kinds.
constexpr int32_t kMiiKindInternalPhyOnly = 1;
constexpr int32_t kMiiKindExternalPhyOnly = 2;

// The interrupt levels the pre-emption bits leave to the kernel's objects:
// from the lowest step above 0 to the highest step below 256.
struct LevelWindow {
  int32_t lowest;
  int32_t highest;
};

LevelWindow MakeLevelWindow(int32_t preemptionBits) {
  // Shifts of 0 to 8 bits only: a definition may give any number.
  const int32_t bits = std::clamp(preemptionBits, 0, 8);
  return {256 >> bits, (255 << (8 - bits)) & 255};
}

// The message a level earns, if any: outside the window, or at or above the
// kernel's mask level (a smaller number is a higher priority). SysTick
// compares unsigned, the channels signed.
template <typename Number>
std::optional<UINT> LevelProblem(Number level, const LevelWindow& window, Number kernelLevel) {
  if (level < static_cast<Number>(window.lowest) || level > static_cast<Number>(window.highest)) {
    return IDS_LEVEL_BEYOND_PREEMPTION;
  }
  if (level <= kernelLevel) return IDS_LEVEL_ABOVE_KERNEL;
  return std::nullopt;
}

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// "<prefix><position> : " and the text.
CString ChannelMessage(const char* prefix, size_t position, UINT id) {
  CString message;
  message.Format("%s%d : ", prefix, static_cast<int>(position));
  return message + Text(id);
}

int32_t AskKernelMaskLevel() {
  int32_t level = 0;
  if (CZOVApApp* app = GetPluginApp()) {
    ParamQuery query{"CFG_KNLMSKLVL", kParamInteger, 0, kParamGet, &level, nullptr};
    app->SendToHost(HostMsgParam, kHostParamHeld, reinterpret_cast<LPARAM>(&query));
  }
  return level;
}

class ConfigurationChecks {
 public:
  ConfigurationChecks(CCpuLM4FConfigs& configs, const LevelWindow& window, int32_t kernelLevel)
      : m_configs(configs), m_window(window), m_kernelLevel(kernelLevel) {}

  std::vector<CString> Run() {
    CheckSystick();
    CheckUartLevels();
    CheckFunctionPins();
    CheckEthernet();
    CheckUartDeviceIds();
    CheckUartBufferLevels();
    CheckOscillatorForPll();
    if (IsTm4c123Family()) CheckTm4c123Clock();
    if (IsTm4c129()) CheckTm4c129ClockAndPhy();
    return std::move(m_messages);
  }

 private:
  void Add(const CString& message) { m_messages.push_back(message); }

  void CheckSystick() {
    const CPU::Ostrel::CZOVACpuCortexM& core = m_configs.m_core;
    if (!core.systick_use) return;
    if (const auto problem = LevelProblem<uint32_t>(static_cast<uint32_t>(core.systick_level), m_window,
                                                    static_cast<uint32_t>(m_kernelLevel))) {
      Add("Systick : " + Text(*problem));
    }
  }

  // The channel checks report the first record that fails, by its position
  // among all records.
  template <typename Record, typename Problem>
  void CheckFirstUsed(const std::vector<Record>& records, Problem problem) {
    for (size_t position = 0; position < records.size(); ++position) {
      if (!records[position].use) continue;
      if (std::optional<CString> message = problem(records[position], position)) {
        Add(*message);
        return;
      }
    }
  }

  void CheckUartLevels() {
    CheckFirstUsed(m_configs.m_uarts, [this](const UartConfig& uart, size_t position) -> std::optional<CString> {
      if (const auto problem = LevelProblem(uart.INTLVL, m_window, m_kernelLevel)) {
        return ChannelMessage("MFSIF", position, *problem);
      }
      return std::nullopt;
    });
  }

  void CheckFunctionPins() {
    CString pins;
    for (const PortConfig& port : m_configs.m_ports) {
      if (!port.IsInUse()) continue;
      for (int pin = 0; pin < kPinsPerPort; ++pin) {
        if (LacksFunction(port.mode[pin], port.function[pin])) {
          pins += GetPortConfigName(port, PortNameForm::kPinName, pin) + ",";
        }
      }
    }
    if (pins.IsEmpty()) return;
    pins.Delete(pins.GetLength() - 1);
    CString message;
    message.Format(Text(IDS_PIN_WITHOUT_FUNCTION), pins.GetString());
    Add(message);
  }

  static bool LacksFunction(uint8_t mode, uint8_t function) {
    return (mode & kPinKindMask) == kPinAlternate && (function & kPinMuxMask) == 0 && !IsAnalogFunction(function);
  }

  void CheckEthernet() {
    CheckFirstUsed(m_configs.m_ethers, [this](const EtherConfig& ether, size_t position) -> std::optional<CString> {
      if (const auto problem = LevelProblem(ether.INTLVL, m_window, m_kernelLevel)) {
        return ChannelMessage("Ethernet", position, *problem);
      }
      const bool internalPhy = ether.MII == kMiiInternalPhy;
      if (m_configs.m_etherMiiKind == kMiiKindInternalPhyOnly && !internalPhy) {
        return Text(IDS_MII_NEEDS_INTERNAL_PHY);
      }
      if (m_configs.m_etherMiiKind == kMiiKindExternalPhyOnly && internalPhy) {
        return Text(IDS_MII_FORBIDS_INTERNAL_PHY);
      }
      return std::nullopt;
    });
  }

  void CheckUartDeviceIds() {
    CheckFirstUsed(m_configs.m_uarts, [](const UartConfig& uart, size_t position) -> std::optional<CString> {
      if (uart.deviceId.IsEmpty()) return ChannelMessage("MFSIF", position, IDS_DEVICE_ID_EMPTY);
      return std::nullopt;
    });
  }

  void CheckUartBufferLevels() {
    CheckFirstUsed(m_configs.m_uarts, [](const UartConfig& uart, size_t position) -> std::optional<CString> {
      if (uart.RXBUFSZ > uart.XOFF && uart.XOFF > uart.XON) return std::nullopt;
      return ChannelMessage("MFSIF", position, IDS_UART_BUFFER_LEVELS);
    });
  }

  bool UsesPll() const { return m_configs.m_clock.BYPASS == 0; }
  uint32_t Sysclk() const { return m_configs.m_clock.SYSCLK; }

  void CheckOscillatorForPll() {
    if (!UsesPll() || m_configs.m_clock.MOSC >= kPllMinimumOscillator) return;
    CString message;
    message.Format(Text(IDS_PLL_MOSC_MINIMUM), static_cast<int>(kPllMinimumOscillator));
    Add(message);
  }

  void CheckTm4c123Clock() {
    const CLM4FClock& clock = m_configs.m_clock;
    if (Sysclk() > kTm4c123MaximumSysclk) Add(Text(IDS_SYSCLK_ABOVE_80MHZ));
    if (UsesPll() && clock.USEDIV == 0) Add(Text(IDS_PLL_NEEDS_SYSDIV));
    if (UsesPll() && clock.RSC > kPllOscillatorSources) Add(Text(IDS_PLL_OSCILLATOR_SOURCE));
  }

  // The internal PHY needs the 25 MHz oscillator and answers at PHY address 0.
  void CheckTm4c129ClockAndPhy() {
    if (Sysclk() > kTm4c129MaximumSysclk) Add(Text(IDS_SYSCLK_ABOVE_120MHZ));
    if (m_configs.m_ethers.empty()) return;
    EtherConfig& first = m_configs.m_ethers.front();
    if (!first.use || first.MII != kMiiInternalPhy) return;
    if (m_configs.m_clock.MOSC != kInternalPhyOscillator) Add(Text(IDS_INTERNAL_PHY_MOSC));
    first.PHYID = 0;
  }

  CCpuLM4FConfigs& m_configs;
  const LevelWindow m_window;
  const int32_t m_kernelLevel;
  std::vector<CString> m_messages;
};

}  // namespace

bool CCpuLM4FDocument::Validate(OutputCallback output) {
  const LevelWindow window = MakeLevelWindow(MakeCoreDefaults(m_settings).preemption_bits);
  const int32_t kernelLevel = AskKernelMaskLevel();
  CZOVApModuleResource resources;
  const std::vector<CString> messages = ConfigurationChecks(m_configs, window, kernelLevel).Run();
  resources.Restore();
  for (const CString& message : messages) SendHostText(kOutputError, message, output);
  return messages.empty();
}
