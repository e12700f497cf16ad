#include "typefaces.h"

#include <QFontDatabase>
#include <QStringList>

namespace zolvani {

namespace {

QFont requestedFont(const QString& family, const QString& standIn, qreal pointSize) {
    // Only an installed family goes into the font: for a family it lacks, the toolkit works out
    // fontconfig's whole fallback list before it tries the next name, which doubles the cost of each
    // font's first use.
    QFont font(QFontDatabase::styles(family).isEmpty() ? standIn : family);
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
