#pragma once

class Product;
class WdPropertyLabel;

// Fixed print offset, in millimetres, of the desktop family that prints with
// an unprintable strip at one edge: the printer's strip width less the
// label's paper margin on that edge.
class FiveZLTool {
public:
    // Of the connected printer and the edited label of the app context.
    static double GetInvalidPaperSizeByPrinter();
    static double getFixedOffset();
    // Of a given printer and label: a rendering of a label other than the
    // edited one passes its own, so its margins are used.
    static double GetInvalidPaperSizeByPrinter(const Product *printer, const WdPropertyLabel *label);
    static double getFixedOffset(const Product *printer, const WdPropertyLabel *label);

    // printingMode 1: invalidPrint - leftBlank; 2: invalidPrint - rightBlank;
    // anything else, or no printer: 0. An invalidPrint that is not a number counts as 0.
    static double GetInvalidPaperSizeByPrinter(const Product *printer, double leftBlank, double rightBlank);
    // The offset above when it is above 0 (and finite), else 0.
    static double getFixedOffset(const Product *printer, double leftBlank, double rightBlank);
};
