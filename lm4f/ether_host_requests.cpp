#include "lm4f/ether_host_requests.h"

#include <vector>

#include "core/zovap_app.h"
#include "lm4f/configuration_defaults.h"
#include "lm4f/cpu_lm4f_document.h"

namespace {

// Each object is lent for its own message: the host copies what it needs.
template <typename Object>
void LendKernelObjects(CZOVApApp& app, UINT message, std::vector<Object> objects) {
  for (Object& object : objects) app.SendToHost(message, Object::kKind, reinterpret_cast<LPARAM>(&object));
}

// A request about the TCP/IP stack (wParam 4), with no requester.
int32_t AskNetStack(const char* name, int32_t index, int32_t mode, void* out) {
  CZOVApApp* app = GetPluginApp();
  if (!app) return 0;
  ParamQuery query{name, kParamInteger, index, mode, out, nullptr};
  return app->SendToHost(HostMsgParam, kHostParamNetStack, reinterpret_cast<LPARAM>(&query));
}

// Whether the host leaves 1 in the integer of a get request.
bool NetStackFlag(const char* name) {
  int32_t value = 0;
  AskNetStack(name, 0, kParamGet, &value);
  return value == 1;
}

}  // namespace

void RegisterEtherKernelObjects(CCpuLM4FDocument& document, int32_t channel, bool add) {
  CZOVApApp* app = GetPluginApp();
  if (!app) return;
  const UINT message = add ? HostMsgAddKernelObject : HostMsgRemoveKernelObject;
  const CCpuLM4FEtherSettings& settings = document.GetSettings()->m_etherSettings;
  LendKernelObjects(*app, message, GetEtherIsrs(settings, channel));
  LendKernelObjects(*app, message, GetEtherTasks(settings, channel));
  LendKernelObjects(*app, message, GetEtherEventFlags(settings, channel));
  LendKernelObjects(*app, message, GetEtherMailboxes(settings, channel));
}

void ReportNetBufferCount(CCpuLM4FDocument& document) {
  // Summed in 32 bits with wrap-around, as a 32-bit long would.
  uint32_t buffers = 0;
  for (const EtherConfig& ether : document.GetConfigs()->m_ethers) {
    if (ether.use) buffers += static_cast<uint32_t>(ether.RXBUFFER);
  }
  AskNetStack("CFG_PLOX4_NETBUF_CNT_ADD", 0, kParamSet, SetRequestOut(static_cast<int32_t>(buffers)));
}

int32_t QueryNetStackVlanId(int32_t interfaceIndex) {
  int32_t vlanId = 0;
  return AskNetStack("CFG_PLOX4_IFVLAN", interfaceIndex, kParamGet, &vlanId) == 1 ? vlanId : -1;
}

bool QueryNetStackSnmpUse() { return NetStackFlag("CFG_PLOX4_SNMP_USE"); }
bool QueryNetStackAvailable() { return NetStackFlag("CFG_PLOX4_AVAILABLE"); }
