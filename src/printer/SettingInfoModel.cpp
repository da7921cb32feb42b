/*
 * Parses printer settings reports into fifteen text fields and picks the values that may be sent
 * back, falling back to the fields of the built-in report.
 */
#include "printer/SettingInfoModel.h"

SettingInfoModel SettingInfoModel::fromSettingsReport(const QString &report)
{
    SettingInfoModel model;
    // "SSSRT " is six characters; the last character is the closing ",".
    if (report.size() < 7)
        return model;
    // The first six characters are dropped without being checked; a report shorter than 7
    // characters leaves every field empty.
    const QStringList pieces = report.mid(6, report.size() - 7).split(QLatin1Char(','));
    for (int i = 0; i < kFieldCount && i < pieces.size(); ++i)
        model.m_fields[i] = pieces[i];
    return model;
}

SettingInfoModel SettingInfoModel::builtInDefaults()
{
    // Parsed once on first use, then copied out on each call.
    static const SettingInfoModel defaults = fromSettingsReport(QString::fromLatin1(kBuiltInReport));
    return defaults;
}

const QString &SettingInfoModel::field(int index) const
{
    static const QString none;
    return index >= 0 && index < kFieldCount ? m_fields[index] : none;
}

void SettingInfoModel::setField(int index, const QString &value)
{
    if (index >= 0 && index < kFieldCount)
        m_fields[index] = value;
}

bool SettingInfoModel::isPlainDecimal(const QString &value)
{
    // "784" passes; "", "-1" and "123456" do not.
    if (value.isEmpty() || value.size() > 5)
        return false;
    for (QChar c : value)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString SettingInfoModel::commandValue(int index) const
{
    const QString &v = field(index);
    // Example: field 11 holding "abc" sends the built-in "784".
    return isPlainDecimal(v) ? v : builtInDefaults().field(index);
}
