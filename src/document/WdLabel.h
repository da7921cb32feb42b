#pragma once

#include "render/WdDrawLabel.h"

#include <memory>

// The label document: creation of new labels and the first change handler
// of every observed key of the label.
class WdLabel : public WdDrawLabel {
    Q_OBJECT
public:
    explicit WdLabel(QObject *parent = nullptr);
    ~WdLabel() override;

    // A new empty label (sizes in mm; paper kind see GapType). Its set-up
    // runs last, so none of these assignments runs a change handler.
    static std::unique_ptr<WdLabel> initWithName(const QString &name, const QString &sizeName, double width,
                                                 double height, qint64 masksToBoundsType, qint64 gapType,
                                                 bool isPrintHorizontal);

    void initClassTypeAndAddObserver() override;
    // Redraws (or recomputes the record count for "dataSheet", or takes over
    // the layer order for "sortArray"), runs the label-changed block, then
    // hands the change to the layers below.
    void observeValueForKeyPath(const QString &keyPath, QObject *object, const QVariantMap &change,
                                void *context) override;
    // Labels keep their blocks.
    void clean() override {}

protected:
    std::function<QString(const QString &)> pdfPieceFilter() const override;
};
