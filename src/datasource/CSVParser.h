#pragma once

#include "datasource/ZContent.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The csv/txt reader. The file is decoded once: UTF-8 or UTF-16 by its
// byte-order mark (dropped), else UTF-8, else GB18030 (the usual export of
// Chinese spreadsheet programs). One separator per file: the first of
// ",", ";", tab, "|", "#" found outside quotes in the first record that holds
// one. Double quotes follow RFC 4180 (separators, doubled quotes and line
// breaks inside); CR, LF and CRLF end records. Every line is a record: one
// without the separator has one field (a file without any is one column),
// an empty line is an empty record that keeps its row number.
class CSVParser {
public:
    // The records of the file as lists of field texts; empty when the file
    // cannot be read.
    static QList<QStringList> readCSVData(const QString &path);

    // Reads the bytes of a whole file into one sheet (keys A1, B1, ...;
    // empty fields hold no cell). False with a reason when nothing was read.
    static bool readSheet(const QByteArray &bytes, ZSheet *sheet, QString *error);

    // The bytes as UTF-8 text without byte-order mark; false when they are
    // no text in a known encoding.
    static bool decodeToUtf8(const QByteArray &bytes, QByteArray *utf8);
    static bool isValidUtf8(const char *data, qsizetype size);
};
