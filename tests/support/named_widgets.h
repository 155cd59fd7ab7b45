#pragma once

// Widgets found by their object names, as every window of the program names its controls, and the
// mouse click on a named button. A name that is not there fails the test and gives null.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QObject>
#include <QString>
#include <QTest>

namespace qv::test {

template <class Widget>
Widget* Child(const QObject* parent, const QString& name) {
    Widget* widget = parent->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << "no " << name.toStdString();
    return widget;
}

template <class Widget>
Widget* Child(const QObject* parent, const char* name) {
    return Child<Widget>(parent, QString::fromLatin1(name));
}

// A left click on the button named `name` inside `parent`.
inline void Press(const QObject* parent, const char* name) {
    if (auto* button = Child<QAbstractButton>(parent, name)) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

}  // namespace qv::test
