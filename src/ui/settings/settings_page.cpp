/*
 * Builds the settings page: a fixed-width list on the left whose rows pick sections in a stacked
 * widget on the right. The first three sections are built here and the other four by their own
 * classes, all sharing one SettingsBinder. Editing controls are registered with that binder under
 * a setting name, by default their object name, so Fill pushes a Settings value into every section
 * and Gathered reads the controls back over a base copy. Binding order is fill order, and the
 * language and service controls rely on it. Switches re-run the binder's enable rules on each
 * toggle, so dependent controls follow them live as well as after a fill.
 */
#include "ui/settings/settings_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

#include "hall/access/access.h"
#include "i18n/language_file.h"
#include "i18n/languages.h"
#include "i18n/message_catalogue.h"
#include "i18n/message_lines.h"
#include "model/font_choice.h"
#include "model/money.h"
#include "model/settings.h"
#include "model/terminal.h"
#include "model/user_prompts.h"
#include "ui/common/wrapping_buttons.h"
#include "ui/settings/cash_closing_section.h"
#include "ui/settings/client_check_section.h"
#include "ui/settings/colour_button.h"
#include "ui/settings/kitchen_print_section.h"
#include "ui/settings/language_flags.h"
#include "ui/settings/mail_section.h"

namespace qv {

namespace {

constexpr int kLinkBarWidth = 220;
constexpr int kPasswordEditWidth = 160;
constexpr int kPasswordLimit = 29;        // what the data file keeps; only the digits are stored
constexpr int kBookingCaptionLimit = 29;  // `Edit_NadZ`, as the data file keeps it
// Upper bound of the service value while it is a fixed amount or per guest; a percent is capped at
// kMaxServicePercent instead.
constexpr double kMaxServiceAmount = 999999999.99;
constexpr int kMaxServicePercent = 100;
constexpr int kServicePercentWhenTooLarge = 10;

// A section scrolls when the window is smaller than it.
QWidget* Scrolled(QWidget* content) {
    auto* scroll = new QScrollArea;
    // The content takes the viewport's width and height when it fits, so a scroll bar appears only
    // when the window is smaller than the section.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

// The new row belongs to the given layout, so callers only add widgets to the returned row and
// never delete it.
QHBoxLayout* Row(QBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    return row;
}

// Caption and object name are the same string, so the label shows its own name until other text is
// set on it.
QLabel* NamedLabel(const char* name) {
    auto* label = new QLabel(QString::fromLatin1(name));
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The service value as the method wants it: a percent is a whole number 0..100 (switching to it
// turns a larger value into 10), an amount a real without an upper limit.
void ShowServiceValueAs(QDoubleSpinBox* value, bool percent) {
    if (percent) {
        // Truncated before setDecimals(0) runs, so 37.9 becomes 37; reducing the decimals first
        // would round it to 38.
        double whole = std::trunc(value->value());
        if (whole > kMaxServicePercent) {
            whole = kServicePercentWhenTooLarge;
        }
        // Decimals and range are changed before the value is set, so the truncated whole number is
        // not rounded or clamped again.
        value->setDecimals(0);
        value->setRange(0, kMaxServicePercent);
        value->setValue(whole);
    } else {
        // Only the range and decimals change here, and the value is left as it is: a percent such
        // as 15 stays 15.00.
        value->setRange(0, kMaxServiceAmount);
        value->setDecimals(2);
    }
}

}  // namespace

SettingsPage::SettingsPage(Terminal& terminal, QWidget* parent) : QWidget(parent), terminal_(terminal) {
    setObjectName(QStringLiteral("SettingsPage"));
    auto* layout = new QHBoxLayout(this);
    linkBar_ = new QListWidget(this);
    linkBar_->setObjectName(QStringLiteral("LinkBar_Nastr"));
    linkBar_->setFixedWidth(kLinkBarWidth);
    sections_ = new QStackedWidget(this);
    sections_->setObjectName(QStringLiteral("PageControl_Nastr"));
    layout->addWidget(linkBar_);
    layout->addWidget(sections_, 1);

    // These names, the widgets in `built` and the Section enum must stay in the same order: link
    // bar row i, stack index i and enum value i all mean the same section.
    const QStringList sectionNames = {QStringLiteral("TabSheet_NOsn"),   QStringLiteral("TabSheet_NBO"),
                                      QStringLiteral("TabSheet_NParol"), QStringLiteral("TabSheet_NPech"),
                                      QStringLiteral("TabSheet_NChek"),  QStringLiteral("TabSheet_NPochta"),
                                      QStringLiteral("TabSheet_NKassa")};
    // Each builder and section class binds its controls to binder_ as it is constructed, so this
    // order is also the order in which Fill visits the sections.
    QWidget* const built[] = {BuildMainSection(),
                              BuildHallSection(),
                              BuildPasswordSection(),
                              new KitchenPrintSection(terminal_, binder_),
                              new ClientCheckSection(terminal_, binder_),
                              new MailSection(terminal_, binder_),
                              new CashClosingSection(terminal_, binder_)};
    for (int i = 0; i < static_cast<int>(std::size(built)); ++i) {
        // The name goes on the section itself, not on the scroll area that wraps it.
        built[i]->setObjectName(sectionNames[i]);
        sections_->addWidget(Scrolled(built[i]));
        // Captions come with the language, centred as the settings tabs are; until then the object
        // name stands in.
        linkBar_->addItem(sectionNames[i]);
        linkBar_->item(i)->setTextAlignment(Qt::AlignCenter);
    }
    // Works because each row number equals the stack index of its section; a user's click and
    // showSection both switch the page through this one connection.
    connect(linkBar_, &QListWidget::currentRowChanged, sections_, &QStackedWidget::setCurrentIndex);
    // Set after the connection is made, so the stack is driven to the main section as well.
    linkBar_->setCurrentRow(Main);
}

void SettingsPage::showSection(int section) {
    // Only moves the link bar; the row change then shows the section through the connection made
    // in the constructor.
    linkBar_->setCurrentRow(section);
}

void SettingsPage::Fill(const Settings& settings) {
    // The binder fills the controls in binding order and then runs the enable rules, so dependent
    // controls match the filled switches.
    binder_.Fill(settings);
}

Settings SettingsPage::Gathered(const Settings& base) const {
    // Starts from a copy of base, so every field no control is bound to keeps base's value; only
    // bound settings are overwritten.
    Settings settings = base;
    binder_.Gather(settings);
    return settings;
}

QCheckBox* SettingsPage::AddCheck(QBoxLayout* layout, const char* name, const QString& setting) {
    auto* box = new WrappingCheckBox(QString::fromLatin1(name));
    box->setObjectName(QString::fromLatin1(name));
    layout->addWidget(box);
    // With no setting name given, the object name is the setting name, so most controls need only
    // their name here.
    binder_.Bind(box, setting.isEmpty() ? QString::fromLatin1(name) : setting);
    // Any switch may be what another control follows, so every toggle re-runs all enable rules
    // rather than only the ones that read this box.
    connect(box, &QCheckBox::toggled, this, [this] { binder_.RunEnableRules(); });
    return box;
}

QSpinBox* SettingsPage::AddSpin(QBoxLayout* layout, const char* labelName, const char* name, int minimum,
                                int maximum, const QString& setting, const char* suffixLabelName) {
    QHBoxLayout* row = Row(layout);
    // A null labelName leaves the spin without a caption before it, for spins placed under the
    // switch that governs them.
    if (labelName != nullptr) {
        auto* label = new QLabel(QString::fromLatin1(labelName));
        label->setObjectName(QString::fromLatin1(labelName));
        row->addWidget(label);
    }
    auto* spin = new QSpinBox;
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, maximum);
    row->addWidget(spin);
    if (suffixLabelName != nullptr) {
        auto* suffix = new QLabel(QString::fromLatin1(suffixLabelName));
        suffix->setObjectName(QString::fromLatin1(suffixLabelName));
        row->addWidget(suffix);
    }
    row->addStretch(1);
    // Spins do not run the enable rules when they change, since no rule here reads a spin's value.
    binder_.Bind(spin, setting.isEmpty() ? QString::fromLatin1(name) : setting);
    return spin;
}

QLineEdit* SettingsPage::AddEdit(QBoxLayout* layout, const char* labelName, const char* name, int maxLength,
                                 const QString& setting) {
    auto* label = new QLabel(QString::fromLatin1(labelName));
    label->setObjectName(QString::fromLatin1(labelName));
    layout->addWidget(label);
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    layout->addWidget(edit);
    binder_.Bind(edit, setting.isEmpty() ? QString::fromLatin1(name) : setting);
    return edit;
}

QGroupBox* SettingsPage::AddGroup(QBoxLayout* layout, const char* name, bool checkable,
                                  const QString& setting) {
    auto* group = new QGroupBox(QString::fromLatin1(name));
    group->setObjectName(QString::fromLatin1(name));
    group->setCheckable(checkable);
    group->setLayout(new QVBoxLayout);
    layout->addWidget(group);
    // A group that is not checkable holds no value, so it is neither bound nor connected to the
    // enable rules.
    if (checkable) {
        binder_.Bind(group, setting.isEmpty() ? QString::fromLatin1(name) : setting);
        connect(group, &QGroupBox::toggled, this, [this] { binder_.RunEnableRules(); });
    }
    return group;
}

QWidget* SettingsPage::BuildMainSection() {
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    AddEdit(layout, "Label_Name_Firm", "Edit_Name_Firm", 149);
    AddEdit(layout, "Label_Name_Zavd", "Edit_Name_Zavd", 149);
    AddEdit(layout, "Label_INN_Zavd", "Edit_INN_Zavd", 149);
    AddEdit(layout, "Label_Adr_Zavd", "Edit_Adr_Zavd", 149);
    BuildLanguageControls(layout);
    // The table count runs from 1 to one below kTableCount.
    AddSpin(layout, "Label_KolStolik", "SpinEdit_KolStolik", 1, kTableCount - 1,
            QStringLiteral("TableCount"));
    AddCheck(layout, "IspolZvuk");
    AddCheck(layout, "PokazHint");
    AddCheck(layout, "Pok_Predupr");
    AddCheck(layout, "CheckBox_VestiLog");
    AddSpin(layout, "Label_VestiLogD", "SpinEdit_VestiLogD", 1, 60);
    AddCheck(layout, "CheckBox_HranKas");
    AddCheck(layout, "CheckBox_PokPriv");
    AddCheck(layout, "CheckBox_BorderIcon", QStringLiteral("KioskWindow"));

    // A dedicated workstation: the establishment or the kitchen.
    QHBoxLayout* workplace = Row(layout);
    // Built without AddCheck so the switch shares one row with its two radio buttons; for the same
    // reason its toggle is connected to the enable rules by hand further down.
    auto* fixed = new WrappingCheckBox(QStringLiteral("CheckBox_RabM"));
    fixed->setObjectName(QStringLiteral("CheckBox_RabM"));
    workplace->addWidget(fixed);
    binder_.Bind(fixed, QStringLiteral("FixedWorkplace"));
    // Parented to the section, so the group object is deleted together with the section.
    auto* kinds = new QButtonGroup(section);
    auto* establishment = new QRadioButton(QStringLiteral("RadioBox_RabM1"));
    establishment->setObjectName(QStringLiteral("RadioBox_RabM1"));
    auto* kitchen = new QRadioButton(QStringLiteral("RadioBox_RabM2"));
    kitchen->setObjectName(QStringLiteral("RadioBox_RabM2"));
    // These ids are the values stored in FixedWorkplaceKind: 1 for the establishment, 2 for the
    // kitchen.
    kinds->addButton(establishment, 1);
    kinds->addButton(kitchen, 2);
    workplace->addWidget(establishment);
    workplace->addWidget(kitchen);
    workplace->addStretch(1);
    binder_.Bind(kinds, QStringLiteral("FixedWorkplaceKind"));
    // The kind of workplace can be chosen only while the dedicated workstation switch is on; the
    // stored kind is left as it is when the switch is off.
    binder_.AddEnableRule([fixed, establishment, kitchen] {
        establishment->setEnabled(fixed->isChecked());
        kitchen->setEnabled(fixed->isChecked());
    });
    connect(fixed, &QCheckBox::toggled, this, [this] { binder_.RunEnableRules(); });
    AddCheck(layout, "CheckBox_PanelUprvl");
    layout->addStretch(1);
    return section;
}

// The program's language: a built-in one from the selector, or a language file, which the selector's
// last entry stands for.
void SettingsPage::BuildLanguageControls(QVBoxLayout* layout) {
    QHBoxLayout* row = Row(layout);
    row->addWidget(NamedLabel("Label_lang"));
    // Each entry carries its language index as item data, so a selector position is translated to
    // a language through itemData and never used as an index itself.
    languages_ = new QComboBox;
    languages_->setObjectName(QStringLiteral("OfficeComboBox_lang"));
    for (const LanguageSelectorEntry& entry : LanguageSelectorEntries()) {
        languages_->addItem(LanguageFlag(entry.languageIndex), QString::fromUtf8(entry.text).trimmed(),
                            entry.languageIndex);
    }
    languages_->setIconSize(QSize(24, 16));
    // As many visible items as entries, so the whole list opens without a scroll bar.
    languages_->setMaxVisibleItems(languages_->count());
    row->addWidget(languages_);
    row->addStretch(1);

    QHBoxLayout* fileRow = Row(layout);
    fileRow->addWidget(NamedLabel("Label_Edit_lang"));
    languageFile_ = new QLineEdit;
    languageFile_->setObjectName(QStringLiteral("Edit_lang"));
    languageFile_->setMaxLength(299);
    fileRow->addWidget(languageFile_, 1);
    // Bound before the custom binding below, so at fill the file name is already in the edit when
    // ShowLanguageChoice decides what the selector shows.
    binder_.Bind(languageFile_, QStringLiteral("LanguageFileName"));
    auto* choose = new QPushButton(QStringLiteral("Button_lang"));
    choose->setObjectName(QStringLiteral("Button_lang"));
    fileRow->addWidget(choose);
    connect(choose, &QPushButton::clicked, this, [this] { ChooseLanguageFile(languageFile_); });

    // The built-in language is kept apart from the selector's position: it stays stored while a file
    // is named, and an index whose language has no entry yet stays as it is. Filled after the file.
    binder_.Bind(
        [this](const Settings& s) {
            languageIndex_ = s.LanguageIndex;
            ShowLanguageChoice();
        },
        [this](Settings& s) { s.LanguageIndex = static_cast<std::uint8_t>(languageIndex_); });
    // Typing or clearing a file name moves the selector between the file entry and the built-in
    // language at once.
    connect(languageFile_, &QLineEdit::textChanged, this, [this] { ShowLanguageChoice(); });
    connect(languages_, &QComboBox::currentIndexChanged, this, [this](int position) {
        // showingLanguage_ marks changes made by ShowLanguageChoice; without the guard, showing
        // the stored choice would overwrite languageIndex_ and clear the file name.
        if (showingLanguage_ || position < 0) {
            return;
        }
        const int index = languages_->itemData(position).toInt();
        if (index == kLanguageFileEntry) {
            return;  // the file is chosen when the entry is activated
        }
        // A built-in language chosen takes the place of the language file.
        languageIndex_ = index;
        // Clearing the edit fires textChanged, which runs ShowLanguageChoice under the guard and
        // settles the selector on the language just picked, for example the entry whose data is 3.
        languageFile_->clear();
    });
    // activated fires on every user choice, even when the file entry is chosen again, so the
    // dialog can reopen for a different file.
    connect(languages_, &QComboBox::activated, this, [this](int position) {
        if (languages_->itemData(position).toInt() == kLanguageFileEntry) {
            ChooseLanguageFile(languageFile_);
            // Run after the dialog whether or not a file was taken, so a cancelled dialog with no
            // file named puts the selector back on the built-in language.
            ShowLanguageChoice();
        }
    });
}

void SettingsPage::ChooseLanguageFile(QLineEdit* file) {
    constexpr int kTitleLine = 280;  // "Открыть файл языка"
    const QString folder = terminal_.Paths.ProgramFolder;
    const QString current = file->text().trimmed();
    // The setting and the file it names are one pair of helpers: LanguageFilePath reads a setting
    // back as LanguageFileSetting writes it.
    const QString start = current.isEmpty() ? folder : LanguageFilePath(current, folder);
    const QString chosen = QFileDialog::getOpenFileName(this, terminal_.Message(kTitleLine), start,
                                                        QStringLiteral("Language (*.lng);;All files (*)"));
    // A cancelled dialog returns an empty string, and a name that does not exist is ignored, so
    // the edit keeps its earlier text in both cases.
    if (!chosen.isEmpty() && QFileInfo::exists(chosen)) {
        // The edit holds the name in the form the setting stores, written by LanguageFileSetting
        // relative to the program folder.
        file->setText(LanguageFileSetting(chosen, folder));
    }
}

void SettingsPage::ShowLanguageChoice() {
    // The flag is set around setCurrentIndex so the currentIndexChanged handler treats this change
    // as display only.
    showingLanguage_ = true;
    // A name of only spaces counts as no file, so the built-in language is shown.
    const bool fileNamed = !languageFile_->text().trimmed().isEmpty();
    languages_->setCurrentIndex(fileNamed ? SelectorPositionOfLanguageFile()
                                          : SelectorPositionOfLanguage(languageIndex_));
    showingLanguage_ = false;
}

QString SettingsPage::ColourDialogTitle() const {
    // Passes the message id, the caption length limit and a fallback text to the checked lookup.
    return terminal_.texts.CheckedCaption(kMsgChooseColour, kDialogCaptionLimit,
                                          QStringLiteral("Выбор цвета"));
}

// The caption colours of the table buttons: occupied, sent to the kitchen, bill printed,
// and a delivery's and a booking's table.
void SettingsPage::BuildTableColourControls(QVBoxLayout* layout) {
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    const auto colourButton = [this](const char* name) {
        // The button gets a callback rather than a string, so the title is looked up each time it
        // calls the callback, not once when the page is built.
        auto* button = new ColourButton(QString::fromLatin1(name), [this] { return ColourDialogTitle(); });
        binder_.Bind(button, QString::fromLatin1(name));
        return button;
    };
    // Two columns, so the captions of every language fit side by side.
    grid->addWidget(colourButton("ColorButton_Neopl"), 0, 0);
    grid->addWidget(colourButton("ColorButton_PslPetServis"), 0, 1);
    // The cell beside this button is left empty.
    grid->addWidget(colourButton("ColorButton_PslPet"), 1, 0);
    grid->addWidget(NamedLabel("Label_ColorDostavka"), 2, 0);
    grid->addWidget(colourButton("ColorButton_Dostavka"), 2, 1);
    grid->addWidget(NamedLabel("Label_ColorBron"), 3, 0);
    grid->addWidget(colourButton("ColorButton_CvBron"), 3, 1);
    // The stretch in a third column keeps the two used columns at their natural width on the left.
    grid->setColumnStretch(2, 1);
}

// The service charge: on or off, its value, and its method. The method is stored as it was
// chosen; applying the page resolves it (per guest without guests is percent).
void SettingsPage::BuildServiceControls(QVBoxLayout* layout) {
    // A checkable group, so its check state is the service charge's on/off setting, named after
    // the group.
    QGroupBox* service = AddGroup(layout, "CheckBox_NadbObsluz", true);
    // AddGroup always gives the group a QVBoxLayout, which makes this cast sound.
    QHBoxLayout* row = Row(static_cast<QVBoxLayout*>(service->layout()));
    auto* value = new QDoubleSpinBox;
    value->setObjectName(QStringLiteral("SpinEdit_NadbObsluz"));
    // Starts in the amount form, whose wide range does not clamp any value before the first fill.
    ShowServiceValueAs(value, false);
    row->addWidget(value);
    auto* methods = new QButtonGroup(service);
    struct Method {
        const char* name;
        ServiceChargeMethod kind;
    };
    const Method buttons[] = {{"RadioBox_NadbProc", kServicePercent},
                              {"RadioBox_NadbRub", kServiceFixedAmount},
                              {"RadioBox_NadbKolKl", kServicePerGuest}};
    for (const Method& method : buttons) {
        auto* button = new QRadioButton(QString::fromLatin1(method.name));
        button->setObjectName(QString::fromLatin1(method.name));
        methods->addButton(button, method.kind);
        row->addWidget(button);
    }
    row->addStretch(1);
    // Only the newly checked button reshapes the value; the unchecked signal of the button it
    // replaces is ignored.
    connect(methods, &QButtonGroup::idToggled, this, [value](int id, bool checked) {
        if (checked) {
            ShowServiceValueAs(value, id == kServicePercent);
        }
    });
    // The method first, so that the value is shown in its form.
    binder_.Bind(methods, QStringLiteral("ServiceChargeKind"));
    // Example: after a percent has been shown, a stored fixed amount of 250.50 is filled. With the
    // method filled first, the box is widened to the amount form and keeps 250.50; filled the
    // other way round, the percent range would clamp it to 100.
    binder_.Bind(value, QStringLiteral("ServiceChargeValue"));
}

QWidget* SettingsPage::BuildHallSection() {
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);

    // Checkable group: its check state is a setting of its own, named after the group.
    QGroupBox* staff = AddGroup(layout, "Panel_IspDanBO", true);
    auto* staffLayout = static_cast<QVBoxLayout*>(staff->layout());
    // Table buttons in the colour of their waiter.
    AddCheck(staffLayout, "CheckBox_IspCvOf");
    AddCheck(staffLayout, "CheckBox_IspCvOfPar");
    QCheckBox* autoSignOut = AddCheck(staffLayout, "CheckBox_AutVihStols");
    QSpinBox* autoSeconds =
        AddSpin(staffLayout, nullptr, "SpinEdit_AutVihStolsI", 10, 600, {}, "Label_AutVihStolsSek");
    AddCheck(staffLayout, "CheckBox_VihPechChek");
    AddCheck(staffLayout, "CheckBox_ZaprKasZakz");
    AddCheck(staffLayout, "CheckBox_NeOchRab");
    // The delay can be edited only while automatic sign-out is on.
    binder_.AddEnableRule([autoSignOut, autoSeconds] { autoSeconds->setEnabled(autoSignOut->isChecked()); });

    QGroupBox* tables = AddGroup(layout, "Panel_IspDopStol", true);
    auto* tablesLayout = static_cast<QVBoxLayout*>(tables->layout());
    AddCheck(tablesLayout, "CheckBox_ZapOBStol");
    auto* properties = new QPushButton(QStringLiteral("Button_SvStol"));
    properties->setObjectName(QStringLiteral("Button_SvStol"));
    tablesLayout->addWidget(properties);
    // The page opens no editor itself; it only emits the signal for its owner to act on.
    connect(properties, &QPushButton::clicked, this, &SettingsPage::tablePropertiesRequested);
    // The words before the table number above the order.
    AddEdit(layout, "Label_NadZ", "Edit_NadZ", kBookingCaptionLimit, QStringLiteral("BookingCaption"));

    QHBoxLayout* scheme = Row(layout);
    // Built by hand to share a row with the arrange button; its toggle does not run the enable
    // rules, since no rule here reads it.
    auto* useScheme = new WrappingCheckBox(QStringLiteral("Check_PokStoli"));
    useScheme->setObjectName(QStringLiteral("Check_PokStoli"));
    binder_.Bind(useScheme, QStringLiteral("Check_PokStoli"));
    auto* arrange = new QPushButton(QStringLiteral("Button_PokStoli"));
    arrange->setObjectName(QStringLiteral("Button_PokStoli"));
    scheme->addWidget(useScheme);
    scheme->addWidget(arrange);
    scheme->addStretch(1);
    connect(arrange, &QPushButton::clicked, this, &SettingsPage::arrangeTablesRequested);
    AddCheck(layout, "Check_PokStoliBO");
    AddCheck(layout, "Check_IspFonStol");
    QCheckBox* smaller = AddCheck(layout, "Check_UmenRazmSriftB");
    QSpinBox* percent =
        AddSpin(layout, nullptr, "SpinEdit_UmenRazmSrift", 5, 70, {}, "Label_UmenRazmSriftProc");
    // The reduction percent, 5 to 70, can be edited only while the smaller-font switch is on.
    binder_.AddEnableRule([smaller, percent] { percent->setEnabled(smaller->isChecked()); });
    BuildTableColourControls(layout);
    QCheckBox* guests = AddCheck(layout, "CheckBox_Klient");
    QSpinBox* guestCount = AddSpin(layout, "Label_Klient", "SpinEdit_Klient", 2, 99);
    // The guest count, 2 to 99, can be edited only while its switch is on.
    binder_.AddEnableRule([guests, guestCount] { guestCount->setEnabled(guests->isChecked()); });
    BuildServiceControls(layout);
    AddCheck(layout, "CheckBox_IspGridLine");
    AddCheck(layout, "CheckBox_VidItogSum");
    AddCheck(layout, "CheckBox_PokOtdeItogo");
    AddCheck(layout, "CheckBox_IspPaswPK");

    BuildMenuAndOrderControls(layout);

    // Touch control; the cursor, the on-screen keyboard and the keypad opacity follow it.
    QCheckBox* touch = AddCheck(layout, "CheckBox_IspSensor");
    QSpinBox* opacity = AddSpin(layout, "Label_ProzKl", "SpinEdit_ProzKl", 20, 100);
    QCheckBox* keyboard = AddCheck(layout, "CheckBox_EkranKL");
    QCheckBox* cursor = AddCheck(layout, "CheckBox_Kursor");
    binder_.AddEnableRule([touch, opacity, keyboard, cursor] {
        opacity->setEnabled(touch->isChecked());
        keyboard->setEnabled(touch->isChecked());
        cursor->setEnabled(touch->isChecked());
        // With touch control off, the cursor switch is forced on, so Gathered stores a ticked
        // cursor. The forced tick fires toggled and runs the rules once more, which changes
        // nothing further because the box is already checked.
        if (!touch->isChecked()) {
            cursor->setChecked(true);
        }
    });
    layout->addStretch(1);
    return section;
}

void SettingsPage::BuildMenuAndOrderControls(QVBoxLayout* layout) {
    QCheckBox* pictures = AddCheck(layout, "CheckBox_IspFotoBl");
    QCheckBox* pictureNames = AddCheck(layout, "CheckBox_IspFotoBl_Naim");
    binder_.AddEnableRule([pictures, pictureNames] { pictureNames->setEnabled(pictures->isChecked()); });
    AddCheck(layout, "CheckBox_DobCenaLB");
    QHBoxLayout* clicks = Row(layout);
    auto* clickLabel = new QLabel(QStringLiteral("Label_KolKlik"));
    clickLabel->setObjectName(QStringLiteral("Label_KolKlik"));
    clicks->addWidget(clickLabel);
    // Parented to the layout, so the group object is deleted with it.
    auto* clickKinds = new QButtonGroup(layout);
    auto* single = new QRadioButton(QStringLiteral("RadioBox_KolKlik1"));
    single->setObjectName(QStringLiteral("RadioBox_KolKlik1"));
    auto* twice = new QRadioButton(QStringLiteral("RadioBox_KolKlik2"));
    twice->setObjectName(QStringLiteral("RadioBox_KolKlik2"));
    clickKinds->addButton(single, 1);
    // Single click stores 1 and double click stores 0 under the setting RadioBox_KolKlik1.
    clickKinds->addButton(twice, 0);
    clicks->addWidget(single);
    clicks->addWidget(twice);
    clicks->addStretch(1);
    binder_.Bind(clickKinds, QStringLiteral("RadioBox_KolKlik1"));
    AddCheck(layout, "CheckBox_DobBlKol");
    AddCheck(layout, "CheckBox_NeSumBlDoZk");
    AddCheck(layout, "CheckBox_ZaprDobOtdel");
    AddCheck(layout, "CheckBox_PorcEdIzm");
    AddCheck(layout, "CheckBox_IfBO");
    AddCheck(layout, "CheckBox_IPrim");

    QCheckBox* barCodes = AddCheck(layout, "CheckBox_IspStrih");
    QSpinBox* dishDigits = AddSpin(layout, "Label_KolCfVK", "SpinEdit_KolCfVK", 3, 19);
    QSpinBox* weightPower = AddSpin(layout, "Label_CtepVes", "SpinEdit_CtepVes", 0, 6);
    QCheckBox* cardReader = AddCheck(layout, "Check_IspRFID_BL");
    // The dish-code digits, the weight power and the card reader switch follow the bar-code switch
    // together.
    binder_.AddEnableRule([barCodes, dishDigits, weightPower, cardReader] {
        for (QWidget* follower : std::initializer_list<QWidget*>{dishDigits, weightPower, cardReader}) {
            follower->setEnabled(barCodes->isChecked());
        }
    });

    QCheckBox* stopList = AddCheck(layout, "CheckBox_IspStopList");
    QCheckBox* dropAtZero = AddCheck(layout, "CheckBox_NulOtklBl");
    QCheckBox* colourSoldOut = AddCheck(layout, "CheckBox_CvtNulBl");
    // Dropping a dish at zero and colouring sold-out dishes make sense only with the stop list on.
    binder_.AddEnableRule([stopList, dropAtZero, colourSoldOut] {
        dropAtZero->setEnabled(stopList->isChecked());
        colourSoldOut->setEnabled(stopList->isChecked());
    });

    QCheckBox* removals = AddCheck(layout, "CheckBox_VUchetUdal");
    QHBoxLayout* roles = Row(layout);
    std::vector<QWidget*> removalFollowers;
    // These four boxes are made by hand to sit in one row; no rule reads them, so their toggles
    // run no rules.
    for (const char* name :
         {"CheckBox_VUchetUdalK", "CheckBox_VUchetUdalB", "CheckBox_VUchetUdalO", "CheckBox_VUchetUdalKs"}) {
        auto* box = new WrappingCheckBox(QString::fromLatin1(name));
        box->setObjectName(QString::fromLatin1(name));
        roles->addWidget(box);
        binder_.Bind(box, QString::fromLatin1(name));
        removalFollowers.push_back(box);
    }
    roles->addStretch(1);
    removalFollowers.push_back(AddCheck(layout, "CheckBox_VUchetUdalPS"));
    removalFollowers.push_back(AddCheck(layout, "CheckBox_VnUdBlChek"));
    // The followers vector is copied into the rule, so the local vector may go out of scope after
    // this function returns.
    binder_.AddEnableRule([removals, removalFollowers] {
        for (QWidget* follower : removalFollowers) {
            follower->setEnabled(removals->isChecked());
        }
    });

    // The fonts of the hall lists are taken at once when their dialog closes.
    AddCheck(layout, "Check_IspFontUmolt");
    struct FontButton {
        const char* name;
        // A pointer to member picks which of the four Settings fonts a button edits.
        TFon Settings::*font;
    };
    const FontButton fonts[] = {{"ButtonShrTipBl", &Settings::FontA},
                                {"ButtonShrNamBl", &Settings::FontB},
                                {"ButtonShrZakaz", &Settings::FontC},
                                {"ButtonShrItogo", &Settings::FontD}};
    // Two by two, so the captions of every language fit beside each other.
    auto* fontGrid = new QGridLayout;
    layout->addLayout(fontGrid);
    int fontPlace = 0;
    for (const FontButton& entry : fonts) {
        auto* button = new QPushButton(QString::fromLatin1(entry.name));
        button->setObjectName(QString::fromLatin1(entry.name));
        // Placed two by two: buttons 0 to 3 go to cells (0,0), (0,1), (1,0) and (1,1).
        fontGrid->addWidget(button, fontPlace / 2, fontPlace % 2);
        ++fontPlace;
        connect(button, &QPushButton::clicked, this, [this, button, font = entry.font] {
            bool chosen = false;
            const QFont picked =
                QFontDialog::getFont(&chosen, ToQFont(terminal_.settings.*font), this, button->text());
            if (chosen) {
                // Written straight into the terminal's settings and marked as changed, outside the
                // binder; Gathered copies these fonts from base like any other unbound field.
                terminal_.settings.*font = FromQFont(picked, terminal_.settings.*font);
                terminal_.MarkDataChanged();
                terminal_.prompts().Beep(MessageKind::Information);
            }
        });
    }
}

QWidget* SettingsPage::BuildPasswordSection() {
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    auto* limitLabel = new QLabel(QStringLiteral("Label_Parol20"));
    limitLabel->setObjectName(QStringLiteral("Label_Parol20"));
    layout->addWidget(limitLabel);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    grid->setColumnStretch(0, 1);  // the switches take the room the password fields leave
    int row = 0;
    // One grid row per password switch, in the order of kPasswordSwitches, plus one extra row
    // after the print switch.
    for (const PasswordSwitch which : kPasswordSwitches) {
        const PasswordSwitchEntry& entry = SwitchEntry(which);
        auto* box = new WrappingCheckBox(QString::fromLatin1(entry.switchName));
        box->setObjectName(QString::fromLatin1(entry.switchName));
        grid->addWidget(box, row, 0);
        binder_.Bind(box, QString::fromLatin1(entry.switchName));
        std::vector<QWidget*> followers;
        // A null name skips that edit, so a switch has zero, one or two password fields.
        for (const char* editName : {entry.firstName, entry.secondName}) {
            if (editName == nullptr) {
                continue;
            }
            auto* edit = new QLineEdit;
            edit->setObjectName(QString::fromLatin1(editName));
            edit->setEchoMode(QLineEdit::Password);
            edit->setMaxLength(kPasswordLimit);
            edit->setFixedWidth(kPasswordEditWidth);
            // Columns follow the edits made so far: a switch with only a second name gets it in
            // column 1.
            grid->addWidget(edit, row, static_cast<int>(followers.size()) + 1);
            binder_.Bind(edit, QString::fromLatin1(editName));
            followers.push_back(edit);
        }
        ++row;
        if (which == PasswordSwitch::PrintCheck) {
            auto* secondPrint = new WrappingCheckBox(QStringLiteral("CheckBox_VtorPechParol"));
            secondPrint->setObjectName(QStringLiteral("CheckBox_VtorPechParol"));
            // Takes the row after the print switch and spans all three columns; row is advanced
            // again so the next switch goes below it.
            grid->addWidget(secondPrint, row++, 0, 1, 3);
            binder_.Bind(secondPrint, QStringLiteral("CheckBox_VtorPechParol"));
            followers.push_back(secondPrint);
        }
        const bool needsRegistrar = which == PasswordSwitch::IgnoreFiscalRegistrar;
        binder_.AddEnableRule([this, box, followers, needsRegistrar] {
            // Paying without the registrar is only a question while the registrar is used and may be
            // left out.
            const bool allowed = !needsRegistrar || (terminal_.settings.Check_IspFisReg &&
                                                     terminal_.settings.Check_RazrIgnorFisReg);
            box->setEnabled(allowed);
            for (QWidget* follower : followers) {
                // A follower is enabled only while its switch is both enabled and checked.
                follower->setEnabled(allowed && box->isChecked());
            }
        });
        // Each switch re-runs every rule when toggled, keeping its own password fields in step.
        connect(box, &QCheckBox::toggled, this, [this] { binder_.RunEnableRules(); });
    }
    layout->addStretch(1);
    return section;
}

}  // namespace qv
