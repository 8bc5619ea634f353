/*
 * Loads the CPU section of a project file into the configuration. LoadProject parses the XML,
 * resets the configuration, puts defaults in place and hands the child elements to the reader for
 * their kind. Those readers share ReadFields, which goes over a record's field table and lets the
 * ReadKey overload for the member's type turn text into a value or take the fallback. When the
 * file has no Port element, pins are derived from the UARTs through fixed tables. The order
 * matters: port defaults come before the elements, and the derivation comes after the UARTs are
 * read.
 */
#include "lm4f/project_reader.h"

#include <variant>

#include <boost/regex.hpp>

#include "core/hlv_xml_reader.h"
#include "core/text_helpers.h"
#include "lm4f/chip_families.h"
#include "lm4f/configuration_defaults.h"
#include "lm4f/configuration_fields.h"
#include "lm4f/cpu_lm4f_settings.h"
#include "model/vemo_node.h"

namespace {

// The text of the first child of that name; null without one.
const std::string* KeyText(const PTree& node, const char* key) {
  const PTree* child = FirstChild(node, key);
  return child ? &child->data() : nullptr;
}

// A field's value from the key's text by the field's kind; the fallback for
// a missing or unreadable one.
uint32_t ReadKey(const PTree& node, const char* key, FieldKind, uint32_t fallback) {
  const std::string* text = KeyText(node, key);
  return text ? WholeDecimalToUnsigned(*text, fallback) : fallback;
}

int32_t ReadKey(const PTree& node, const char* key, FieldKind kind, int32_t fallback) {
  if (kind == FieldKind::kUnsigned) {
    // A negative member makes the round trip through unsigned text: the writer stores -1 as
    // 4294967295, and the cast turns that back into -1.
    return static_cast<int32_t>(ReadKey(node, key, kind, static_cast<uint32_t>(fallback)));
  }
  const std::string* text = KeyText(node, key);
  return text ? WholeDecimalToInt(*text, fallback) : fallback;
}

bool ReadKey(const PTree& node, const char* key, FieldKind, bool fallback) {
  const std::string* text = KeyText(node, key);
  return text ? BooleanTextToBool(*text, fallback) : fallback;
}

CString ReadKey(const PTree& node, const char* key, FieldKind, const CString& fallback) {
  const std::string* text = KeyText(node, key);
  return text ? CString(*text) : fallback;
}

// Every field of the table from the element's keys.
template <typename Record, size_t N>
void ReadFields(const PTree& node, const RecordField<Record> (&fields)[N], Record& record) {
  for (const RecordField<Record>& field : fields) {
    std::visit(
        [&](const auto& binding) {
          // FallbackValue returns the member's own type, and that type picks the ReadKey overload.
          // The field is assigned even when its key is missing, so an earlier value in the record
          // does not survive.
          record.*binding.member = ReadKey(node, field.key, field.kind, binding.FallbackValue());
        },
        field.binding);
  }
}

bool BoolAttribute(const PTree& node, const char* name, bool fallback) {
  return BooleanTextToBool(AttributeText(node, name), fallback);
}

// An element with neither attributes nor child elements counts as missing.
bool HoldsAttributesOrElements(const PTree& node) {
  for (const auto& child : node) {
    if (child.first == "<xmlattr>" || VEMO::IsElementKey(child.first)) return true;
  }
  return false;
}

// The first child of that name when it holds attributes or elements.
const PTree* SectionElement(const PTree& node, const char* key) {
  const PTree* child = FirstChild(node, key);
  return child && HoldsAttributesOrElements(*child) ? child : nullptr;
}

void ReadProjectCore(const PTree& node, CPU::Ostrel::CZOVACpuCortexM& core) {
  ReadFields(node, kCoreFields, core);
  // Exceptions already in the record are dropped, so the element's list replaces them even when it
  // is empty.
  core.exceptions.clear();
  VEMO::ForEachChildElement(node, [&core](const std::string& name, const PTree& child) {
    if (name != "Exception") return;
    core.exceptions.emplace_back();
    ReadCortexMException(child, core.exceptions.back());
  });
}

// One pin pair of a UART in a family's table; a missing letter means the
// relocation has no pins.
struct UartPins {
  char letter;
  int firstPin;
  int secondPin;
  uint8_t mux;
};

constexpr UartPins kNoPins = {0, 0, 0, 0};
constexpr int kTableUarts = 8;
constexpr int kTableRelocations = 2;
using UartPinTable = UartPins[kTableUarts][kTableRelocations];

// Rows are UART numbers and columns are RELOCATE values: row 3, column 1 puts UART 3 on pins A4
// and A5 with mux value 1.
constexpr UartPinTable kTm4c129UartPins = {
    {{'A', 0, 1, 1}, kNoPins},        {{'B', 0, 1, 1}, kNoPins},        {{'A', 6, 7, 1}, {'D', 4, 5, 1}},
    {{'J', 0, 1, 1}, {'A', 4, 5, 1}}, {{'A', 2, 3, 1}, {'K', 0, 1, 1}}, {{'C', 6, 7, 1}, kNoPins},
    {{'P', 0, 1, 1}, kNoPins},        {{'C', 4, 5, 1}, kNoPins},
};

constexpr UartPinTable kTm4c123UartPins = {
    {{'A', 0, 1, 1}, kNoPins},        {{'B', 0, 1, 1}, {'C', 4, 5, 2}}, {{'D', 6, 7, 1}, {'G', 4, 5, 1}},
    {{'C', 6, 7, 1}, kNoPins},        {{'C', 4, 5, 1}, {'J', 0, 1, 1}}, {{'E', 4, 5, 1}, {'J', 2, 3, 1}},
    {{'D', 4, 5, 1}, {'J', 4, 5, 1}}, {{'E', 0, 1, 1}, {'K', 4, 5, 1}},
};

constexpr uint8_t kUartPinMode = kPinAlternate | kPinDigitalEnable;

// The UART number: the last character of the name, a digit 0-7; -1 otherwise.
int UartNumber(const CString& name) {
  if (name.IsEmpty()) return -1;
  const char last = name[name.GetLength() - 1];
  return last >= '0' && last < '0' + kTableUarts ? last - '0' : -1;
}

void SetUartPin(CCpuLM4FConfigs& configs, char letter, int pin, uint8_t mux) {
  // When GetPortConfig returns null the pin is skipped. Only mode and function change; level and
  // attributes keep their values.
  if (PortConfig* port = configs.GetPortConfig(letter - 'A')) {
    port->mode[pin] = kUartPinMode;
    port->function[pin] = mux;
  }
}

bool DerivePortsFromUarts(CCpuLM4FConfigs& configs, const UartPinTable& table) {
  bool result = true;
  for (const UartConfig& uart : configs.m_uarts) {
    if (!uart.use) continue;
    const int number = UartNumber(uart.name);
    if (number < 0) continue;
    // The range test has to come before the table lookup it guards. UART 0 with RELOCATE 1 reaches
    // kNoPins, whose letter 0 makes the result false; the loop still sets the pins of the
    // remaining UARTs.
    if (uart.RELOCATE < 0 || uart.RELOCATE >= kTableRelocations || !table[number][uart.RELOCATE].letter) {
      result = false;
      continue;
    }
    const UartPins& pins = table[number][uart.RELOCATE];
    SetUartPin(configs, pins.letter, pins.firstPin, pins.mux);
    SetUartPin(configs, pins.letter, pins.secondPin, pins.mux);
  }
  return result;
}

const boost::regex& PortNamePattern() {
  static const boost::regex pattern("PORT(.)");
  return pattern;
}

}  // namespace

