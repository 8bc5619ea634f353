// The forms of the current chip, created for the application object in its
// form manager, a GUI::CZOVApFormManager.
#pragma once

class CTavOstCpuLM4F;

// Core, clock, GPIO, one form per UART channel and, when the host offers its
// TCP/IP stack, one per Ethernet channel; false when an MFC exception stopped it.
bool RegisterPluginForms(CTavOstCpuLM4F& app);
