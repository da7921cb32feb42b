#pragma once

#include "label/WdBaseLabel.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DzExcel;
class DzPDF;
class SerialQueue;
namespace Records {
class DzAddress;
}
using DzAddress = Records::DzAddress;

// The label's file layer: where its companion files live, its document
// version, how it was opened, its embedded data sources, and saving.
//
// Saving never leaves a half-written file: the whole file is built in a
// temporary file next to the target and replaces it only when complete. On
// any failure the previous file stays as it was and the completion is told.
class WdFileLabel : public WdBaseLabel {
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName)
    Q_PROPERTY(QString fileDire READ fileDire WRITE setFileDire)
    Q_PROPERTY(QString version READ version WRITE setVersion)
    Q_PROPERTY(std::optional<QString> systemDire READ systemDire WRITE setSystemDire)
    Q_PROPERTY(bool isTemplate READ isTemplate WRITE setIsTemplate)
    Q_PROPERTY(std::shared_ptr<DzExcel> excel READ excel WRITE setExcel)
    Q_PROPERTY(std::shared_ptr<DzPDF> pdf READ pdf WRITE setPdf)
    Q_PROPERTY(std::shared_ptr<DzAddress> address READ address WRITE setAddress)
    Q_PROPERTY(bool isKvlContainAddress READ isKvlContainAddress WRITE setIsKvlContainAddress)
public:
    // Told once whether the file was written; on failure also why.
    using SaveCallBack = std::function<void(bool success, const QString &error)>;
    // Produces the document text of a label (the label-file writer).
    using DocumentWriter = std::function<std::optional<QString>(const WdFileLabel &)>;

    explicit WdFileLabel(QObject *parent = nullptr);
    ~WdFileLabel() override;

    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &v);
    const QString &fileDire() const { return m_fileDire; }
    void setFileDire(const QString &v);
    const QString &version() const { return m_version; }
    void setVersion(const QString &v);
    const std::optional<QString> &systemDire() const { return m_systemDire; }
    void setSystemDire(const std::optional<QString> &v);
    bool isTemplate() const { return m_isTemplate; }
    void setIsTemplate(bool v);
    const std::shared_ptr<DzExcel> &excel() const { return m_excel; }
    void setExcel(const std::shared_ptr<DzExcel> &v);
    const std::shared_ptr<DzPDF> &pdf() const { return m_pdf; }
    void setPdf(const std::shared_ptr<DzPDF> &v);
    const std::shared_ptr<DzAddress> &address() const { return m_address; }
    void setAddress(const std::shared_ptr<DzAddress> &v);
    bool isKvlContainAddress() const { return m_isKvlContainAddress; }
    void setIsKvlContainAddress(bool v);

    // Writes the label file (main thread). Without PDF pages the text is
    // written at once and the completion runs before this returns, unless
    // writeTextElsewhere() takes it; with PDF pages the page list is added
    // piece by piece on a serial queue and the completion runs later on the
    // main thread.
    virtual void saveInfoToPath(const QString &path, SaveCallBack endCallBack);
    // Rebuilds the file at `path`: its current text, then the PDF list text
    // with the page pictures put in piece by piece, replacing the file only
    // when complete.
    void savePdfByPdfInfo(const QString &pdfInfo, const QString &path, SaveCallBack callBack);
    // Hands the PDF list text to the block on the main thread; the top
    // layer builds it.
    virtual void getPdfListInfo(std::function<void(const QString &)> block);

    // A label without PDF pages may write its text itself, off the window's
    // thread: true when it took the write; `endCallBack` may then come later
    // on the main thread.
    virtual bool writeTextElsewhere(const QString &path, const SaveCallBack &endCallBack);
    // Told 0..100 on the main thread while a save written elsewhere runs.
    using SaveProgress = std::function<void(int percent)>;
    const SaveProgress &saveProgress() const { return m_saveProgress; }
    void setSaveProgress(SaveProgress progress) { m_saveProgress = std::move(progress); }
    // Whether the save must add a PDF page list (the label holds PDF pages).
    virtual bool hasPdfPages() const { return m_pdf != nullptr; }
    // The whole document text, or nullopt when it cannot be built.
    virtual std::optional<QString> documentText() const;
    // The document text as it is now, made later on any thread: what it
    // needs of the label is taken when this is called.
    using TextMaker = std::function<std::optional<QString>()>;
    virtual TextMaker documentTextMaker() const;
    // The writer documentText() uses until the top layer provides its own.
    static void setDocumentWriter(DocumentWriter writer);
    static bool hasDocumentWriter();

protected:
    // Turns one piece of the PDF list into its final text (page pictures
    // inlined). Runs on the save queue, so it must not touch the label.
    virtual std::function<QString(const QString &)> pdfPieceFilter() const;

private:
    void writeWithPdfList(const TextMaker &head, const QString &pdfInfo, const QString &path, SaveCallBack callBack);

    QString m_fileName;
    QString m_fileDire;
    QString m_version;
    std::optional<QString> m_systemDire;
    bool m_isTemplate = false;
    std::shared_ptr<DzExcel> m_excel;
    std::shared_ptr<DzPDF> m_pdf;
    std::shared_ptr<DzAddress> m_address;
    bool m_isKvlContainAddress = false;
    // Queues of saves under way; released on the main thread when each is done.
    std::vector<std::shared_ptr<SerialQueue>> m_saveQueues;
    SaveProgress m_saveProgress;
};
