#include "lm4f/port_config.h"

namespace {

// Port C's pins 0-3 carry the debug interface by default.
bool DiffersFromPortCDefault(const PortConfig& port, int pin) {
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
  return static_cast<uint32_t>(mode[pin]) << 24 | static_cast<uint32_t>(function[pin]) << 16 |
         static_cast<uint32_t>(level[pin] & 1) << 15 | (attributes[pin] & 0x7FFFu);
}

void PortConfig::UnpackPin(int pin, uint32_t pad) {
  mode[pin] = static_cast<uint8_t>(pad >> 24);
  function[pin] = static_cast<uint8_t>(pad >> 16);
  level[pin] = static_cast<uint8_t>((pad >> 15) & 1);
  attributes[pin] = static_cast<uint16_t>(pad & 0x7FFF);
}

CString FormatPortName(int portIndex, PortNameForm form, int pin) {
  const char letter = static_cast<char>('A' + portIndex);
  CString name;
  switch (form) {
    case PortNameForm::kPortWord: name.Format("PORT%c", letter); break;
    case PortNameForm::kPinName:
      if (pin >= 0) {
        name.Format("P%c%d", letter, pin);
      } else {
        name.Format("P%c", letter);
      }
      break;
    case PortNameForm::kLetter: name.Format("%c", letter); break;
    default: break;
  }
  return name;
}

CString GetPortConfigName(const PortConfig& port, PortNameForm form, int pin) {
  return FormatPortName(port.letter - 'A', form, pin);
}