void ReadCortexMException(const PTree& node, CPU::Ostrel::CZOVACpuCortexM::Exception& exception) {
  exception.no = WholeDecimalToInt(AttributeText(node, "no"), 0);
  exception.type = AttributeText(node, "type");
  exception.hdr = AttributeText(node, "hdr");
  exception.default_handler = AttributeText(node, "default");
}

void ReadProjectClock123(const PTree& node, CLM4FClock& clock) { ReadFields(node, kTm4c123ClockFields, clock); }

void ReadProjectClock129(const PTree& node, CLM4FClock& clock) { ReadFields(node, kTm4c129ClockFields, clock); }

void ReadProjectUart(const PTree& node, UartConfig& uart) {
  uart.name = AttributeText(node, "name");
  uart.use = BoolAttribute(node, "enable", false);
  ReadFields(node, kUartFields, uart);
}

void ReadProjectEther(const PTree& node, EtherConfig& ether) {
  // Without a name attribute the channel is named as the first, not left unnamed as a new record is.
  ether.name = AttributeText(node, "name", "Ethernet0");
  ether.use = BoolAttribute(node, "enable", false);
  ReadFields(node, kEtherFields, ether);
}

void ReadProjectPort(const PTree& node, std::vector<PortConfig>& ports) {
  // The match holds iterators into this string, so it must be a local that outlives the match, not
  // a temporary.
  const std::string name = AttributeText(node, "name");
  boost::smatch match;
  if (!boost::regex_search(name, match, PortNamePattern())) return;
  // Taken as a byte, so no character below 'A' or beyond 0x7F wraps into the list.
  const int index = static_cast<unsigned char>(match.str(1)[0]) - 'A';
  // PORTC gives index 2; PORT1 gives 49 - 65 = -16 and is ignored.
  if (index < 0 || static_cast<size_t>(index) >= ports.size()) return;
  ReadProjectPads(ports[static_cast<size_t>(index)], node);
}

