// What the Ethernet configuration asks of the host: adding or removing the
// kernel objects of a channel, and the few values of the TCP/IP stack that
// another part of the host configures. Each sends its message at once, while
// an application object exists; without one nothing is sent.
#pragma once

#include <cstdint>

class CCpuLM4FDocument;

// Lends the host a copy of each ISR, task, event flag and mailbox of the
// channel's Ethernet element, in this order, with HostMsgAddKernelObject
// (add) or HostMsgRemoveKernelObject; the copies live for their message
// only. The semaphores are not sent; a channel without element sends nothing.
void RegisterEtherKernelObjects(CCpuLM4FDocument& document, int32_t channel, bool add);
// Tells the host the sum of the RX buffer counts of the channels in use, as
// the set request "CFG_PLOX4_NETBUF_CNT_ADD".
void ReportNetBufferCount(CCpuLM4FDocument& document);
// The VLAN id of the interface when the host answers 1, else -1.
int32_t QueryNetStackVlanId(int32_t interfaceIndex);
// Whether the host leaves 1 in the answer (its result is not examined).
bool QueryNetStackSnmpUse();
bool QueryNetStackAvailable();
