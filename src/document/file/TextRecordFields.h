/*
 * Holds the fields the text-like records share, as three mixin classes. Each class has a protected
 * append function that adds RECORD_FIELD entries pointing at its own members. A record's fields()
 * calls these functions in its chosen order, so the call order, and the entry order inside each
 * function, fixes the child order in the saved element. TextBoxFields chains the other two, with
 * its own spacing and data fields in between.
 */
#pragma once

#include "document/file/Record.h"

namespace Records {

// The fields of the text-like records (text, address, counter, date/time),
// in pieces that each record writes in its own order.

// Frame, font, colours and border of the text.
class TextFontFields {
public:
    OptText autoHeight;
    OptText autoReturn;
    OptText horAlignment;
    OptText verAlignment;
    OptText fontStyle;
    OptText fontHeight;
    OptText fontName;
    OptText content;
    OptText orientation;
    // Written as 1 or 0, like every bool here, while the text members are skipped when absent.
    bool isAutoSize = false;
    OptText textColor;
    qint32 bgAlpha = 0;
    OptText bgColor;
    bool borderDisplay = false;
    double borderHeight = 0.0;
    OptText borderColor;
    OptText preTextColor;
    OptText preBgColor;
    qint32 preBgAlpha = 0;
    bool fontStyleIsBlod = false;
    bool fontStyleIsUnderLine = false;
    bool fontStyleIsitalics = false;

protected:
    // The date/time record writes the colours a roll prints before the border.
    enum class Order { BorderFirst, RollColoursFirst };
    // Appends to whatever the caller has already put in the vector. The default order writes the
    // border group before the roll colours.
    void appendFontFields(std::vector<Field> &fields, Order order = Order::BorderFirst)
    {
        fields.insert(fields.end(), {
            RECORD_FIELD(autoHeight),
            RECORD_FIELD(autoReturn),
            RECORD_FIELD(horAlignment),
            RECORD_FIELD(verAlignment),
            RECORD_FIELD(fontStyle),
            RECORD_FIELD(fontHeight),
            RECORD_FIELD(fontName),
            RECORD_FIELD(content),
            RECORD_FIELD(orientation),
            RECORD_FIELD(isAutoSize),
            RECORD_FIELD(textColor),
            RECORD_FIELD(bgAlpha),
            RECORD_FIELD(bgColor),
        });
        // Both groups are built first, so the order switch below only chooses which group goes
        // first, never what is written.
        const std::initializer_list<Field> border = {
            RECORD_FIELD(borderDisplay),
            RECORD_FIELD(borderHeight),
            RECORD_FIELD(borderColor),
        };
        const std::initializer_list<Field> rollColours = {
            RECORD_FIELD(preTextColor),
            RECORD_FIELD(preBgColor),
            RECORD_FIELD(preBgAlpha),
        };
        // With RollColoursFirst, bgColor is followed by preTextColor, preBgColor, preBgAlpha, then
        // borderDisplay, borderHeight, borderColor, then the three style flags.
        const bool borderFirst = order == Order::BorderFirst;
        fields.insert(fields.end(), borderFirst ? border : rollColours);
        fields.insert(fields.end(), borderFirst ? rollColours : border);
        fields.insert(fields.end(), {
            RECORD_FIELD(fontStyleIsBlod),
            RECORD_FIELD(fontStyleIsUnderLine),
            RECORD_FIELD(fontStyleIsitalics),
        });
    }
};

// Direction, line, content kind, place and lock of the element.
class TextPlaceFields {
public:
    bool verDisplay = false;
    qint64 lineType = 0;
    OptText contentType;
    OptText height;
    OptText width;
    OptText y;
    OptText x;
    OptText lockMovement;

protected:
    // Adds the placement fields with nothing around them; the caller decides where in the table
    // they stand.
    void appendPlaceFields(std::vector<Field> &fields)
    {
        fields.insert(fields.end(), {
            RECORD_FIELD(verDisplay),
            RECORD_FIELD(lineType),
            RECORD_FIELD(contentType),
            RECORD_FIELD(height),
            RECORD_FIELD(width),
            RECORD_FIELD(y),
            RECORD_FIELD(x),
            RECORD_FIELD(lockMovement),
        });
    }
};

// What a text element and an address element share: font, spacing and
// stretch, place, data binding and group.
class TextBoxFields : public TextFontFields, public TextPlaceFields {
public:
    double charSpace = 0.0;
    double lineSpace = 0.0;
    bool stretchHorizontal = false;
    bool stretchVertical = false;
    OptText textDataFormat;
    OptText selectedDataIndexs;
    OptText groupID;

protected:
    // The fixed text-box order: font fields in the default border-first order, then the four
    // spacing and stretch fields, then the placement fields, and last the data format, data
    // indexes and group.
    void appendTextBoxFields(std::vector<Field> &fields)
    {
        appendFontFields(fields);
        fields.insert(fields.end(), {
            RECORD_FIELD(charSpace),
            RECORD_FIELD(lineSpace),
            RECORD_FIELD(stretchHorizontal),
            RECORD_FIELD(stretchVertical),
        });
        appendPlaceFields(fields);
        fields.insert(fields.end(), {
            RECORD_FIELD(textDataFormat),
            RECORD_FIELD(selectedDataIndexs),
            RECORD_FIELD(groupID),
        });
    }
};

} // namespace Records
