#pragma once

#include "cloud/CloudRecord.h"

// One label size of a printer product in the cloud catalogue. Doubles hold
// single-precision values (the size menus compare them with titles read
// back at single precision).
class LabelSizeList {
public:
    using Text = CloudRecord::Text;

    Text createTime;
    qint64 createUser = 0;
    Text deleteTime;
    Text displayIn;
    Text displayMm;
    double inHighSize = 0;
    double inWideSize = 0;
    double intervalheight = 0;
    qint64 langId = 0;
    qint64 mmHighSize = 0;
    qint64 mmWideSize = 0;
    Text shape;
    qint64 sizeId = 0;
    qint64 sizeSort = 0;
    Text type;
    Text updateTime;
    Text sizeUrl;
    qint64 updateUser = 0;
    bool isSelected = false; // run time
    bool isMMUint = false;   // run time
    // "#ffffff" when the reply gives an empty text; none for null.
    Text backgroundColor;
    Text leftBlank;
    Text rightBlank;
    Text isRotate180;
    bool useBackgroundImage = false;
    Text sizeName;
    Text typeName;
    Text showDisplayMm;
    Text showDisplayIn;

    static std::shared_ptr<LabelSizeList> initWithDictionary(const QVariantMap &dict);
    static std::shared_ptr<LabelSizeList> initWithCoder(const QVariantMap &archived);
    QVariantMap toDictionary() const;
    // Run-time flags start cleared in the copy.
    std::shared_ptr<LabelSizeList> copyWithZone() const;

    static const QList<CloudRecord::Field<LabelSizeList>> &fields();
};

QDataStream &operator<<(QDataStream &out, const std::shared_ptr<LabelSizeList> &r);
QDataStream &operator>>(QDataStream &in, std::shared_ptr<LabelSizeList> &r);
