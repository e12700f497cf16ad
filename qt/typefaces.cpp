#include "typefaces.h"

#include <QFontDatabase>
#include <QStringList>

namespace zolvani {

namespace {

QString standInFor(const QString& family) {
    if (family == QLatin1String("MS Sans Serif")) {
        return QStringLiteral("Liberation Sans");
    }
    if (family == QLatin1String("DomCasual")) {
        return QStringLiteral("Comic Neue");
    }
    return family;
}

}  // namespace

QFont requestedFont(const form::Font& font) {
    const QString family = QString::fromUtf8(font.family.data(), static_cast<qsizetype>(font.family.size()));
    // Only an installed family goes into the font: for a family it lacks, the toolkit works out
    // fontconfig's whole fallback list before it tries the next name, which doubles the cost of each
    // font's first use.
    QFont requested(QFontDatabase::styles(family).isEmpty() ? standInFor(family) : family);
    requested.setPointSizeF(font.points);
    requested.setWeight(QFont::Normal);
    return requested;
}

}  // namespace zolvani
