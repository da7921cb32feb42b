#pragma once

#include "document/file/Record.h"

namespace Records {

// The one page of a label: border, lock, background picture, group string,
// sheet-layout numbers, and the element records in `contents`.
class WdPage final : public Record {
public:
    qint32 masksToBoundsType = 0;
    bool borderDisplay = false;
    bool isAutoHeight = false;
    qint64 lineType = 0;
    double borderWidth = 0.0;
    OptText borderColor;
    OptText lockMovement;
    OptList contents;
    OptText background;
    OptText bgImage;
    qint32 columnCount = 0;
    qint32 rowCount = 0;
    double marginLeft = 0.0;
    double marginTop = 0.0;
    double marginRight = 0.0;
    double marginBottom = 0.0;
    double paddingWidth = 0.0;
    double paddingHeight = 0.0;
    bool isCustomTemplateSize = false;
    double templateHeight = 0.0;
    double templateWidth = 0.0;
    OptText group;

    const char *recordName() const override { return "WdPage"; }
    std::vector<Field> fields() override;
    // Builds a page from its parsed element (unknown children are ignored,
    // the later of two equal names wins).
    static std::shared_ptr<WdPage> initWithElement(const DzXMLElement &element);
};

} // namespace Records
