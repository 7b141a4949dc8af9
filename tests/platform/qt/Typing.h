#pragma once
// Typing any text, Cyrillic included, as key events: QTest::keyClicks
// handles only Latin-1 characters.

#include <QString>
#include <QTest>
#include <QWidget>

inline void Type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
    }
}

inline void Type(QWidget* widget, const char* utf8) {
    Type(widget, QString::fromUtf8(utf8));
}
