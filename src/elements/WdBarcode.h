#pragma once

#include "document/WdFontObject.h"

#include <memory>

class DzXMLElement;
namespace Records {
class Barcode;
}

// The one-dimensional barcode element: content encoded as bars in the
// symbology `encodeMode` (0 Code 39, 1 Code 128, 2 ITF, 3 Codabar, 4 EAN-13,
// 5 EAN-8, 6 UPC-A, 7 UPC-E, other values Code 128), with a human-readable
// line above the bars (textFlag 1), below them (other values) or hidden.
//
// Observed keys: "encodeMode", "textFlag", "hidenText" (and the bases'). The
// recorded size follows "rect"; the minimum code size is computed at set-up.
class WdBarcode : public WdFontObject {
    Q_OBJECT
    Q_PROPERTY(double initializeHeight READ initializeHeight WRITE setInitializeHeight)
    Q_PROPERTY(double initializeWidth READ initializeWidth WRITE setInitializeWidth)
    Q_PROPERTY(double minCodeHeight READ minCodeHeight WRITE setMinCodeHeight)
    Q_PROPERTY(double minCodeWidth READ minCodeWidth WRITE setMinCodeWidth)
    Q_PROPERTY(bool hidenText READ hidenText WRITE setHidenText)
    Q_PROPERTY(qint64 textFlag READ textFlag WRITE setTextFlag)
    Q_PROPERTY(qint64 encodeMode READ encodeMode WRITE setEncodeMode)
public:
    // Selects the plain base defaults instead of a new barcode's (readers).
    struct BaseInit {};

    // A new barcode: Code 39 "12345678", 10-point default font, centred
    // vertically, text position and alignment from the preferences.
    explicit WdBarcode(QObject *parent = nullptr);
    explicit WdBarcode(BaseInit, QObject *parent = nullptr);
    ~WdBarcode() override;

    double initializeHeight() const { return m_initializeHeight; }
    void setInitializeHeight(double v);
    double initializeWidth() const { return m_initializeWidth; }
    void setInitializeWidth(double v);
    double minCodeHeight() const { return m_minCodeHeight; }
    void setMinCodeHeight(double v);
    double minCodeWidth() const { return m_minCodeWidth; }
    void setMinCodeWidth(double v);
    bool hidenText() const { return m_hidenText; }
    void setHidenText(bool v);
    qint64 textFlag() const { return m_textFlag; }
    void setTextFlag(qint64 v);
    qint64 encodeMode() const { return m_encodeMode; }
    void setEncodeMode(qint64 v);

    // The text to encode and show: the content, or the symbology's sample
    // when the content is empty or absent.
    QString drawContent() const override;
    // Why the drawn content makes no symbol: empty when it does. A content
    // the symbology rejects is drawn as the sample (cleaned form empty) or
    // not at all (no symbol), never as a different code.
    QString contentError() const;
    // minCodeHeight and minCodeWidth from the cleaned content's module count.
    void changeMinWidthAndHeight();
    // Hook run when the encoded text or its font changes; nothing to do.
    void autoCodeWidth() {}

    double minWidth() const override { return 2.0; }
    double minHeight() const override { return 2.0; }
    // 40 x 12 mm at the printable origin, or a square on small labels.
    void resetRect() override;

    // A copy 1 mm right and down (where it stays printable), without groupID.
    std::shared_ptr<WdBarcode> copy() const;

    // The "Barcode" record of the element.
    std::shared_ptr<Records::Record> info() const override;
    // Reads a "Barcode" element of a label file into a new element.
    static std::shared_ptr<WdBarcode> initWithElement(const DzXMLElement &element, bool isWindowsLabel,
                                                      const QString &version);
    static std::shared_ptr<WdBarcode> initWithElement(const DzXMLElement &element);

    void initClassTypeAndAddObserver() override;
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override;

private:
    void readElement(const DzXMLElement &element);

    double m_initializeHeight = 0;
    double m_initializeWidth = 0;
    double m_minCodeHeight = 0;
    double m_minCodeWidth = 0;
    bool m_hidenText = false;
    qint64 m_textFlag = 0;
    qint64 m_encodeMode = 0;

    // Reader state; nothing depends on it.
    bool m_isWindowsLabel = false;
    QString m_version;
};

using WdBarcodePtr = std::shared_ptr<WdBarcode>;
