/*
 * Checks how a model name is read from an IEEE 1284 device ID, and how the model and serial are
 * read from a usb device address with percent escapes decoded.
 */
#include "print/system/Ieee1284DeviceId.h"

#include <gtest/gtest.h>

TEST(Ieee1284DeviceId, ModelName)
{
    // The cases expect the last MDL to win, colons inside a value to stay, an unterminated last
    // field to count, and MODEL not to be read as MDL.
    const struct { const char *id; const char *model; } cases[] = {
        {"MFG:X;CMD:Y;MDL:J237;CLS:PRINTER;", "J237"},
        {"MFG:X;MDL:First;CMD:Y;MDL:Second;", "Second"},
        {"MFG:X;CMD:Y;CLS:PRINTER;", ""},
        {"", ""},
        {"MFG:X;MDL:A:B;", "A:B"},
        {"MFG:X;MDL;", ""},
        {"MANUFACTURER:X;MODEL:HB-390;", ""},
        {"MFG:X;MDL:Label Printer", "Label Printer"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Ieee1284DeviceId::modelName(QString::fromUtf8(c.id)), c.model) << c.id;
}

TEST(Ieee1284DeviceId, ModelFromDeviceAddress)
{
    EXPECT_EQ(Ieee1284DeviceId::modelFromDeviceUri("usb://Maker/J237?serial=1"), "J237");
    EXPECT_EQ(Ieee1284DeviceId::modelFromDeviceUri("usb://Maker/Label%20Printer?serial=1"),
              "Label Printer");
    EXPECT_EQ(Ieee1284DeviceId::modelFromDeviceUri("ipp://host/printers/J237"), "");
    EXPECT_EQ(Ieee1284DeviceId::serialFromDeviceUri("usb://Maker/J237?serial=SN%2F1"), "SN/1");
    EXPECT_EQ(Ieee1284DeviceId::serialFromDeviceUri("usb://Maker/J237"), "");
}
