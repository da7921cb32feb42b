/*
 * Declares the barcode record. Its values are held as optional text, except the three font style
 * flags, which are plain booleans defaulting to false. It also supplies its record name and field
 * list.
 */
#pragma once

#include "document/file/Record.h"

namespace Records {

// A one-dimensional barcode element.
class Barcode final : public Record {
public:
    OptText content;
    OptText textAlignment;
    OptText type;
    // Spellings such as "Blod" and "italics" stand as written; Barcode.cpp lists the fields by
    // these exact names.
    bool fontStyleIsBlod = false;
    bool fontStyleIsUnderLine = false;
    bool fontStyleIsitalics = false;
    OptText fontHeight;
    OptText fontName;
    OptText orientation;
    OptText height;
    OptText width;
    OptText y;
    OptText x;
    OptText printing;
    OptText lockMovement;
    OptText flags;
    OptText hidenText;
    OptText textDataFormat;
    OptText selectedDataIndexs;
    OptText groupID;

    const char *recordName() const override { return "Barcode"; }
    std::vector<Field> fields() override;
};

} // namespace Records
