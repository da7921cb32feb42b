#pragma once

#include "materials/widgets/PictureRowCell.h"

class WdLabel;

// The image panel's row of the last three local pictures put on a label,
// newest first. A remembered file that no longer reads shows as an empty
// cell until it is back.
class RecentlyUsedCell : public PictureRowCell {
    Q_OBJECT
public:
    explicit RecentlyUsedCell(QWidget *parent = nullptr);

    // Records a picture as used and shows it chosen.
    void addImageWithName(const QString &name);
    // Rebinds the cells when the label's last selected element is a picture.
    void setupObjPropertyWithEditLabel(WdLabel *label);

protected:
    QList<Model> makeContent() const override;
    void reloadCallBack(const Model &model) override;
};
