#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class WdLabel;

// What the right bar asks of an element panel: the page's canvas, a refresh
// from a label's selection, and the requests the panel makes of the page.
// The add block receives the kind's default-settings object (SLText,
// SLBarcode, ...), which the page hands to the element factory.
class ElementPanel {
public:
    using AddBlock = std::function<void(QObject *settings)>;
    using BrowseBlock = std::function<void()>;
    using CaptureBlock = std::function<void(bool)>;

    virtual ~ElementPanel() = default;

    virtual QWidget *view() const = 0;
    virtual void setLabelEditor(QObject *editor) = 0;
    virtual void showArrayProperty(WdLabel *label) = 0;
    virtual void setAddCallBack(AddBlock) {}
    virtual void setBrowseCallBack(BrowseBlock) {}
    virtual void setCaptureCallBack(CaptureBlock) {}
};

// Wraps a panel widget that has setLabelEditor(QObject *),
// showArrayProperty(WdLabel *) and an add-block setter taking its own
// settings class by reference.
template <typename Panel, typename Settings>
class PanelAdapter : public ElementPanel {
public:
    using AddSetter = void (Panel::*)(std::function<void(Settings &)>);

    PanelAdapter(Panel *panel, AddSetter addSetter)
        : m_panel(panel)
        , m_addSetter(addSetter)
    {
    }
    QWidget *view() const override { return m_panel; }
    void setLabelEditor(QObject *editor) override
    {
        if (m_panel)
            m_panel->setLabelEditor(editor);
    }
    void showArrayProperty(WdLabel *label) override
    {
        if (m_panel)
            m_panel->showArrayProperty(label);
    }
    void setAddCallBack(AddBlock block) override
    {
        if (!m_panel || !m_addSetter)
            return;
        (m_panel.data()->*m_addSetter)([block](Settings &settings) {
            if (block)
                block(&settings);
        });
    }

private:
    QPointer<Panel> m_panel;
    AddSetter m_addSetter;
};

// Wraps a panel without Add whose pictures come from a file or the screen:
// it has setBrowseCallBack(std::function<void()>) and
// setCaptureCallBack(std::function<void(bool)>).
template <typename Panel>
class SourcePanelAdapter : public ElementPanel {
public:
    explicit SourcePanelAdapter(Panel *panel)
        : m_panel(panel)
    {
    }
    QWidget *view() const override { return m_panel; }
    void setLabelEditor(QObject *editor) override
    {
        if (m_panel)
            m_panel->setLabelEditor(editor);
    }
    void showArrayProperty(WdLabel *label) override
    {
        if (m_panel)
            m_panel->showArrayProperty(label);
    }
    void setBrowseCallBack(BrowseBlock block) override
    {
        if (m_panel)
            m_panel->setBrowseCallBack(std::move(block));
    }
    void setCaptureCallBack(CaptureBlock block) override
    {
        if (m_panel)
            m_panel->setCaptureCallBack(std::move(block));
    }

private:
    QPointer<Panel> m_panel;
};
