#pragma once

#include "materials/widgets/PictureRowCell.h"

// The image panel's row of starred pictures, in the order they were
// starred. While folded the cells carry no pictures.
class CollectCell : public PictureRowCell {
    Q_OBJECT
public:
    explicit CollectCell(QWidget *parent = nullptr);

protected:
    QList<Model> makeContent() const override;
    bool showsRecords() const override { return isExpand(); }
    void reloadCallBack(const Model &model) override;
};
