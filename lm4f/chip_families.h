// The chip families, told apart by the chip name: five lists of TM4C123 part
// numbers (whole-name comparison) and two pattern searches. Without a name
// argument each test reads the application object's current chip name.
#pragma once

#include <cstdint>
#include <string>

bool IsTm4c123PmGroupA(const std::string& chipName);
bool IsTm4c123PmGroupB(const std::string& chipName);
bool IsTm4c123Pz(const std::string& chipName);
bool IsTm4c123Pge(const std::string& chipName);
bool IsTm4c123Zrb(const std::string& chipName);
// "TM4C123" followed by at least one character, anywhere in the name.
bool IsTm4c123(const std::string& chipName);
// "TM4C129" followed by at least one character, anywhere in the name.
bool IsTm4c129(const std::string& chipName);
// The union of the five lists: the TM4C123 family of the clock handling.
bool IsTm4c123Family(const std::string& chipName);
// The CPU identity number of CFG_CPUID: 12303, 12304, 12302, 12301 or 12901; 0 otherwise.
int32_t ChipCpuId(const std::string& chipName);

// The same tests on the application object's current chip.
std::string CurrentChipName();
bool IsTm4c123PmGroupA();
bool IsTm4c123PmGroupB();
bool IsTm4c123Pz();
bool IsTm4c123Pge();
bool IsTm4c123Zrb();
bool IsTm4c123();
bool IsTm4c129();
bool IsTm4c123Family();