void ReadProjectPads(PortConfig& port, const PTree& node) {
  int pin = 0;
  for (const auto& child : node) {
    if (child.first != "pad") continue;
    // Pads count by position, not by their name attribute: the ninth and later ones are ignored,
    // and with fewer than eight the remaining pins keep their values.
    if (pin == kPinsPerPort) return;
    port.UnpackPin(pin++, NumberTextToUnsigned(child.second.data()));
  }
}

bool DerivePortsFromUarts129(CCpuLM4FConfigs& configs) { return DerivePortsFromUarts(configs, kTm4c129UartPins); }

bool DerivePortsFromUarts123(CCpuLM4FConfigs& configs) { return DerivePortsFromUarts(configs, kTm4c123UartPins); }

bool CCpuLM4FConfigs::LoadProject(const char* path) {
  CHLVXmlReader reader(path ? path : "");
  std::string error;
  if (!reader.Read(error)) return false;
  const PTree* project = SectionElement(reader.m_tree, "TavProject");
  const PTree* cpu = project ? SectionElement(*project, "CPU") : nullptr;
  // The failure returns all lie above Reset, so a file that cannot be read or lacks the section
  // leaves the configuration unchanged.
  if (!cpu) return false;
  // The versions are read and not used: every version reads the same way.
  Reset();
  // ReadProjectCore next overwrites each kCoreFields member and the exception list, so these
  // defaults last only in the core's other members.
  m_core.Copy(MakeCoreDefaults(*m_settings));
  const PTree* core = FirstChild(*cpu, "Core");
  // Without a Core element an empty tree is read, which gives the table's fields their fallbacks.
  // Clock differs: without a usable element m_clock stays as Reset left it.
  ReadProjectCore(core ? *core : PTree(), m_core);
  if (const PTree* clock = SectionElement(*cpu, "Clock")) {
    if (IsTm4c123Family()) {
      ReadProjectClock123(*clock, m_clock);
    } else if (IsTm4c129()) {
      ReadProjectClock129(*clock, m_clock);
    }
  }
  const int32_t portCount = CountPeripheral(*m_settings, "port");
  // ReadProjectPort only fills records already in this list, so it must be set before the children
  // are visited.
  m_ports = PortDefaults();

  bool portSeen = false;
  VEMO::ForEachChildElement(*cpu, [&](const std::string& name, const PTree& child) {
    if (name == "UART") {
      m_uarts.emplace_back();
      InitUartConfig(m_uarts.back());
      ReadProjectUart(child, m_uarts.back());
    } else if (name == "Port") {
      ReadProjectPort(child, m_ports);
      // Set even when the name picks no port: a single Port element is enough to turn off the
      // derivation from the UARTs.
      portSeen = true;
    } else if (name == "Ethernet" && HoldsAttributesOrElements(child)) {
      m_ethers.push_back(InitEtherConfig());
      ReadProjectEther(child, m_ethers.back());
    }
  });
  if (portCount > 0 && !portSeen) {
    if (IsTm4c129()) {
      DerivePortsFromUarts129(*this);
    } else if (IsTm4c123()) {
      DerivePortsFromUarts123(*this);
    }
  }
  // Defaults fill only an empty list: a file with one usable Ethernet element keeps one channel
  // even if the chip has more, while empty elements do not count.
  if (m_ethers.empty()) {
    const int32_t etherCount = CountPeripheral(*m_settings, "ether");
    for (int32_t i = 0; i < etherCount; ++i) m_ethers.push_back(MakeEtherDefaults(i, *m_settings));
  }
  m_vlan = CountPeripheral(*m_settings, "vlan") > 0;
  return true;
}
