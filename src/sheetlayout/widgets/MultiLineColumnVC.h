#pragma once

#include "new_label/widgets/NewsGuideVC.h"

#include <QList>
#include <memory>

class ImageButton;
class MultiLineActionTextView;
class QLabel;
class SLBaseView;
class WDMultiLineColumnInfo;
class WdPaperView;

// The sheet-layout page: paper size, columns and rows, four margins, the
// spacing between columns and between rows and the size of one label, with
// a live preview of the sheet. The working layout lives in the preview (mm);
// the fields only show it. Next hands a "Custom Label" of paper kind 2 with
// the layout to the host's create block. For a new label the layout is
// remembered as the start of the next one; in edit mode (the editor window)
// the page starts from the open label's layout and remembers nothing.
class MultiLineColumnVC : public NewsGuideSheetPage {
    Q_OBJECT
public:
    static constexpr double kWidth = 780;
    static constexpr double kHeight = 526.5;

    explicit MultiLineColumnVC(QWidget *parent = nullptr);
    // Makes the wizard use this page for sheet labels (once, at start-up).
    static void install();

    bool isChangeLabelWH() const { return m_isChangeLabelWH; }
    void setIsChangeLabelWH(bool v) { m_isChangeLabelWH = v; }

    void setType(qint64 shape) override;
    bool canNext() const override;
    void resetAllUI() override;
    void viewDidAppear() override;
    void nextStepWithBlock(const CreateLabelCallBack &block) override;

    void setUpDefaultData();
    // The full fit check.
    void reloadStatus();
    // Sizes and refreshes the preview for a paper of w × h mm.
    void reloadLabelViewWithW(double w, double h);
    void focusingOnInputView(MultiLineActionTextView *view);
    // The manual-template-size box was clicked.
    void checkState();
    // Whether the layout does not fit the paper (the error panel shows).
    bool isWrong() const;

    static double toMMFromNum(double v);
    static double toInchFromNum(double v);

    MultiLineActionTextView *widthView() const { return m_widthView; }
    MultiLineActionTextView *heightView() const { return m_heightView; }
    MultiLineActionTextView *columView() const { return m_columView; }
    MultiLineActionTextView *rowView() const { return m_rowView; }
    MultiLineActionTextView *topMarginView() const { return m_topMarginView; }
    MultiLineActionTextView *bottomMarginView() const { return m_bottomMarginView; }
    MultiLineActionTextView *leftMarginView() const { return m_leftMarginView; }
    MultiLineActionTextView *rightMarginView() const { return m_rightMarginView; }
    MultiLineActionTextView *verMarginView() const { return m_verMarginView; }
    MultiLineActionTextView *horMarginView() const { return m_horMarginView; }
    MultiLineActionTextView *tempWidthView() const { return m_tempWidthView; }
    MultiLineActionTextView *tempHeightView() const { return m_tempHeightView; }
    const QList<MultiLineActionTextView *> &inputArray() const { return m_inputArray; }
    WdPaperView *paperView() const { return m_paperView; }
    QWidget *paperWrongView() const { return m_paperWrongView; }
    QLabel *paperInfoLabel() const { return m_paperInfoLabel; }
    QLabel *tempInfoLabel() const { return m_tempInfoLabel; }
    ImageButton *checkboxTwo() const { return m_checkboxTwo; }
    double paperWidth() const { return m_paperWidth; }
    double paperHeight() const { return m_paperHeight; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setUpView();
    MultiLineActionTextView *addField(const QString &titleKey, double x, double y, bool count);
    QLabel *addSection(const QString &titleKey, double y, double separatorLength, SLBaseView **separator = nullptr);
    void installHandlers();
    void typedValue(MultiLineActionTextView *field, double value, bool stepped);
    void cellSizeDidChange(float width, float height);
    void setTemplateEnabled(bool enabled);
    void showWrong(bool wrong);
    QString sizeLine(const QString &titleKey, double w, double h) const;
    bool hasPaperSize() const;
    void showInfoLines();
    void writeTemplateLine();

    bool m_isChangeLabelWH = false;
    double m_paperWidth = 100;
    double m_paperHeight = 150;
    MultiLineActionTextView *m_widthView = nullptr;
    MultiLineActionTextView *m_heightView = nullptr;
    MultiLineActionTextView *m_columView = nullptr;
    MultiLineActionTextView *m_rowView = nullptr;
    MultiLineActionTextView *m_topMarginView = nullptr;
    MultiLineActionTextView *m_bottomMarginView = nullptr;
    MultiLineActionTextView *m_leftMarginView = nullptr;
    MultiLineActionTextView *m_rightMarginView = nullptr;
    MultiLineActionTextView *m_verMarginView = nullptr;
    MultiLineActionTextView *m_horMarginView = nullptr;
    MultiLineActionTextView *m_tempWidthView = nullptr;
    MultiLineActionTextView *m_tempHeightView = nullptr;
    QList<MultiLineActionTextView *> m_inputArray;
    SLBaseView *m_previewView = nullptr;
    WdPaperView *m_paperView = nullptr;
    QWidget *m_paperWrongView = nullptr;
    QLabel *m_paperInfoLabel = nullptr;
    QLabel *m_tempInfoLabel = nullptr;
    ImageButton *m_checkboxTwo = nullptr;
};
