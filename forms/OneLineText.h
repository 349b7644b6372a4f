#pragma once

#include <QValidator>

// Keeps a field's text on one line: each line break typed, pasted or set (a new line, a carriage
// return with or without its new line, a line or paragraph separator, a vertical tab, a form
// feed, a next-line) becomes a blank, so that what is written with it takes the one line it has.
class OneLineText : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};
