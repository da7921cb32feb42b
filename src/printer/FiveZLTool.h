#pragma once

class Product;

// Fixed print offset, in millimetres, of the desktop family that prints with
// an unprintable strip at one edge: the printer's strip width less the
// label's paper margin on that edge.
class FiveZLTool {
public:
    // printingMode 1: invalidPrint - leftBlank; 2: invalidPrint - rightBlank;
    // anything else, or no printer: 0. An invalidPrint that is not a number counts as 0.
    static double GetInvalidPaperSizeByPrinter(const Product *printer, double leftBlank, double rightBlank);
    // The offset above when it is above 0 (and finite), else 0.
    static double getFixedOffset(const Product *printer, double leftBlank, double rightBlank);
};
