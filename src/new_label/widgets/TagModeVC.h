#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class ImageButton;
class RadioKeys;
class QLabel;
class SLBaseView;
class TouchTextFiled;

// Step 1 of the new-label wizard: the paper mode (gap, black mark,
// continuous, rows and columns on a sheet, preset sizes and templates) and,
// for the modes that have one, the label shape. It tells its host every
// choice through two callbacks and creates nothing itself.
class TagModeVC : public QWidget {
    Q_OBJECT
public:
    explicit TagModeVC(QWidget *parent = nullptr);

    // The page size for the interface language: at least the wizard's width.
    static QSize pageSize();
    // The narrowest page that shows every text of the language whole.
    static int requiredWidth();

    qint64 chooseLabelType() const { return m_chooseLabelType; }
    qint64 defaultMakeToBoundsType() const { return m_shape; }
    // Plain store; reloadSelectedImageV() shows it.
    void setDefaultMakeToBoundsType(qint64 v) { m_shape = v; }
    void setLabelModeTypeSelectedCallBack(std::function<void(int mode)> b) { m_modeCallBack = std::move(b); }
    void setLabelStyleSelectedCallBack(std::function<void(int shape, qint64 mode)> b) { m_styleCallBack = std::move(b); }
    void reloadSelectedImageV();
    // Selects the rectangle as a click on its radio would.
    void viewWillAppear();
    bool isShapePanelShown() const;

    // The two actions, by the tag of the clicked control.
    void clickAction(int tag);
    void ratangleStyleAction(int tag);

    SLBaseView *labelTagView() const { return m_labelTagView; }

private:
    void setUpLabelTagModeView();
    void setUpSelectedTagTypeDefault(QWidget *container);
    void reloadWith557View();
    void showShapePanel(bool show);

    qint64 m_chooseLabelType = 0;
    qint64 m_lastChooseLabelType = 0;
    qint64 m_shape = 0;
    std::function<void(int)> m_modeCallBack;
    std::function<void(int, qint64)> m_styleCallBack;
    SLBaseView *m_labelTagView = nullptr;
    SLBaseView *m_rightDefaultContentView = nullptr;
    SLBaseView *m_tempContentView = nullptr;
    QList<ImageButton *> m_modeRadios;   // by mode code
    QList<TouchTextFiled *> m_modeTexts; // by mode code
    QList<ImageButton *> m_shapeRadios;  // by shape code
    RadioKeys *m_modeKeys = nullptr;     // each group one Tab stop, arrows choose
    RadioKeys *m_shapeKeys = nullptr;
    QLabel *m_title = nullptr;
};
