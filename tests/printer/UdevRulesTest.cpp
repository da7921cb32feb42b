// The shipped udev rules, evaluated for a few devices: seat access goes to the
// label printers and to nothing that merely shares an id pair with them.
#include "support/TestEnv.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <fnmatch.h>
#include <gtest/gtest.h>

namespace {

struct Device {
    QMap<QString, QString> attr; // ATTR{...}
    QMap<QString, QString> env;  // ENV{...}
};

// A udev match value: shell patterns separated by "|".
bool matches(const QString &pattern, const QString &value)
{
    for (const QString &alternative : pattern.split(u'|'))
        if (fnmatch(alternative.toUtf8().constData(), value.toUtf8().constData(), 0) == 0)
            return true;
    return false;
}

// Whether some rule line of the file tags the device "uaccess". Only the
// match kinds the file uses are understood; any other kind fails the test.
bool grantsSeatAccess(const QString &rules, const Device &device)
{
    static const QRegularExpression term(QStringLiteral("(ATTR|ENV)\\{(\\w+)\\}(==|!=)\"([^\"]*)\""));
    for (const QString &raw : rules.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || !line.contains(QLatin1String("TAG+=\"uaccess\"")))
            continue;
        bool all = true;
        int terms = 0;
        for (auto it = term.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            ++terms;
            const auto &values = m.captured(1) == u"ATTR" ? device.attr : device.env;
            const bool hit = values.contains(m.captured(2)) && matches(m.captured(4), values.value(m.captured(2)));
            all = all && (m.captured(3) == u"==" ? hit : !hit);
        }
        EXPECT_GT(terms, 0) << line.toStdString();
        if (all && terms > 0)
            return true;
    }
    return false;
}

Device usb(const char *vendor, const char *product, const char *name, const char *interfaces)
{
    Device d;
    d.attr[QStringLiteral("idVendor")] = QLatin1String(vendor);
    d.attr[QStringLiteral("idProduct")] = QLatin1String(product);
    d.attr[QStringLiteral("product")] = QString::fromUtf8(name);
    d.env[QStringLiteral("ID_USB_INTERFACES")] = QLatin1String(interfaces);
    return d;
}

} // namespace

TEST(UdevRules, SeatAccessOnlyForTheLabelPrinters)
{
    QFile file(QStringLiteral(TABRINO_SOURCE_DIR "/resources/udev/60-tabrino-printers.rules"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString rules = QString::fromUtf8(file.readAll());
    const struct {
        Device device;
        bool access;
    } cases[] = {
        {usb("2e3c", "5750", "Label Printer", ":070102:"), true},
        {usb("2e3c", "1234", "Label Printer ", ":ff0000:"), true},  // the firmware loader
        {usb("0483", "5740", "J917BT", ":020201:0a0000:"), true},
        {usb("0483", "5740", "W817BT", ":020201:0a0000:"), true},
        {usb("0483", "5740", "J27", ":020201:0a0000:"), true},
        // Only the names themselves: a device whose name merely contains one is not a printer.
        {usb("0483", "5740", "W817BT Label Printer", ":020201:0a0000:"), false},
        {usb("0483", "5740", "Gadget J27-Serial", ":020201:0a0000:"), false},
        {usb("0483", "5740", "j27", ":020201:0a0000:"), false},
        {usb("0483", "5740", "STM32 Virtual ComPort", ":020201:0a0000:"), false},
        {usb("0483", "5740", "", ":020201:0a0000:"), false},
        {usb("0483", "374b", "STM32 STLink", ":ff0000:"), false},
        {usb("2d84", "0001", "Some Printer", ":070102:"), true},
        {usb("2d84", "0002", "Some Keyboard", ":030101:"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(grantsSeatAccess(rules, c.device), c.access)
            << c.device.attr.value(QStringLiteral("idVendor")).toStdString() << ":"
            << c.device.attr.value(QStringLiteral("idProduct")).toStdString() << " "
            << c.device.attr.value(QStringLiteral("product")).toStdString();
}
