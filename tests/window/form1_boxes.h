#pragma once

#include "entry_box.h"
#include "entry_field.h"

#include <QMetaType>
#include <QString>
#include <QTest>
#include <QWidget>

#include <map>
#include <string_view>
#include <utility>

// The texts of the window's entry boxes, by box name.
using BoxTexts = std::map<QString, QString>;
Q_DECLARE_METATYPE(BoxTexts)

inline QString boxName(zolvani::EntryField field) {
    const std::string_view name = zolvani::fieldName(field);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

inline zolvani::EntryBox* findBox(const QWidget& form, zolvani::EntryField field) {
    return form.findChild<zolvani::EntryBox*>(boxName(field));
}

inline BoxTexts boxTexts(const QWidget& form) {
    BoxTexts all;
    for (zolvani::EntryField field : zolvani::AllEntryFields) {
        all[boxName(field)] = findBox(form, field)->text();
    }
    return all;
}

// A distinct text in every box, so that a write into the wrong box shows.
inline void markAllBoxes(const QWidget& form) {
    for (zolvani::EntryField field : zolvani::AllEntryFields) {
        findBox(form, field)->setText(QStringLiteral("marker ") + boxName(field));
    }
}

// Texts are written in the tests with "."; the program reads and writes the locale's separator.
inline QString withSeparator(QString dotted, const QString& separator) {
    return std::move(dotted.replace(QLatin1Char('.'), separator));
}

// What a user does to convert: focus the box, replace its text by typing, press Enter.
inline void typeAndPressEnter(zolvani::EntryBox* target, const QString& text) {
    target->setFocus();
    target->clear();
    QTest::keyClicks(target, text);
    QTest::keyClick(target, Qt::Key_Return);
}
