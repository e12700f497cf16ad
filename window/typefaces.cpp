#include "typefaces.h"

#include <QStringList>

namespace zolvani {

namespace {

QFont requestedFont(const QString& family, const QString& standIn, qreal pointSize) {
    QFont font;
    font.setFamilies({family, standIn});
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

QFont sansSerifFont(qreal pointSize) {
    return requestedFont(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), pointSize);
}

QFont casualFont(qreal pointSize) {
    return requestedFont(QStringLiteral("DomCasual"), QStringLiteral("Comic Neue"), pointSize);
}

}  // namespace zolvani
