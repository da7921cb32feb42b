#pragma once

#include <QPointF>
#include <QString>

#include <limits>

// One record of a pdfsync file: where a source line lands on a page. Its
// point is in page space (points, bottom-up).
class SKPDFSyncRecord {
public:
    static constexpr qint64 kNotFound = std::numeric_limits<qint64>::max();

    explicit SKPDFSyncRecord(qint64 recordIndex) : m_recordIndex(recordIndex) {}

    qint64 recordIndex() const { return m_recordIndex; }
    // kNotFound until a "p" entry places the record; -1 for one placed
    // before the first page.
    qint64 pageIndex() const { return m_pageIndex; }
    void setPageIndex(qint64 index) { m_pageIndex = index; }
    QPointF point() const { return m_point; }
    void setPoint(QPointF point) { m_point = point; }
    double x() const { return m_point.x(); }
    double y() const { return m_point.y(); }
    const QString &file() const { return m_file; }
    void setFile(const QString &file) { m_file = file; }
    qint64 line() const { return m_line; }
    void setLine(qint64 line) { m_line = line; }

private:
    qint64 m_recordIndex;
    qint64 m_pageIndex = kNotFound;
    QPointF m_point;
    QString m_file;
    qint64 m_line = -1;
};
