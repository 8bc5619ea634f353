// PortConfig: one GPIO port of eight pins, with the bit layout of a pin and
// its packing into the 32-bit pad value of the project file.
#pragma once

#include <cstdint>

#include <tavwin/cstring.h>

constexpr int kPinsPerPort = 8;

// Mode byte
constexpr uint8_t kPinKindMask = 0x03;
constexpr uint8_t kPinInput = 0;
constexpr uint8_t kPinOutput = 1;
constexpr uint8_t kPinAlternate = 2;
constexpr uint8_t kPinPullMask = 0x30;
constexpr uint8_t kPinPullUp = 0x10;
constexpr uint8_t kPinPullDown = 0x20;
constexpr uint8_t kPinDigitalEnable = 0x80;
// Function byte: bits 3-0 the mux value; bits 4-0 equal to 0x10 mark an analog pin.
constexpr uint8_t kPinMuxMask = 0x0F;
constexpr uint8_t kPinAnalogMask = 0x1F;
constexpr uint8_t kPinAnalog = 0x10;
// Attributes word
constexpr uint16_t kPinDrive2mA = 0x0001;
constexpr uint16_t kPinDrive4mA = 0x0002;
constexpr uint16_t kPinDrive8mA = 0x0004;
constexpr uint16_t kPinDrive12mA = 0x0008;
constexpr uint16_t kPinExtendedDriveMask = 0x0030;
constexpr uint16_t kPinOpenDrain = 0x0100;
constexpr uint16_t kPinSlewRateControl = 0x0200;

inline bool IsAnalogFunction(uint8_t function) { return (function & kPinAnalogMask) == kPinAnalog; }

struct PortConfig {
  bool exists = false;
  char letter = 'A';
  uint8_t mode[kPinsPerPort] = {};
  uint8_t function[kPinsPerPort] = {};
  uint8_t level[kPinsPerPort] = {};
  uint16_t attributes[kPinsPerPort] = {};

  // Whether the configuration uses the port (port C: some pin differs from
  // its fixed default; any other port: some pin is not an input).
  bool IsInUse() const;

  // The pad value of a pin, and a pin set from one (attribute bit 15 is not stored).
  uint32_t PackPin(int pin) const;
  void UnpackPin(int pin, uint32_t pad);
};

// The forms of a port's or a pin's name, for the port with the letter A.
enum class PortNameForm {
  kPortWord = 0,  // "PORTA": the project file's Port element
  kPinName = 1,   // "PA3" for pin 3, "PA" for the whole port: the port settings' and the forms' names
  kLetter = 2,    // "A": the GPIO form's tab
};

// The pin of a name that stands for the whole port.
constexpr int kWholePort = -1;

// The name of the port at the index (letter 'A' + index), or of its pin in
// the pin-name form; empty for a value outside the enumeration.
CString FormatPortName(int portIndex, PortNameForm form, int pin = kWholePort);
CString GetPortConfigName(const PortConfig& port, PortNameForm form, int pin = kWholePort);
