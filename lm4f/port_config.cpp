/*
 * Packs a pin's four settings into one 32-bit pad value and back, decides whether a port counts as
 * used, and builds port and pin names from an index or a record's letter.
 */
#include "lm4f/port_config.h"

#include <string>
#include <utility>

namespace {

// Port C's pins 0-3 carry the debug interface by default.
bool DiffersFromPortCDefault(const PortConfig& port, int pin) {
  // 0x92 is alternate function, pull-up and digital enable; a pin with that mode but another mux
  // value also differs.
  if (pin < 4) return port.mode[pin] != 0x92 || port.function[pin] != 1;
  return port.mode[pin] != 0;
}

}  // namespace

bool PortConfig::IsInUse() const {
  if (!exists) return false;
  for (int pin = 0; pin < kPinsPerPort; ++pin) {
    if (letter == 'C' ? DiffersFromPortCDefault(*this, pin) : mode[pin] != 0) return true;
  }
  return false;
}

uint32_t PortConfig::PackPin(int pin) const {
  // Mode 0x82, function 1, level 1 and attributes 0x0001 give 0x82018001. Bit 15 belongs to the
  // level, so the attributes are masked to keep them out of it.
  return static_cast<uint32_t>(mode[pin]) << 24 | static_cast<uint32_t>(function[pin]) << 16 |
         static_cast<uint32_t>(level[pin] & 1) << 15 | (attributes[pin] & 0x7FFFu);
}

void PortConfig::UnpackPin(int pin, uint32_t pad) {
  mode[pin] = static_cast<uint8_t>(pad >> 24);
  function[pin] = static_cast<uint8_t>(pad >> 16);
  level[pin] = static_cast<uint8_t>((pad >> 15) & 1);
  attributes[pin] = static_cast<uint16_t>(pad & 0x7FFF);
}

// Put together directly rather than through printf: every port and pin name
// of an open is made here.
CString FormatPortName(int portIndex, PortNameForm form, int pin) {
  const char letter = static_cast<char>('A' + portIndex);
  std::string name;
  switch (form) {
    case PortNameForm::kPortWord: name.append("PORT").push_back(letter); break;
    case PortNameForm::kPinName:
      name.append("P").push_back(letter);
      if (pin >= 0) name += std::to_string(pin);
      break;
    case PortNameForm::kLetter: name.push_back(letter); break;
    default: break;
  }
  return CString(std::move(name));
}

CString GetPortConfigName(const PortConfig& port, PortNameForm form, int pin) {
  return FormatPortName(port.letter - 'A', form, pin);
}
