#pragma once

#include "util/TextRange.h"

#include <QLocale>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

// One row of a drop-down list or menu (font names and sizes, code options,
// data columns, date formats, groups, ...), and the record of a data-column
// tag inside rich text. Rows are shared objects; copy() is the partial copy
// the lists make (title and selection only).
class SizeModel {
public:
    // For rows of a date or time format menu: how the title was formatted.
    struct DateFormatter {
        QString pattern; // date pattern (UTS #35 letters)
        QLocale locale;
    };

    SizeModel() = default;
    SizeModel(const SizeModel &) = delete;
    SizeModel &operator=(const SizeModel &) = delete;

    // A menu row with this title, point size and selection; everything else default.
    static std::shared_ptr<SizeModel> row(const QString &title, double points = 0, bool selected = false);
    // A new record with this title and selection; everything else default.
    std::shared_ptr<SizeModel> copy() const;

    const QString &titleStr() const { return m_titleStr; }
    void setTitleStr(const QString &v) { m_titleStr = v; }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool v) { m_isSelected = v; }
    qint32 index() const { return m_index; }
    void setIndex(qint32 v) { m_index = v; }
    qint64 groupId() const { return m_groupId; }
    void setGroupId(qint64 v) { m_groupId = v; }
    const std::optional<DateFormatter> &dateFormatter() const { return m_dateFormatter; }
    void setDateFormatter(std::optional<DateFormatter> v) { m_dateFormatter = std::move(v); }
    bool isShortTime() const { return m_isShortTime; }
    void setIsShortTime(bool v) { m_isShortTime = v; }
    const TextRange &range() const { return m_range; }
    void setRange(const TextRange &v) { m_range = v; }
    // The tag's one-character styled text with its picture; its type belongs
    // to the rich-text layer, so it is kept opaque here.
    const QVariant &imageAttributedString() const { return m_imageAttributedString; }
    void setImageAttributedString(const QVariant &v) { m_imageAttributedString = v; }
    bool IsBlod() const { return m_IsBlod; }
    void setIsBlod(bool v) { m_IsBlod = v; }
    bool IsUnderLine() const { return m_IsUnderLine; }
    void setIsUnderLine(bool v) { m_IsUnderLine = v; }
    bool Isitalics() const { return m_Isitalics; }
    void setIsitalics(bool v) { m_Isitalics = v; }
    double pointSize() const { return m_pointSize; }
    void setPointSize(double v) { m_pointSize = v; }
    const QString &fontName() const { return m_fontName; }
    void setFontName(const QString &v) { m_fontName = v; }

private:
    QString m_titleStr;
    bool m_isSelected = false;
    qint32 m_index = 0;
    qint64 m_groupId = 0;
    std::optional<DateFormatter> m_dateFormatter;
    bool m_isShortTime = false;
    TextRange m_range;
    QVariant m_imageAttributedString;
    bool m_IsBlod = false;
    bool m_IsUnderLine = false;
    bool m_Isitalics = false;
    double m_pointSize = 0;
    QString m_fontName;
};
