#pragma once

#include "datasource/ZContent.h"

#include <QByteArray>
#include <QList>
#include <QRecursiveMutex>
#include <QString>
#include <QVariantMap>

class TBWExcelTool;

// Receives the sheets of a read: one call per read, also when the file could
// not be read (then with no sheets; TBWExcelTool::errorText says why).
class TBWExcelParserDelegate {
public:
    virtual ~TBWExcelParserDelegate() = default;
    virtual void parser(TBWExcelTool &reader, QList<ZSheet> sheets) = 0;
};

// Picks the data-file reader by extension (csv and txt, xls, xlsx; any case)
// and hands the sheets to its delegate before returning. Other extensions
// are not read and make no call. Files above kMaxFileBytes are refused before
// anything is read.
class TBWExcelTool {
public:
    static constexpr qint64 kMaxFileBytes = 9999999;

    static TBWExcelTool &shareInstance();

    void setDelegate(TBWExcelParserDelegate *delegate) { m_delegate = delegate; }
    TBWExcelParserDelegate *delegate() const { return m_delegate; }

    // Held by a caller that sets the delegate and reads, so that reads from
    // different threads do not mix.
    QRecursiveMutex &readLock() { return m_lock; }

    void parserExcelWithPath(const QString &path);
    // The same for file bytes already in memory; the path gives the extension.
    void parserExcelWithData(const QByteArray &bytes, const QString &path);
    void parserExcel_CSV_WithPath(const QString &path);
    void parserExcel_XLS_WithPath(const QString &path);

    // One {"sheetName"[, "sheetId"]} per sheet of the last xls or xlsx read;
    // emptied by a csv or txt read.
    const QList<QVariantMap> &sheetArray() const { return m_sheetArray; }
    // Why the last read gave nothing, in plain words; cleared at the start of
    // every read, empty when it read.
    const QString &errorText() const { return m_errorText; }

    // Whether a reader takes files with this path's extension.
    static bool isReadable(const QString &path);
    // The reason given for a file of a kind no reader takes.
    static QString unreadableKindText();
    // Reads a whole data file, refusing it before reading when it is too large.
    static bool readFile(const QString &path, QByteArray *bytes, QString *error);
    // Ends a read of the path that failed before any reader ran (the file
    // could not be read): the same empty result and reason a reader gives.
    void parserFailedWithPath(const QString &path, const QString &reason);

private:
    enum class Kind { None, Text, Xls, Xlsx };
    static Kind kindOf(const QString &path);
    void finish(QList<ZSheet> sheets);
    void fail(Kind kind, const QString &reason);
    void readData(Kind kind, const QByteArray &bytes);

    TBWExcelParserDelegate *m_delegate = nullptr;
    QList<QVariantMap> m_sheetArray;
    QString m_errorText;
    QRecursiveMutex m_lock;
};
