#pragma once

#include "pdfimport/widgets/PDFCutEditorVC.h"

class PDFSelectedFormatView;
struct PDFFormatModel;

// The grid-cut editor: the user picks a label-sheet format, every page is
// cut into one picture per label cell at 300 ppi, and the ticked labels go
// to a new label.
class PDFEditFormatVC : public PDFCutEditorVC {
    Q_OBJECT
public:
    explicit PDFEditFormatVC(QWidget *parent = nullptr);

    // The style step's grid cut opens this editor; cut pictures older than a
    // few days are cleared (no label is open yet, saved labels hold theirs).
    static void install();

    // Starts the cut; a missing or unusable format is refused with a message.
    void cropWithFormatModel(const PDFFormatModel *format);

    PDFSelectedFormatView *formatView() const { return m_formatView; }

protected:
    QWidget *firstStepView() const override;
    void cutGaveNothing() override;

private:
    PDFSelectedFormatView *m_formatView = nullptr;
};
