// The document's port and Ethernet answers and its peripheral queries.
#include "core/zovap_app.h"
#include "lm4f/configuration_defaults.h"
#include "lm4f/configuration_fields.h"
#include "lm4f/cpu_lm4f_document.h"
#include "lm4f/ether_host_requests.h"
#include "model/zova_vemo_combo_box.h"

namespace {

// The index of a port key: port in bits 8-15, pin in bits 0-2.
int PortOfIndex(int32_t index) { return (index >> 8) & 0xFF; }
// For example 0x0203 gives port 2 and pin 3. The mask keeps the pin within 0 to 7 whatever index
// the caller sends; bits 3 to 7 have no effect.
int PinOfIndex(int32_t index) { return index & 0x07; }

constexpr int32_t Flag(bool value) { return value ? 1 : 0; }

// Built anew for each request and holding references, so it must not outlive the call that made
// it.
struct PortContext {
  const CCpuLM4FConfigs& configs;
  const CCpuLM4FSettings& settings;
  const PortConfig* record;  // null beyond the port list: every port key answers 0
  int port;
  int pin;
};
using Port = const PortContext&;

// One pin's values gathered from the parallel arrays of its port, so the pin functions below need
// neither a port nor a null check.
struct PinState {
  uint8_t mode;
  uint8_t function;
  uint8_t level;
  uint16_t attributes;

