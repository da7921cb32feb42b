/*
 * Converts recent-file entries to and from the variant maps the archiver stores, and keeps the
 * list archived under kArchiveName. read() builds entries through fromMap and drops any without a
 * copy path, and write() stores them through toMap. sortedArray orders the list by last use.
 * copyIntoData writes the chosen file's bytes into the Data folder and builds a new entry whose
 * saveTime and excelTime both come from the same `now`.
 */
#include "datasource/ExcelModel.h"

#include "datasource/TBWExcelTool.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "util/CBArchiver.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {
const QString kPath = QStringLiteral("excelPath");
const QString kName = QStringLiteral("excelName");
const QString kTime = QStringLiteral("excelTime");
const QString kSelected = QStringLiteral("isSeleected");
const QString kSaveTime = QStringLiteral("saveTime");
const QString kOpenUrl = QStringLiteral("openUrl");
} // namespace

// isSeleected and saveTime are always stored, even when they are false or 0.
QVariantMap ExcelModel::toMap() const
{
    QVariantMap m;
    // Texts only when present, as absent ones read back absent.
    const auto put = [&m](const QString &key, const QString &v) {
        if (!v.isEmpty())
            m.insert(key, v);
    };
    put(kPath, excelPath);
    put(kName, excelName);
    put(kTime, excelTime);
    put(kOpenUrl, openUrl);
    m.insert(kSelected, isSeleected);
    m.insert(kSaveTime, saveTime);
    return m;
}

ExcelModel ExcelModel::fromMap(const QVariantMap &map)
{
    ExcelModel e;
    // Only a stored string counts. A number or any other type under a text key reads as empty and
    // is not converted.
    const auto text = [&map](const QString &key) {
        const QVariant v = map.value(key);
        return v.typeId() == QMetaType::QString ? v.toString() : QString();
    };
    e.excelPath = text(kPath);
    e.excelName = text(kName);
    e.excelTime = text(kTime);
    e.openUrl = text(kOpenUrl);
    // A missing key reads as false or 0.
    e.isSeleected = map.value(kSelected).toBool();
    e.saveTime = map.value(kSaveTime).toLongLong();
    return e;
}

namespace ExcelModelList {

QList<ExcelModel> read()
{
    QList<ExcelModel> list;
    const QVariant stored = CBArchiver::shared().readFromFileName(kArchiveName);
    // Nothing stored, or a value that is not a list, gives the empty list.
    if (stored.typeId() != QMetaType::QVariantList)
        return list;
    for (const QVariant &item : stored.toList()) {
        // An item that is not a map is skipped, and the rest of the list is still read.
        if (item.typeId() != QMetaType::QVariantMap)
            continue;
        ExcelModel e = ExcelModel::fromMap(item.toMap());
        // An entry without a copy to load is of no use in the list.
        if (!e.excelPath.isEmpty())
            list.append(std::move(e));
    }
    return list;
}

bool write(const QList<ExcelModel> &list)
{
    QVariantList stored;
    stored.reserve(list.size());
    for (const ExcelModel &e : list)
        stored.append(e.toMap());
    return CBArchiver::shared().writeObj(stored, kArchiveName);
}

void sortedArray(QList<ExcelModel> &list)
{
    // Greater-than puts the largest saveTime first. The stable sort keeps entries with equal times
    // in their stored order.
    std::stable_sort(list.begin(), list.end(),
                     [](const ExcelModel &a, const ExcelModel &b) { return a.saveTime > b.saveTime; });
}

QString timeText(qint64 secondsSinceEpoch)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch);
    // Hour 0 and hour 12 both show as 12, and hour 13 shows as 1. At 13:05 the text ends in "
    // 01:05", with no AM or PM marker to tell it from 01:05.
    const int hour = t.time().hour() % 12 == 0 ? 12 : t.time().hour() % 12;
    return t.toString(QStringLiteral("yyyy/MM/dd ")) + QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'))
        + t.toString(QStringLiteral(":mm"));
}

QString dataFolder()
{
    return QDir(Paths::documentsFolder()).filePath(QStringLiteral("Data"));
}

Copy copyIntoData(const QString &chosenPath, qint64 now, ExcelModel *entry)
{
    const QFileInfo info(chosenPath);
    // A missing file has size 0, so it passes this check and then fails to open as Unreadable.
    if (info.size() > TBWExcelTool::kMaxFileBytes)
        return Copy::TooLarge;
    QFile file(chosenPath);
    if (!file.open(QIODevice::ReadOnly))
        return Copy::Unreadable;
    // The file may have grown since its size was read: read no further than
    // one byte past the limit.
    const QByteArray bytes = file.read(TBWExcelTool::kMaxFileBytes + 1);
    if (bytes.size() > TBWExcelTool::kMaxFileBytes)
        return Copy::TooLarge;
    if (file.error() != QFileDevice::NoError)
        return Copy::Unreadable;

    // The digest covers the absolute path, a zero byte, and then the contents. The zero byte keeps
    // the end of the path from running into the first file bytes.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(info.absoluteFilePath().toUtf8());
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(bytes);
    // Only the first 10 hex characters, which are 40 bits, go into the name.
    const QString digest = QString::fromLatin1(hash.result().toHex().left(10));
    // For example, "Report.v2.XLSX" becomes "Report.v2-<digest>.xlsx": inner dots are kept and
    // only the suffix is lowercased. The same path with the same bytes gives the same name, so the
    // write replaces the earlier copy.
    const QString copyName = info.completeBaseName() + QLatin1Char('-') + digest + QLatin1Char('.')
        + info.suffix().toLower();
    const QString copyPath = QDir(dataFolder()).filePath(copyName);
    if (!AtomicFile::write(copyPath, bytes))
        return Copy::NotWritten;

    // isSeleected stays false on a new entry.
    ExcelModel e;
    e.excelName = info.fileName();
    e.excelPath = copyPath;
    e.saveTime = now;
    e.excelTime = timeText(now);
    e.openUrl = info.absoluteFilePath();
    *entry = std::move(e);
    return Copy::Copied;
}

} // namespace ExcelModelList
