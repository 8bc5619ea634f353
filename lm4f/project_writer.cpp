// Writing the CPU section of the project file and of the XML export.
#include <sstream>
#include <string>
#include <variant>

#include <tavwin/message_box.h>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "core/hlv_xml_reader.h"
#include "core/paths.h"
#include "core/ptree_helpers.h"
#include "core/tav_ost_cpu_lm4f.h"
#include "lm4f/chip_families.h"
#include "lm4f/configuration_fields.h"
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

// A field's value as text by the field's kind.
std::string FieldText(FieldKind, uint32_t value) { return Unsigned(value); }
std::string FieldText(FieldKind kind, int32_t value) {
  return kind == FieldKind::kUnsigned ? Unsigned(static_cast<uint32_t>(value)) : Decimal(value);
}
std::string FieldText(FieldKind, bool value) { return Boolean(value); }
std::string FieldText(FieldKind, const CString& value) { return value.str(); }

// One element per field of the table, in the table's order.
template <typename Record, size_t N>
void AppendFields(PTree& node, const RecordField<Record> (&fields)[N], const Record& record) {
  for (const RecordField<Record>& field : fields) {
    std::visit(
        [&](const auto& binding) { AppendElement(node, field.key, FieldText(field.kind, record.*binding.member)); },
        field.binding);
  }
}

void WriteChip(PTree& cpu) {
  const CTavOstCpuLM4F* app = GetPluginApplication();
  PTree& chip = AppendElement(cpu, "chip");
  SetAttributeText(chip, "vendor", app ? app->GetVendor().str() : std::string());
  SetAttributeText(chip, "name", app ? app->GetChipName().str() : std::string());
  SetAttributeText(chip, "target", app ? app->GetTarget().str() : std::string());
}

void WriteCore(PTree& cpu, const CPU::Ostrel::CZOVACpuCortexM& model) {
  PTree& core = AppendElement(cpu, "Core");
  AppendFields(core, kCoreFields, model);
  for (const CPU::Ostrel::CZOVACpuCortexM::Exception& entry : model.exceptions) {
    PTree& exception = AppendElement(core, "Exception");
    SetAttributeText(exception, "no", Decimal(entry.no));
    SetAttributeText(exception, "type", entry.type.str());
    SetAttributeText(exception, "hdr", entry.hdr.str());
    SetAttributeText(exception, "default", entry.default_handler.str());
  }
}

// The id names the chip family whose table the element holds.
template <size_t N>
void WriteClock(PTree& cpu, const char* id, const RecordField<CLM4FClock> (&fields)[N], const CLM4FClock& clock) {
  PTree& node = AppendElement(cpu, "Clock");
  SetAttributeText(node, "id", id);
  AppendFields(node, fields, clock);
}

// The record's own name text is not written: the name follows the position.
void WriteUart(PTree& cpu, const UartConfig& uart, size_t index) {
  PTree& node = AppendElement(cpu, "UART");
  SetAttributeText(node, "name", "UART" + std::to_string(index));
  SetAttributeText(node, "enable", Boolean(uart.use));
  AppendFields(node, kUartFields, uart);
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
  AppendFields(node, kEtherFields, ether);
}

void AppendCpuSection(PTree& root, const CCpuLM4FConfigs& configs, PadFormat format) {
  PTree& cpu = AppendElement(root, "CPU");
  SetAttributeText(cpu, "fileversion", "300");
  SetAttributeText(cpu, "pluginversion", "100");
  WriteChip(cpu);
  WriteCore(cpu, configs.m_core);
  if (IsTm4c123Family()) {
    WriteClock(cpu, "TM4C123", kTm4c123ClockFields, configs.m_clock);
  } else if (IsTm4c129()) {
    WriteClock(cpu, "TM4C129", kTm4c129ClockFields, configs.m_clock);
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