  uint8_t Kind() const { return mode & kPinKindMask; }
  bool Analog() const { return IsAnalogFunction(function); }
  // The shift has to be the position of the mask's lowest bit; a one-bit mask then gives exactly 0
  // or 1.
  int32_t Attribute(uint16_t mask, int shift) const { return (attributes & mask) >> shift; }
};

// Turns a function of a pin into one with the signature the key table needs. Passing it as a
// template argument gives each key its own plain function pointer, with the test for a missing
// port written once.
template <int32_t (*Value)(const PinState&)>
int32_t PinValue(Port c) {
  if (!c.record) return 0;
  const PortConfig& port = *c.record;
  // The values must follow the member order of PinState: mode, function and level share one type,
  // so the compiler would not notice a swap.
  return Value({port.mode[c.pin], port.function[c.pin], port.level[c.pin], port.attributes[c.pin]});
}

// The enable flag of the pin's mux combo box in the port settings.
int32_t PinExists(Port c) {
  if (!c.record) return 0;
  const CString symbol = "CFG_" + FormatPortName(c.port, PortNameForm::kPinName, c.pin);
  CString mux;
  mux.Format("IDC_CMB_MUX%d", c.pin);
  // The answer comes from the chip's definitions, not from the configured pin; for pin 3 the
  // control looked up is "IDC_CMB_MUX3". A missing element, or one that is no combo box, ends as
  // 0.
  const VEMO::CZOVAVemoElement* element =
      VEMO::GetGrandChildElement(FindPortElement(c.settings.m_portSettings, c.port), symbol, mux);
  const VEMO::CZOVAVemoComboBox* comboBox = element ? element->AsComboBox() : nullptr;
  return Flag(comboBox && comboBox->m_enable);
}

// A level is reported for output pins only; one stored for another kind of pin reads as 0.
int32_t PinData(const PinState& p) { return p.Kind() == kPinOutput ? p.level : 0; }
int32_t PinIsOutput(const PinState& p) { return Flag(p.Kind() == kPinOutput); }
int32_t PinPullsUp(const PinState& p) { return Flag((p.mode & kPinPullMask) == kPinPullUp); }
int32_t PinPullsDown(const PinState& p) { return Flag((p.mode & kPinPullMask) == kPinPullDown); }
// An alternate pin with an analog function answers 0 here and 1 in PinIsAnalog.
int32_t PinIsDigitalFunction(const PinState& p) { return Flag(p.Kind() == kPinAlternate && !p.Analog()); }
int32_t PinMux(const PinState& p) { return p.Kind() == kPinAlternate ? p.function & kPinMuxMask : 0; }
int32_t PinIsAnalog(const PinState& p) { return Flag(p.Analog()); }
// The analog test comes first, so a pin whose enable bit is still set never answers as both analog
// and digital.
int32_t PinIsDigital(const PinState& p) { return Flag(!p.Analog() && (p.mode & kPinDigitalEnable) != 0); }
int32_t PinOpenDrain(const PinState& p) { return p.Attribute(kPinOpenDrain, 8); }
int32_t PinSlewRate(const PinState& p) { return p.Attribute(kPinSlewRateControl, 9); }
int32_t PinDrive2mA(const PinState& p) { return p.Attribute(kPinDrive2mA, 0); }
int32_t PinDrive4mA(const PinState& p) { return p.Attribute(kPinDrive4mA, 1); }
int32_t PinDrive8mA(const PinState& p) { return p.Attribute(kPinDrive8mA, 2); }
int32_t PinDrive12mA(const PinState& p) { return p.Attribute(kPinDrive12mA, 3); }
int32_t PinExtendedDrive(const PinState& p) { return p.Attribute(kPinExtendedDriveMask, 4); }

// Each key is paired with the function that answers it. The port count reads the list alone and so
// is the same for every index, while the other entries test the record before using it.
const ParamKey<PortContext> kPortKeys[] = {
    {"CFG_LM4F_PORT_COUNT", [](Port c) -> int32_t { return static_cast<int32_t>(c.configs.m_ports.size()); }},
    {"CFG_LM4F_PORT_EXIST", [](Port c) -> int32_t { return Flag(c.record && c.record->exists); }},
    {"CFG_LM4F_PORT_USE", [](Port c) -> int32_t { return Flag(c.record && c.record->IsInUse()); }},
    {"CFG_LM4F_PIN_EXIST", &PinExists},
    {"CFG_LM4F_PORT_DATA", &PinValue<PinData>},
    {"CFG_LM4F_PORT_DIR", &PinValue<PinIsOutput>},
    {"CFG_LM4F_PORT_PUE", &PinValue<PinPullsUp>},
    {"CFG_LM4F_PORT_PDE", &PinValue<PinPullsDown>},
    {"CFG_LM4F_PORT_AFSEL", &PinValue<PinIsDigitalFunction>},
    {"CFG_LM4F_PORT_PMCn", &PinValue<PinMux>},
    {"CFG_LM4F_PORT_AMSEL", &PinValue<PinIsAnalog>},
    {"CFG_LM4F_PORT_DEN", &PinValue<PinIsDigital>},
    {"CFG_LM4F_PORT_ODE", &PinValue<PinOpenDrain>},
    {"CFG_LM4F_PORT_SRL", &PinValue<PinSlewRate>},
    {"CFG_LM4F_PORT_DRV2", &PinValue<PinDrive2mA>},
    {"CFG_LM4F_PORT_DRV4", &PinValue<PinDrive4mA>},
    {"CFG_LM4F_PORT_DRV8", &PinValue<PinDrive8mA>},
    {"CFG_LM4F_PORT_DRV12", &PinValue<PinDrive12mA>},
    {"CFG_LM4F_PORT_EDMn", &PinValue<PinExtendedDrive>},
};

// The index is kept beside the record because not every key uses it as a channel: one unpacks two
// numbers from it and another hands it to the TCP/IP stack as an interface index.
struct EtherContext {
  const CCpuLM4FConfigs& configs;
  const CCpuLM4FSettings& settings;
  const EtherConfig* record;  // the channel at the index; null outside the list
  int32_t index;
};
using Ether = const EtherContext&;

// The operations of the channel's driver, or none for a channel outside the list.
std::vector<CString> EtherOperations(Ether c, int64_t channel) {
  // The list is checked with the 64-bit value, so the narrowing below can only meet a channel that
  // exists.
  if (!ListEntry(c.configs.m_ethers, channel)) return {};
  return GetEtherDriver(c.settings.m_etherSettings, static_cast<int32_t>(channel)).operations;
}

// The index of "CFG_PERIPH_ETHER_OPS_FUNC" packs channel << 16 | entry.
CString EtherOperation(Ether c) {
  // Index 0x00010002 means entry 2 of channel 1. Masking after the shift also drops the sign bits
  // of a negative index. An entry past the end gives an empty text.
  const std::vector<CString> operations = EtherOperations(c, (c.index >> 16) & 0xFFFF);
  const CString* operation = ListEntry(operations, c.index & 0xFFFF);
  return operation ? *operation : CString();
}

// The Ethernet keys besides its fields (kEtherFields).
const ParamKey<EtherContext> kEtherKeys[] = {
    {"CFG_PERIPH_ETHER", [](Ether c) -> int32_t { return static_cast<int32_t>(c.configs.m_ethers.size()); }},
    {"CFG_PERIPH_ETHER_USE", &RecordInteger<&EtherConfig::use, EtherContext>},
    {"CFG_PERIPH_ETHER_NAME", &RecordText<&EtherConfig::name, EtherContext>},
    {"CFG_PERIPH_ETHER_OPS_COUNT",
     [](Ether c) -> int32_t { return static_cast<int32_t>(EtherOperations(c, c.index).size()); }},
    {"CFG_PERIPH_ETHER_OPS_FUNC", &EtherOperation},
    {"CFG_PERIPH_ETHER_VLAN", [](Ether c) -> int32_t { return Flag(c.configs.m_vlan); }},
    {"CFG_PERIPH_ETHER_VLANID", [](Ether c) -> int32_t { return QueryNetStackVlanId(c.index); }},
    {"CFG_PERIPH_ETHER_RXBUFFER", &RecordInteger<&EtherConfig::RXBUFFER, EtherContext>},
    {"CFG_PERIPH_ETHER_SNMP_USE", [](Ether) -> int32_t { return Flag(QueryNetStackSnmpUse()); }},
};

// The one key that reads its out field as a value, whatever the mode.
constexpr const char* kSetEtherUse = "CFG_PERIPH_ETHER_SET_USE";

}  // namespace

