#pragma once

#include "document/WdObject.h"

#include <functional>

// First label layer: drawing resolution and the printing and preview flags.
// Labels own their undo history, so undo steps hold them weakly.
class WdBaseLabel : public WdObject {
    Q_OBJECT
    Q_PROPERTY(int DPI READ DPI WRITE setDPI)
    Q_PROPERTY(bool isPrinting READ isPrinting WRITE setIsPrinting)
    Q_PROPERTY(bool preview READ preview WRITE setPreview)
public:
    explicit WdBaseLabel(QObject *parent = nullptr);
    ~WdBaseLabel() override;

    // The resolution the label is drawn at: 300 while printing, else the
    // screen's; worked out on every read.
    int DPI() const;
    void setDPI(int v);
    bool isPrinting() const { return m_isPrinting; }
    void setIsPrinting(bool v);
    bool preview() const { return m_preview; }
    void setPreview(bool v);

    static int lastPrinterDPI();

    // Redraw request and view hook; the drawing layer gives them their effect.
    virtual void reloadDraw(std::function<void()> completion);
    virtual void setLabelView(QObject *view);

    bool isKeptAliveByUndo() const override { return false; }

private:
    int m_DPI = 0;
    bool m_isPrinting = false;
    bool m_preview = false;
};
