#include "label/WdBaseLabel.h"

#include "context/MenuHelper.h"

WdBaseLabel::WdBaseLabel(QObject *parent)
    : WdObject(parent)
{
}

WdBaseLabel::~WdBaseLabel() = default;

int WdBaseLabel::DPI() const
{
    return m_isPrinting ? 300 : lastPrinterDPI();
}

// The value is worked out on every read; a stored one would never be seen.
void WdBaseLabel::setDPI(int v)
{
    setAndNotify(m_DPI, v, QStringLiteral("DPI"));
}

void WdBaseLabel::setIsPrinting(bool v)
{
    setAndNotify(m_isPrinting, v, QStringLiteral("isPrinting"));
}

void WdBaseLabel::setPreview(bool v)
{
    setAndNotify(m_preview, v, QStringLiteral("preview"));
}

int WdBaseLabel::lastPrinterDPI()
{
    return MenuHelper::shared().getDpi();
}

void WdBaseLabel::reloadDraw(std::function<void()>) {}

void WdBaseLabel::setLabelView(QObject *) {}
