#pragma once

#include <QImage>
#include <QSizeF>
#include <QWidget>
#include <memory>

class PdfDoc;

// The PDF view of a window that shows one PDF: the current page of a
// document, fitted into the view on white paper. Pages are drawn off the
// window's thread, through the program's one page drawing; the view shows
// plain paper until its picture is there.
class PdfPageView : public QWidget {
    Q_OBJECT
public:
    explicit PdfPageView(QWidget *parent = nullptr);
    ~PdfPageView() override;

    // Shows the document's first page (none for no document).
    void setDocument(std::shared_ptr<PdfDoc> document);
    const std::shared_ptr<PdfDoc> &document() const { return m_document; }
    // The page shown; -1 without a document.
    int currentPage() const { return m_page; }
    // Ignored outside the document's pages.
    void goToPage(int index);
    // The room the page takes in the view: its displayed box, one point a
    // pixel; empty outside the document's pages.
    QSizeF rowSizeForPage(int index) const;
    // The picture of the current page as last drawn (null until then).
    const QImage &picture() const { return m_picture; }

signals:
    // The picture of the current page arrived.
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRectF pageFrame() const;
    void requestPicture();

    std::shared_ptr<PdfDoc> m_document;
    int m_page = -1;
    QImage m_picture;
    quint64 m_generation = 0;
};
