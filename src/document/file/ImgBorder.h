/*
 * Declares the border record: optional texts for position, size, orientation, group and catalogue
 * data, a list of clip entries, and two flags and a scale that default to false and zero.
 */
#pragma once

#include "document/file/Record.h"

namespace Records {

// A decorative border artwork with its cut rectangles.
class ImgBorder final : public Record {
public:
    OptText height;
    OptText width;
    OptText y;
    OptText x;
    OptText lockMovement;
    OptText orientation;
    OptText groupID;
    OptText content;
    OptText categoryName;
    OptText item;
    OptText type;
    OptList clipInfos;
    bool isFavorite = false;
    bool isAttachLabelEdge = false;
    double scale = 0.0;

    const char *recordName() const override { return "ImgBorder"; }
    std::vector<Field> fields() override;
};

} // namespace Records
