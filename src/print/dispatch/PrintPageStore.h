#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// The pages of the last rendering for a desktop printer whose raster is
// built here, kept as their packed BITMAP blocks by page file name: the
// print road wraps them into jobs as they are, instead of decoding page
// files again. Thread-safe.
namespace PrintPageStore {

struct Page {
    QSize dots; // the page as the printer gets it, after turning and mirroring
    // TextCommandJob::bitmapData of the page, packed the way the printer
    // took it when the page was drawn (mode "4" in blocks, else mode "3").
    bool inBlocks = true;
    QByteArray packed;
    // The BITMAP block packed either way: a printer that told another mode
    // after the pages were drawn gets them unpacked and packed again.
    // nullopt when the kept block does not unpack to the page.
    std::optional<QByteArray> bitmap(bool blocks) const;
};

// Forgets every page and document: rendering `generation` starts.
void reset(quint64 generation);
// Keeps page `name` of rendering `generation`; a page of an older rendering is dropped.
void put(quint64 generation, const QString &name, Page page);
// Forgets one page (its file was written anew from elsewhere).
void forget(const QString &name);
std::optional<Page> page(const QString &name);
// Whether every one of the names has a page.
bool hasAll(const QStringList &names);

// A print document of stored pages under a joined document's name, for the
// road that needs no PDF of them; forgotten when a PDF is joined under it.
void setDocument(const QString &pdfName, const QStringList &names);
void forgetDocument(const QString &pdfName);
QStringList document(const QString &pdfName);

} // namespace PrintPageStore
