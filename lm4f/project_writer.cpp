// Writing the CPU section of the project file and of the XML export.
#include <sstream>
#include <string>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <tavwin/message_box.h>

#include "core/hlv_xml_reader.h"
#include "core/paths.h"
#include "core/ptree_helpers.h"
#include "core/tav_ost_cpu_lm4f.h"
#include "lm4f/chip_families.h"
#include "lm4f/cpu_lm4f_configs.h"

namespace {

// The text of a pin's pad value: the project file's and the export's.
enum class PadFormat { kHexadecimal, kDecimal };

PTree& AppendElement(PTree& parent, const char* key, const std::string& text = std::string()) {
  return parent.push_back({key, PTree(text)})->second;
}

std::string Decimal(int32_t value) { return std::to_string(value); }
std::string Unsigned(uint32_t value) { return std::to_string(value); }
std::string Boolean(bool value) { return value ? "true" : "false"; }

void WriteChip(PTree& cpu) {
  const CTavOstCpuLM4F* app = GetPluginApplication();
  PTree& chip = AppendElement(cpu, "chip");
  SetAttributeText(chip, "vendor", app ? app->GetVendor().str() : std::string());
  SetAttributeText(chip, "name", app ? app->GetChipName().str() : std::string());
  SetAttributeText(chip, "target", app ? app->GetTarget().str() : std::string());
}

void WriteCore(PTree& cpu, const CPU::Ostrel::CZOVACpuCortexM& model) {
  PTree& core = AppendElement(cpu, "Core");
  AppendElement(core, "CFG_PREEMPTION", Unsigned(static_cast<uint32_t>(model.preemption_bits)));
  AppendElement(core, "CFG_SYSTICK_USE", Boolean(model.systick_use));
  AppendElement(core, "CFG_SYSTICK_INTLVL", Unsigned(static_cast<uint32_t>(model.systick_level)));
  AppendElement(core, "CFG_SLEEP_MODE", Boolean(model.sleep_mode));
  for (const CPU::Ostrel::CZOVACpuCortexM::Exception& entry : model.exceptions) {
    PTree& exception = AppendElement(core, "Exception");
    SetAttributeText(exception, "no", Decimal(entry.no));
    SetAttributeText(exception, "type", entry.type.str());
    SetAttributeText(exception, "hdr", entry.hdr.str());
    SetAttributeText(exception, "default", entry.default_handler.str());
  }
}

void WriteClock123(PTree& cpu, const CLM4FClock& clock) {
  PTree& node = AppendElement(cpu, "Clock");
  SetAttributeText(node, "id", "TM4C123");
  AppendElement(node, "CFG_LM4F_MOSC", Unsigned(clock.MOSC));
  AppendElement(node, "CFG_LM4F_PLLCFG_M", clock.PLLCFG_M.str());
  AppendElement(node, "CFG_LM4F_PLLCFG_N", Unsigned(clock.PLLCFG_N));
  AppendElement(node, "CFG_LM4F_RSC", Decimal(clock.RSC));
  AppendElement(node, "CFG_LM4F_BYPASS", Decimal(clock.BYPASS));
  AppendElement(node, "CFG_LM4F_USEDIV", Decimal(clock.USEDIV));
  AppendElement(node, "CFG_LM4F_SYSDIV", clock.SYSDIV.str());
  AppendElement(node, "CFG_LM4F_SYSDIV2", clock.SYSDIV2.str());
}

void WriteClock129(PTree& cpu, const CLM4FClock& clock) {
  PTree& node = AppendElement(cpu, "Clock");
  SetAttributeText(node, "id", "TM4C129");
  AppendElement(node, "CFG_LM4F_MOSC", Unsigned(clock.MOSC));
  AppendElement(node, "CFG_LM4F_MINT", Decimal(clock.MINT));
  AppendElement(node, "CFG_LM4F_MFRAC", Decimal(clock.MFRAC));
  AppendElement(node, "CFG_LM4F_N", Decimal(clock.N));
  AppendElement(node, "CFG_LM4F_Q", Decimal(clock.Q));
  AppendElement(node, "CFG_LM4F_MINT2", Decimal(clock.MINT2));
  AppendElement(node, "CFG_LM4F_MFRAC2", Decimal(clock.MFRAC2));
  AppendElement(node, "CFG_LM4F_N2", Decimal(clock.N2));
  AppendElement(node, "CFG_LM4F_Q2", Decimal(clock.Q2));
  AppendElement(node, "CFG_LM4F_RSC", Decimal(clock.RSC));
  AppendElement(node, "CFG_LM4F_PLLSRC", Decimal(clock.PLLSRC));
  AppendElement(node, "CFG_LM4F_USEPLL", Decimal(clock.USEPLL));
  AppendElement(node, "CFG_LM4F_PLLVCO", Decimal(clock.PLLVCO));
  AppendElement(node, "CFG_LM4F_ALTCLK", Decimal(clock.ALTCLK));
  AppendElement(node, "CFG_LM4F_PSYSDIV", Decimal(clock.PSYSDIV));
  AppendElement(node, "CFG_LM4F_OSYSDIV", Decimal(clock.OSYSDIV));
}

// The record's own name text is not written: the name follows the position.
void WriteUart(PTree& cpu, const UartConfig& uart, size_t index) {
  PTree& node = AppendElement(cpu, "UART");
  SetAttributeText(node, "name", "UART" + std::to_string(index));
  SetAttributeText(node, "enable", Boolean(uart.use));
  AppendElement(node, "CFG_LM4F_UARTID", uart.deviceId.str());
  AppendElement(node, "CFG_LM4F_UART_INTLVL", Decimal(uart.INTLVL));
  AppendElement(node, "CFG_LM4F_UART_TXBUFSZ", Decimal(uart.TXBUFSZ));
  AppendElement(node, "CFG_LM4F_UART_RXBUFSZ", Decimal(uart.RXBUFSZ));
  AppendElement(node, "CFG_LM4F_UART_XOFF", Decimal(uart.XOFF));
  AppendElement(node, "CFG_LM4F_UART_XON", Decimal(uart.XON));
  AppendElement(node, "CFG_LM4F_UART_FIFO_TX", Boolean(uart.FIFO_TX));
  AppendElement(node, "CFG_LM4F_UART_FIFO_RX", Boolean(uart.FIFO_RX));
  AppendElement(node, "CFG_LM4F_UART_FIFO_RTRG", Decimal(uart.FIFO_RTRG));
  AppendElement(node, "CFG_LM4F_UART_RELOCATE", Decimal(uart.RELOCATE));
  AppendElement(node, "CFG_LM4F_UART_HARDFLOW", Boolean(uart.HARDFLOW));
  AppendElement(node, "CFG_LM4F_UART_CLKSRC", Decimal(uart.CLKSRC));
}

std::string PadText(uint32_t pad, PadFormat format) {
  CString text;
  if (format == PadFormat::kHexadecimal) {
    text.Format("0x%08X", pad);
  } else {
    text.Format("%u", pad);
  }
  return text.str();
}

void WritePort(PTree& cpu, const PortConfig& port, PadFormat format) {
  PTree& node = AppendElement(cpu, "Port");
  SetAttributeText(node, "name", GetPortConfigName(port, PortNameForm::kPortWord).str());
  for (int pin = 0; pin < kPinsPerPort; ++pin) {
    PTree& pad = AppendElement(node, "pad", PadText(port.PackPin(pin), format));
    SetAttributeText(pad, "name", GetPortConfigName(port, PortNameForm::kPinName, pin).str());
  }
}

void WriteEther(PTree& cpu, const EtherConfig& ether) {
  PTree& node = AppendElement(cpu, "Ethernet");
  SetAttributeText(node, "name", ether.name.str());
  SetAttributeText(node, "enable", Boolean(ether.use));
  AppendElement(node, "CFG_LM4F_ETHER_INTLVL", Decimal(ether.INTLVL));
  AppendElement(node, "CFG_LM4F_ETHER_PHYID", Decimal(ether.PHYID));
  AppendElement(node, "CFG_LM4F_ETHER_MII", Decimal(ether.MII));
  AppendElement(node, "CFG_LM4F_ETHER_PHYCLK", Decimal(ether.PHYCLK));
  AppendElement(node, "CFG_LM4F_ETHER_PHYMODE", Decimal(ether.PHYMODE));
  AppendElement(node, "CFG_LM4F_ETHER_FILTERMODE", Decimal(ether.FILTERMODE));
  AppendElement(node, "CFG_LM4F_ETHER_CHECKSUM", Decimal(ether.CHECKSUM));
  AppendElement(node, "CFG_LM4F_ETHER_TXBUFFER", Decimal(ether.TXBUFFER));
  AppendElement(node, "CFG_LM4F_ETHER_RXBUFFER", Decimal(ether.RXBUFFER));
}

void AppendCpuSection(PTree& root, const CCpuLM4FConfigs& configs, PadFormat format) {
  PTree& cpu = AppendElement(root, "CPU");
  SetAttributeText(cpu, "fileversion", "300");
  SetAttributeText(cpu, "pluginversion", "100");
  WriteChip(cpu);
  WriteCore(cpu, configs.m_core);
  if (IsTm4c123Family()) {
    WriteClock123(cpu, configs.m_clock);
  } else if (IsTm4c129()) {
    WriteClock129(cpu, configs.m_clock);
  }
  for (size_t i = 0; i < configs.m_uarts.size(); ++i) WriteUart(cpu, configs.m_uarts[i], i);
  for (const PortConfig& port : configs.m_ports) {
    if (port.exists) WritePort(cpu, port, format);
  }
  for (const EtherConfig& ether : configs.m_ethers) WriteEther(cpu, ether);
}

// Boost's writer texts: the file could not be opened, or writing it failed.
// Of the replacing write's failures only a failed write or flush is the
// latter; the others mean the file could not be opened for writing.
std::string WriterMessage(const std::string& replaceError) {
  return boost::algorithm::starts_with(replaceError, "write error") ? "write error" : "cannot open file";
}

// The whole document goes to a temporary file that replaces the old one only
// once it is written in full, so a failed write leaves the old file.
bool WriteProjectDocument(const PTree& document, const std::string& path) {
  std::ostringstream text;
  boost::property_tree::write_xml(text, document,
                                  boost::property_tree::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
  std::string error;
  if (ReplaceFileContents(path, text.str(), &error)) return true;
  const std::string message = FormatXmlReaderError(path, 0, WriterMessage(error));
  MessageBoxA(nullptr, message.c_str(), nullptr, MB_ICONERROR | MB_OK);
  return false;
}

bool WriteCpuSection(const CCpuLM4FConfigs& configs, const char* path, PadFormat format) {
  const std::string file = path ? path : "";
  CHLVXmlReader reader(file);
  std::string error;
  if (!reader.Read(error)) return false;
  PTree* root = FirstChild(reader.m_tree, "TavProject");
  if (!root) return false;
  AppendCpuSection(*root, configs, format);
  return WriteProjectDocument(reader.m_tree, file);
}

}  // namespace

bool CCpuLM4FConfigs::SaveProject(const char* path) { return WriteCpuSection(*this, path, PadFormat::kHexadecimal); }

bool CCpuLM4FConfigs::ExportXml(const char* path) { return WriteCpuSection(*this, path, PadFormat::kDecimal); }
