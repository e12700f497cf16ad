/*
 * Gives the user's message for each kind of conversion failure.
 */
#include "failure_tip.h"

namespace zolvani {

QString failureTip(NumberError error, std::string_view decimalSeparator) {
    switch (error) {
    case NumberError::NotANumber:
        return QStringLiteral("Not a number: type a number such as %1")
            .arg(QString::fromStdString(FormatNumber(12.5, decimalSeparator)));
    case NumberError::OutOfRange:
        return QStringLiteral("Out of range: the number or its conversion is too large or too small");
    }
    // Reached only with a value outside the cases above; the result is a null QString.
    return {};
}

}  // namespace zolvani
