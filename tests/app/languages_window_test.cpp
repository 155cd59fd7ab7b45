// Each of the twelve built-in languages on the running window: chosen in the selector of the
// settings page, it takes over the window when the settings are applied and again after a restart,
// with every caption of the caption table set, and no caption on the pages a person works on at
// 800 x 670 wider than the control that shows it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/settings_page_program.h"
#include "i18n/languages.h"
#include "i18n/message_catalogue.h"
#include "ui/settings/settings_page.h"

namespace qv {
namespace {

using Program = test::SettingsPageProgram;

QStringList CatalogueOf(int languageIndex) {
    const BuiltInLanguage& language = *FindBuiltInLanguage(languageIndex);
    return ReadBuiltInCatalogue(QString::fromLatin1(kBuiltInCatalogueFolder) + u'/' +
                                QString::fromUtf8(language.catalogueFile))
        .value_or(QStringList());
}

// The captions wider than the control showing them: buttons, check boxes and radio buttons whose
// text needs more room than they have, and labels that do not wrap.
QStringList CutCaptions(QWidget* page) {
    QStringList cut;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(page) || widget->width() <= 0) {
            continue;
        }
        QString text;
        int needed = 0;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->wordWrap() || label->textFormat() == Qt::RichText || label->text().contains(u'\n')) {
                continue;
            }
            text = label->text();
            needed = label->fontMetrics().horizontalAdvance(text) + 2 * label->margin();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (qobject_cast<QToolButton*>(button) != nullptr || button->text().contains(u'\n')) {
                continue;  // tool buttons show their hint, not a caption
            }
            text = button->text();
            needed = button->sizeHint().width();
        } else {
            continue;
        }
        if (!text.trimmed().isEmpty() && needed > widget->width() + 1) {
            cut << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                       .arg(widget->objectName(), text)
                       .arg(needed)
                       .arg(widget->width());
        }
    }
    // A page that scrolls sideways at this size overflows it.
    for (QScrollArea* area : page->findChildren<QScrollArea*>()) {
        if (area->isVisibleTo(page) && area->horizontalScrollBar()->maximum() > 0) {
            cut << QStringLiteral("%1 scrolls sideways by %2 px")
                       .arg(area->widget() != nullptr ? area->widget()->objectName() : area->objectName())
                       .arg(area->horizontalScrollBar()->maximum());
        }
    }
    return cut;
}

class LanguageWindow : public ::testing::TestWithParam<int> {};

TEST_P(LanguageWindow, TakesOverTheWindowAfterApplyingAndAfterARestartWithNoCaptionCut) {
    const int index = GetParam();
    const QStringList lines = CatalogueOf(index);
    ASSERT_EQ(lines.size(), kCatalogueLines);
    QTemporaryDir folder;
    {
        Program program(folder.path());
        program.start();
        QComboBox* languages = program.find<QComboBox>("OfficeComboBox_lang");
        languages->setCurrentIndex(languages->findData(index));
        program.click("ToolButton_Hall");
        ASSERT_EQ(program.window.currentPage(), MainPage::Hall);
        EXPECT_EQ(program.terminal.settings.LanguageIndex, index);
        EXPECT_TRUE(program.script.messages.empty()) << "no line of the catalogue was refused";
        EXPECT_EQ(program.terminal.Message(657), lines[657]);
        // The words above the order, never changed here, follow the language.
        EXPECT_EQ(program.terminal.settings.BookingCaption, lines[80].trimmed());
        EXPECT_EQ(program.find<QListWidget>("LinkBar_Nastr")->item(2)->text().trimmed(),
                  lines[657].trimmed());
    }

    Program again(folder.path());
    again.start();
    EXPECT_TRUE(again.script.messages.empty());
    EXPECT_EQ(again.terminal.settings.LanguageIndex, index);
    EXPECT_EQ(again.find<QListWidget>("LinkBar_Nastr")->item(0)->text().trimmed(), lines[146].trimmed());
    EXPECT_EQ(again.find<QComboBox>("OfficeComboBox_lang")->currentData().toInt(), index);
    again.window.resize(800, 670);
    QStringList cut;
    const std::pair<const char*, MainPage> modes[] = {{"ToolButton_Hall", MainPage::Hall},
                                                      {"ToolButton_Kitchen", MainPage::Kitchen},
                                                      {"ToolButton_Cash", MainPage::CashClosing},
                                                      {"ToolButton_Admin", MainPage::Admin}};
    for (const auto& [mode, page] : modes) {
        again.click(mode);
        ASSERT_EQ(again.window.currentPage(), page) << mode;
        QTest::qWait(1);
        cut << CutCaptions(again.window.centralWidget());
    }
    // The names of the work modes on the tool bar: on one line or two, never cut.
    for (const char* mode : {"ToolButton_Admin", "ToolButton_Hall", "ToolButton_Kitchen", "ToolButton_Cash",
                             "ToolButton_Settings"}) {
        auto* button = again.find<QToolButton>(mode);
        if (button->sizeHint().width() > button->width() + 1) {
            cut << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                       .arg(QString::fromLatin1(mode), button->text())
                       .arg(button->sizeHint().width())
                       .arg(button->width());
        }
    }
    again.click("ToolButton_Settings");
    auto* sections = again.find<QListWidget>("LinkBar_Nastr");
    for (int section = 0; section < sections->count(); ++section) {
        sections->setCurrentRow(section);
        QTest::qWait(1);
        cut << CutCaptions(again.window.centralWidget());
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWindow, ::testing::Range(0, 12),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(FindBuiltInLanguage(info.param)->code);
                         });

}  // namespace
}  // namespace qv
