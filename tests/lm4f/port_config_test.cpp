/*
 * Checks the port record by itself, with no document or chip settings. Names are built from a port
 * index or from the record's letter, a pin is packed into a 32-bit pad and unpacked again, and the
 * in-use test is run against changed records. The pad is the form in which project files hold a
 * pin, so its layout must stay stable.
 */
#include "lm4f/port_config.h"

#include <gtest/gtest.h>

namespace {

TEST(PortConfigTest, PortNames) {
  EXPECT_EQ(FormatPortName(2, PortNameForm::kPinName, 3), "PC3");
  EXPECT_EQ(FormatPortName(0, PortNameForm::kPinName), "PA");
  EXPECT_EQ(FormatPortName(5, PortNameForm::kPortWord, 0), "PORTF");
  EXPECT_EQ(FormatPortName(1, PortNameForm::kLetter, 7), "B");
  // A form outside the enum gives an empty name.
  EXPECT_EQ(FormatPortName(1, static_cast<PortNameForm>(3), 7), "");
  PortConfig port;
  port.letter = 'P';
  EXPECT_EQ(GetPortConfigName(port, PortNameForm::kPinName, 1), "PP1");
}

TEST(PortConfigTest, PadPacking) {
  // Mode fills bits 24 to 31, function 16 to 23, level bit 15 and attributes the bits below. For
  // the second case 0x0301 with level 1 becomes 0x8301, giving 0x82018301.
  const struct {
    uint8_t mode, function, level;
    uint16_t attributes;
    uint32_t pad;
  } cases[] = {
      {0x92, 0x01, 0, 0x0001, 0x92010001u},
      {0x82, 0x01, 1, 0x0301, 0x82018301u},
      {0x82, 0x01, 0xFE, 0x0000, 0x82010000u},  // only bit 0 of the level is packed
      {0x01, 0x00, 3, 0x8000, 0x01008000u},
  };
  for (const auto& c : cases) {
    PortConfig port;
    port.mode[2] = c.mode;
    port.function[2] = c.function;
    port.level[2] = c.level;
    port.attributes[2] = c.attributes;
    EXPECT_EQ(port.PackPin(2), c.pad);
    PortConfig back;
    // Unpacking into another pin shows that the pad carries no pin number.
    back.UnpackPin(5, c.pad);
    EXPECT_EQ(back.mode[5], c.mode);
    EXPECT_EQ(back.function[5], c.function);
    EXPECT_EQ(back.level[5], c.level & 1);
    EXPECT_EQ(back.attributes[5], c.attributes & 0x7FFF) << "attribute bit 15 is not stored";
  }
  // Analog means bit 4 set with the low four bits zero.
  EXPECT_TRUE(IsAnalogFunction(0x10));
  EXPECT_TRUE(IsAnalogFunction(0x30));
  EXPECT_FALSE(IsAnalogFunction(0x11));
  EXPECT_FALSE(IsAnalogFunction(0x01));
}

PortConfig PortCAtItsDefault() {
  PortConfig port;
  port.exists = true;
  port.letter = 'C';
  for (int pin = 0; pin < 4; ++pin) {
    port.mode[pin] = 0x92;
    port.function[pin] = 1;
  }
  return port;
}

TEST(PortConfigTest, InUse) {
  PortConfig portC = PortCAtItsDefault();
  EXPECT_FALSE(portC.IsInUse());
  portC.level[1] = 1;
  portC.attributes[6] = 0x0F;
  portC.function[7] = 3;
  EXPECT_FALSE(portC.IsInUse()) << "levels, attributes and functions of default pins do not count";
  portC.mode[4] = kPinOutput;
  EXPECT_TRUE(portC.IsInUse());
  // For port C's pins 0 to 3 the function counts too, unlike the default pins above.
  PortConfig changedDebugPin = PortCAtItsDefault();
  changedDebugPin.function[3] = 2;
  EXPECT_TRUE(changedDebugPin.IsInUse());

  PortConfig portA;
  portA.exists = true;
  portA.function[0] = 1;
  portA.attributes[0] = 0xFF;
  EXPECT_FALSE(portA.IsInUse());
  portA.mode[7] = kPinAlternate;
  EXPECT_TRUE(portA.IsInUse());
  // A port that doesn't exist is never in use, whatever its pins hold.
  portA.exists = false;
  EXPECT_FALSE(portA.IsInUse());
}

}  // namespace
