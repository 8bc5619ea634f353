// Reading the CPU section of a project file (or of an XML export) into the
// configuration. Every key is optional: a missing or unreadable value takes
// the reader's default for that key (the fallback column of the field tables,
// configuration_fields.h).
#pragma once

#include <vector>

#include "core/ptree_helpers.h"
#include "lm4f/cpu_lm4f_configs.h"

// The attributes no, type, hdr and default of an Exception element.
void ReadCortexMException(const PTree& node, CPU::Ostrel::CZOVACpuCortexM::Exception& exception);
// The keys of the Clock element of either family.
void ReadProjectClock123(const PTree& node, CLM4FClock& clock);
void ReadProjectClock129(const PTree& node, CLM4FClock& clock);
void ReadProjectUart(const PTree& node, UartConfig& uart);
void ReadProjectEther(const PTree& node, EtherConfig& ether);
// Fills the port record that the element's name ("...PORT<letter>...")
// picks; a letter outside the port list picks none.
void ReadProjectPort(const PTree& node, std::vector<PortConfig>& ports);
// The first eight pad children into pins 0 to 7.
void ReadProjectPads(PortConfig& port, const PTree& node);
// The alternate-function pins of the used UARTs, from each family's fixed
// pin table; false when a used UART's relocation has no table entry.
bool DerivePortsFromUarts129(CCpuLM4FConfigs& configs);
bool DerivePortsFromUarts123(CCpuLM4FConfigs& configs);
