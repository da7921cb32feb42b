#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// One entry of the recent data files: the private copy that is loaded, the
// name the user knows it by, and when it was imported and last used.
struct ExcelModel {
    QString excelPath;  // the copy under "Data"
    QString excelName;  // the chosen file's name, as listed
    QString excelTime;  // import time, "yyyy/MM/dd hh:mm" (12-hour clock)
    bool isSeleected = false;
    qint64 saveTime = 0; // seconds since 1970 of the last use
    QString openUrl;     // the file the user chose

    QVariantMap toMap() const;
    static ExcelModel fromMap(const QVariantMap &map);
    bool operator==(const ExcelModel &) const = default;
};

// The archived list "ExcelDataArrray" and the folder of copies.
namespace ExcelModelList {

inline const QString kArchiveName = QStringLiteral("ExcelDataArrray");

// The stored list; a missing or broken archive reads as an empty list.
QList<ExcelModel> read();
bool write(const QList<ExcelModel> &list);
// Newest use first; entries used at the same second keep their order.
void sortedArray(QList<ExcelModel> &list);
// "yyyy/MM/dd hh:mm" with the hour on the 12-hour clock and no marker.
QString timeText(qint64 secondsSinceEpoch);

// Copying a chosen file into "<documents>/Data".
enum class Copy { Copied, TooLarge, Unreadable, NotWritten };
// The size is checked before any byte is read. Each copy is named after the
// file plus a short digest of its path and bytes, so two files of one name
// never share a copy and a changed file gets a new one. On success `entry`
// describes the copy (not chosen, used `now`).
Copy copyIntoData(const QString &chosenPath, qint64 now, ExcelModel *entry);
QString dataFolder();

} // namespace ExcelModelList
