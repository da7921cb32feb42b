#pragma once

#include <QValidator>

// Whole numbers only: an optional sign and digits, blanks around; a text
// starting with "-" is let through so a minus can be typed first.
class OnlyIntegerValueFormatter : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    static bool isPartialStringValid(const QString &text);
    State validate(QString &input, int &pos) const override;
};

// Digits and "." only (any number of points); an edit inserting anything
// else is refused with the reason below.
class OnlyFloatValueFormatter : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    // Checks the characters an edit inserts; `error` gets "不是数字和字母" on refusal.
    static bool isPartialStringValid(const QString &inserted, QString *error = nullptr);
    State validate(QString &input, int &pos) const override;
};
