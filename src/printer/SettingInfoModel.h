#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The fifteen settings of a desktop printer, in the order the printer
// reports them ("SSSRT …") and takes them back ("SSSCW …"). The values are
// the printer's own decimal texts; they are kept as text and never computed
// with.
class SettingInfoModel {
public:
    static constexpr int kFieldCount = 15;
    // The settings a printer starts with, as the report it would send.
    static constexpr const char *kBuiltInReport = "SSSRT 0,4,11,0,0,0,1,0,0,0,0,784,1184,40,0,";

    // All fields empty.
    SettingInfoModel() = default;
    // The built-in settings (the fields of kBuiltInReport).
    static SettingInfoModel builtInDefaults();
    // Fills the fields from a settings report: the text after "SSSRT " up to
    // its last character (the trailing ","), split at ","; missing values
    // stay empty, values beyond the fifteenth are ignored.
    static SettingInfoModel fromSettingsReport(const QString &report);

    const QString &field(int index) const;
    void setField(int index, const QString &value);

    // The value to send back for a field: the printer's text when it is a
    // plain decimal number (1 to 5 digits), otherwise the built-in value, so
    // a report can never smuggle separators or line ends into a command.
    QString commandValue(int index) const;
    static bool isPlainDecimal(const QString &value);

    const QString &paperType() const { return m_fields[0]; }
    void setPaperType(const QString &v) { m_fields[0] = v; }
    const QString &printSpeed() const { return m_fields[1]; }
    void setPrintSpeed(const QString &v) { m_fields[1] = v; }
    const QString &darkness() const { return m_fields[2]; }
    void setDarkness(const QString &v) { m_fields[2] = v; }
    const QString &cmdCollection() const { return m_fields[3]; }
    void setCmdCollection(const QString &v) { m_fields[3] = v; }
    const QString &codepage() const { return m_fields[4]; }
    void setCodepage(const QString &v) { m_fields[4] = v; }
    const QString &errorRetry() const { return m_fields[5]; }
    void setErrorRetry(const QString &v) { m_fields[5] = v; }
    const QString &powerOnLocation() const { return m_fields[6]; }
    void setPowerOnLocation(const QString &v) { m_fields[6] = v; }
    const QString &verticalOrigin() const { return m_fields[7]; }
    void setVerticalOrigin(const QString &v) { m_fields[7] = v; }
    const QString &horizenOrigin() const { return m_fields[8]; }
    void setHorizenOrigin(const QString &v) { m_fields[8] = v; }
    const QString &printStopLocation() const { return m_fields[9]; }
    void setPrintStopLocation(const QString &v) { m_fields[9] = v; }
    const QString &preventGluePaper() const { return m_fields[10]; }
    void setPreventGluePaper(const QString &v) { m_fields[10] = v; }
    const QString &labelWidth() const { return m_fields[11]; }
    void setLabelWidth(const QString &v) { m_fields[11] = v; }
    const QString &labelHeight() const { return m_fields[12]; }
    void setLabelHeight(const QString &v) { m_fields[12] = v; }
    const QString &gapBlackHeight() const { return m_fields[13]; }
    void setGapBlackHeight(const QString &v) { m_fields[13] = v; }
    const QString &blackOffset() const { return m_fields[14]; }
    void setBlackOffset(const QString &v) { m_fields[14] = v; }

    bool operator==(const SettingInfoModel &) const = default;

private:
    std::array<QString, kFieldCount> m_fields;
};
