#pragma once
// The recorded USB label printer plugged into the emulated bus of the USB
// launch tests: loaded from its recording, announced, and taken by the
// shipped catalogue's D1 in the running program.
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "support/usb/Umockdev.h"

#include <gtest/gtest.h>

namespace launchtest {

using UmockdevRecording::kPrinterSysPath;

inline testing::AssertionResult plugRecordedPrinter(UMockdevTestbed *bed)
{
    GError *error = nullptr;
    if (!umockdev_testbed_add_from_file(
            bed, TestEnv::dataPath(QStringLiteral("usb/label-printer.umockdev")).toLocal8Bit().constData(), &error))
        return testing::AssertionFailure() << (error ? error->message : "the recording did not load");
    umockdev_testbed_uevent(bed, kPrinterSysPath, "add");
    const bool taken = UiTest::waitFor([] {
        const auto &printer = MenuHelper::shared().connectDevice();
        return printer && printer->deviceIsConnected() && printer->locationID() == 0x01100000u;
    }, 10000);
    if (!taken)
        return testing::AssertionFailure() << "the program never took the plugged printer";
    return testing::AssertionSuccess();
}

} // namespace launchtest