ParamOutcome CCpuLM4FDocument::GetPortParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out) {
  const int port = PortOfIndex(index);
  // A port number past the list is no error here: the record becomes null and the key functions
  // deal with it.
  const PortContext context{m_configs, m_settings, ListEntry(m_configs.m_ports, port), port, PinOfIndex(index)};
  return AnswerFromTable(kPortKeys, ParamRequest{name, type, index, mode, out}, context);
}

ParamOutcome CCpuLM4FDocument::GetEtherParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out) {
  // Tested before the tables because this request changes every channel; its type, index and mode
  // are not looked at.
  if (std::strcmp(name, kSetEtherUse) == 0) {
    const bool use = SetRequestValue(out) != 0;
    // By position: the host may call back into the module while it handles a message.
    for (size_t channel = 0; channel < m_configs.m_ethers.size(); ++channel) {
      // The flag is stored before the host is told, so a call back during the message already sees
      // the new state of this channel.
      m_configs.m_ethers[channel].use = use;
      RegisterEtherKernelObjects(*this, static_cast<int32_t>(channel), use);
    }
    return ParamOutcome::kAnswered;
  }
  // The whole index is taken as the channel here. For a packed operations index the record is
  // therefore usually null, which does no harm as EtherOperation finds its channel itself.
  const EtherContext context{m_configs, m_settings, ListEntry(m_configs.m_ethers, index), index};
  return AnswerFromTables(kEtherKeys, kEtherFields, ParamRequest{name, type, index, mode, out}, context,
                          context.record);
}

// Answers two keys from this module and passes the others to the host. A result of 0 also stands
// for a query that was refused.
int32_t CCpuLM4FDocument::QueryPeripheral(PeripheralQuery* query) {
  CZOVApApp* app = GetPluginApp();
  // Forwarded queries carry the application object as requester, so one that comes back is stopped
  // here instead of going round again.
  if (!query || SameNonNull(query->requester, app)) return 0;
  // Only a get needs somewhere to write; a set may arrive with a null out.
  if (!query->name || (query->mode == kParamGet && !query->out)) return 0;
  // The module's own keys come before the test for an application object, so they are answered
  // without one.
  if (std::strcmp(query->name, "CFG_PERIPH") == 0) return QueryPeripheralCount(query, query->key);
  if (std::strcmp(query->name, "CFG_CPU_PLOX4") == 0) return QueryCpuIpStack(query, query->key);
  if (!app) return 0;
  // The requester is changed in a copy, which leaves the caller's query as it was. The copied out
  // pointer still leads to the caller's storage, so the host's answer arrives there.
  PeripheralQuery forwarded = *query;
  forwarded.requester = app;
  return app->SendToHost(HostMsgPeripheral, 1, reinterpret_cast<LPARAM>(&forwarded));
}

int32_t CCpuLM4FDocument::QueryPeripheralCount(PeripheralQuery* query, const char* key) {
  switch (query->mode) {
    case kParamGet: {
      // The writer gets the query's type and out, and its outcome decides the result, so a count
      // that cannot be written is not reported as plain success.
      const ParamAnswerWriter writer(ParamRequest{query->name, query->type, query->index, query->mode, query->out});
      return ParamResult(writer.WriteInteger(CountPeripheral(m_settings, key)));
    }
    // A set is accepted but changes nothing: the counts belong to the chip's definition.
    case kParamSet: return 1;
    default: return 0;
  }
}

int32_t CCpuLM4FDocument::QueryCpuIpStack(PeripheralQuery*, const char*) { return 0; }
