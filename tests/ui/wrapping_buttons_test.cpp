// The wrapping check box and push button: a caption wider than the control breaks between words
// and grows the control's height; wide again, it stands on one line; the caption stays the text
// property however it is shown, also when it was set on the button itself.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/common/wrapping_buttons.h"

namespace qv {
namespace {

template <class Button>
void ExpectWrapsInANarrowRowAndUnwrapsInAWideOne(Button* button) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(button);
    const QString caption =
        QStringLiteral("Напоминать о внесённых денежных средствах перед закрытием кассового дня");
    button->setProperty("text", caption);
    window.resize(2000, 200);
    window.show();
    layout->activate();
    EXPECT_FALSE(button->text().contains(u'\n'));
    const int oneLine = button->height();

    window.resize(180, 400);
    layout->activate();
    EXPECT_TRUE(button->text().contains(u'\n')) << button->text().toStdString();
    EXPECT_EQ(button->property("text").toString(), caption);
    EXPECT_GT(button->height(), oneLine) << "as high as its lines";
    EXPECT_LE(button->minimumSizeHint().width(), 180);

    // A text set on the button itself becomes the caption.
    button->QAbstractButton::setText(QStringLiteral("Короткая подпись"));
    window.resize(2000, 200);
    layout->activate();
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Короткая подпись"));
    EXPECT_EQ(button->text(), QStringLiteral("Короткая подпись"));
}

TEST(WrappingButtons, ACheckBoxWrapsInANarrowRowAndUnwrapsInAWideOne) {
    ExpectWrapsInANarrowRowAndUnwrapsInAWideOne(new WrappingCheckBox(QString()));
}

TEST(WrappingButtons, APushButtonWrapsInANarrowRowAndUnwrapsInAWideOne) {
    ExpectWrapsInANarrowRowAndUnwrapsInAWideOne(new WrappingPushButton);
}

TEST(WrappingButtons, WordsBreakOnlyBetweenThemselves) {
    const QFontMetrics metrics{QFont()};
    const QString caption = QStringLiteral("alpha beta gamma");
    EXPECT_EQ(WrapWords(caption, metrics, 10000), caption);
    EXPECT_EQ(WrapWords(caption, metrics, metrics.horizontalAdvance(QStringLiteral("alpha beta"))),
              QStringLiteral("alpha beta\ngamma"));
    EXPECT_EQ(WrapWords(caption, metrics, 1), QStringLiteral("alpha\nbeta\ngamma")) << "a word never breaks";
    EXPECT_EQ(WidestWord(QStringLiteral("i WWWW mm"), metrics), QStringLiteral("WWWW"));
}

}  // namespace
}  // namespace qv
