#pragma once

#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include "model/text_fit.h"

#include "model/font_choice.h"

namespace qv {

// The version text that opens the local data file. Spare string slots of the
// settings are written with it too.
inline constexpr char kLocalDataVersionText[] = "2.09zs";

// The RFID reader library used until another one is configured.
inline constexpr char kDefaultCardReaderLibrary[] = "function.so";

// The value of the table count marker: the index of the last of the 301 tables.
inline constexpr std::int32_t kTableCountMarkerValue = 300;

inline QString LocalDataVersionText() {
    return QString::fromLatin1(kLocalDataVersionText);
}

// Every setting of the terminal, in the order of the settings block of the local
// data file. One line per entry:
//   X(number, name, width, type, limit, reserved, default...)
//   A(number, name, width, element type, count, limit, reserved, default...)  (an array entry)
// The width is the stored encoding (B 1 byte, W 2, I 4, R 8, S a string of at
// most `limit` characters, F a font choice); `reserved` entries only keep the
// layout. Entry 271, the 301 table records, belongs to the table list and is not
// a setting. Entry 349 is seven strings: the service code, the card reader
// library and five spare slots.
// The struct below and the entry table of model/settings_table.h are both built
// from this one list, so they cannot disagree.
// clang-format off
#define QV_SETTINGS_ENTRIES(X, A) \
    X(1, DataMode, B, std::uint8_t, 0, false, 0) /* 0 file mode, 2 database mode */ \
    X(2, Edit_IPServer, S, QString, 29, false, QStringLiteral("127.0.0.1")) /* database server address */ \
    X(3, SpinEdit_Portt, I, std::int32_t, 0, false, 3050) /* database server port (kept, not passed to the connection) */ \
    X(4, Edit_FileBD, S, QString, 299, false, ) /* database file on the server; a bare name is resolved by the server */ \
    X(5, EstablishmentId, I, std::int32_t, 0, false, 0) /* id of this terminal's establishment */ \
    X(6, CheckBox_AvtoDobav, B, bool, 0, false, true) /* add orders to the database automatically */ \
    X(7, MaxDelay, W, std::uint16_t, 0, false, 60) /* hall refresh period and look-back, seconds (5..60) */ \
    X(8, CheckBox_AvtoObovK, B, bool, 0, false, false) /* kitchen mode: refresh period chosen automatically */ \
    X(9, RefreshSeconds, W, std::uint16_t, 0, false, 60) /* refresh cycle period, seconds (10..600) */ \
    X(10, KioskWindow, B, bool, 0, false, false) /* kiosk window state */ \
    X(11, FixedWorkplace, B, bool, 0, false, false) /* terminal fixed to one workplace kind */ \
    X(12, FixedWorkplaceKind, B, std::uint8_t, 0, false, 1) /* 1 establishment, 2 kitchen */ \
    X(13, WorkDayStart, R, double, 0, false, 10.0 / 24.0) /* start of the working day, fraction of a day */ \
    X(14, WorkDayEnd, R, double, 0, false, 23.0 / 24.0) /* end of the working day, fraction of a day (1.0 is midnight) */ \
    X(15, CheckBox_AvtoShir, B, bool, 0, false, true) /* kitchen screen: automatic column widths */ \
    X(16, CheckBox_PokPolosuK, B, bool, 0, false, true) /* kitchen screen: refresh countdown gauge */ \
    X(17, KitchenOrderPanelWidth, W, std::uint16_t, 0, false, 350) /* kitchen screen: width of one order panel */ \
    X(18, KitchenColumnWidth1, W, std::uint16_t, 0, false, 30) /* kitchen order table: check box column */ \
    X(19, KitchenColumnWidth2, W, std::uint16_t, 0, false, 200) /* kitchen order table: dish name column */ \
    X(20, KitchenColumnWidth3, W, std::uint16_t, 0, false, 60) /* kitchen order table: portion column */ \
    X(21, KitchenColumnWidth4, W, std::uint16_t, 0, false, 50) /* kitchen order table: quantity column */ \
    X(22, KitchenColumnWidth5, W, std::uint16_t, 0, false, 100) /* kitchen order table: station column */ \
    X(23, KitchenColumnWidth6, W, std::uint16_t, 0, false, 120) /* kitchen order table: note column */ \
    X(24, KitchenColumnWidth7, W, std::uint16_t, 0, false, 120) /* kitchen order table: modifier column */ \
    X(25, SpinEdit_KolRad, B, std::uint8_t, 0, false, 2) /* kitchen screen: rows of order panels (1..10) */ \
    X(26, CheckBox_SoobKyh, B, bool, 0, false, false) /* allow messages to the kitchen */ \
    X(27, CheckBox_SoobZal, B, bool, 0, false, false) /* allow messages to the hall */ \
    X(28, RadioBox_PoluSoob1, B, std::uint8_t, 0, false, 2) /* how messages arrive: 1 message box, 2 pop-up window */ \
    X(29, FontE, F, TFon, 49, false, DefaultFont(10)) /* kitchen order table font */ \
    X(30, FontF, F, TFon, 49, false, DefaultFont(10, kFontBold)) /* kitchen order header font */ \
    X(31, CheckBox_OtmKuh, B, bool, 0, false, false) /* readiness marks on kitchen dishes */ \
    X(32, CheckBox_OcheredKuh, B, bool, 0, false, true) /* queue orders that do not fit the kitchen screen */ \
    X(33, CheckBox_CvetStol, B, bool, 0, false, true) /* colour stripe per kitchen order */ \
    X(34, RadioBox_StolHV, B, std::uint8_t, 0, false, 0) /* kitchen header layout: 0 horizontal, 1 vertical */ \
    X(35, CheckBox_IschZakBl, B, bool, 0, false, false) /* remove dishes from the panel once marked ready */ \
    X(36, CheckBox_KolonIzm, B, bool, 0, false, true) /* kitchen: show the note column */ \
    X(37, CheckBox_KolonPorc, B, bool, 0, false, true) /* kitchen: show the portion column */ \
    X(38, CheckBox_PorcEdIzm, B, bool, 0, false, true) /* attach the unit to the portion */ \
    X(39, RadioBox_KolonPorc1, B, std::uint8_t, 0, false, 1) /* kitchen portion column: 1 single portion, 2 sum */ \
    X(40, CheckBox_ZakrZak, B, bool, 0, false, false) /* kitchen may close orders */ \
    X(41, CheckBox_ZakrZakSoob, B, bool, 0, false, false) /* message to the hall when the kitchen closes an order */ \
    X(42, CheckBox_PokTimSozd, B, bool, 0, false, true) /* kitchen header: time created or updated */ \
    X(43, CheckBox_PokZaved, B, bool, 0, false, false) /* kitchen header: establishment name */ \
    X(44, CheckBox_SdvZak, B, bool, 0, false, true) /* move the other orders up when one leaves */ \
    X(45, CheckBox_DvigZak, B, bool, 0, false, false) /* kitchen panels can be moved by hand */ \
    X(46, CheckBox_IzmRazmZak, B, bool, 0, false, false) /* kitchen panels can be resized by hand */ \
    X(47, CheckBox_ZvukKuh, B, bool, 0, false, false) /* system beep instead of the kitchen sound files */ \
    X(48, Edit_FZvukKuh, S, QString, 299, false, QStringLiteral("sound1.wav")) /* kitchen sound: order added */ \
    X(49, Edit_FZvukKuh2, S, QString, 299, false, QStringLiteral("sound2.wav")) /* kitchen sound: dish added */ \
    X(50, Edit_FZvukKuh3, S, QString, 299, false, QStringLiteral("sound3.wav")) /* kitchen sound: dish deleted */ \
    X(51, Edit_FZvukKuh4, S, QString, 299, false, QStringLiteral("sound4.wav")) /* kitchen sound: order deleted */ \
    X(52, Edit_Name_Zavd, S, QString, 149, false, ) /* establishment name */ \
    X(53, Edit_INN_Zavd, S, QString, 149, false, ) /* establishment tax number */ \
    X(54, Edit_Adr_Zavd, S, QString, 149, false, ) /* establishment address */ \
    X(55, TableCount, I, std::int32_t, 0, false, 25) /* number of tables on the board (1..300) */ \
    X(56, IspolZvuk, B, bool, 0, false, true) /* use sound */ \
    X(57, PokazHint, B, bool, 0, false, true) /* show hints */ \
    X(58, Pok_Predupr, B, bool, 0, false, true) /* show warnings (confirmations before removing) */ \
    X(59, PriceRounding, B, std::uint8_t, 0, false, 1) /* price rounding step: 1 = 0.01, 2 = 0.10, 3 = 1, 4 = 10, 5 = 100, 6 = 1000 */ \
    X(60, PrinterClient, S, QString, 299, false, ) /* printer for client checks */ \
    X(61, PrinterKitchen, S, QString, 299, false, ) /* printer for kitchen checks */ \
    X(62, PrinterBarman, S, QString, 299, false, ) /* printer for barman checks */ \
    X(63, PrinterWaiter, S, QString, 299, false, ) /* printer for waiter checks */ \
    X(64, PrinterCashier, S, QString, 299, false, ) /* printer for cashier checks */ \
    X(65, PrinterClient2, S, QString, 299, false, ) /* duplicate printer for client checks */ \
    X(66, PrinterKitchen2, S, QString, 299, false, ) /* duplicate printer for kitchen checks */ \
    X(67, PrinterBarman2, S, QString, 299, false, ) /* duplicate printer for barman checks */ \
    X(68, PrinterWaiter2, S, QString, 299, false, ) /* duplicate printer for waiter checks */ \
    X(69, PrinterCashier2, S, QString, 299, false, ) /* duplicate printer for cashier checks */ \
    X(70, CheckBox_Klient, B, bool, 0, false, false) /* record the number of guests in the order */ \
    X(71, SpinEdit_Klient, B, std::uint8_t, 0, false, 20) /* entries of the guest-count selector (2..99) */ \
    X(72, CheckBox_IspCvOf, B, bool, 0, false, false) /* colour table buttons by the waiter's colour */ \
    X(73, CheckBox_IspCvOfPar, B, bool, 0, false, false) /* staff sign in with their personal password */ \
    X(74, CheckBox_ParolA, B, bool, 0, false, false) /* password for the administrator mode */ \
    X(75, CheckBox_ParolZakaz, B, bool, 0, false, false) /* password for working with orders */ \
    X(76, CheckBox_ParolOpZak, B, bool, 0, false, false) /* password for paying orders */ \
    X(77, CheckBox_PecPSZ, B, bool, 0, false, false) /* print the full order on every service check */ \
    X(78, CheckBox_HranKas, B, bool, 0, false, true) /* keep the cash drawer after the program closes */ \
    X(79, CheckBox_ParolPetChek, B, bool, 0, false, false) /* password for printing the bill */ \
    X(80, CheckBox_IstorZakz, B, bool, 0, false, true) /* keep the order history */ \
    X(81, SpinEdit_IstorZakz, I, std::int32_t, 0, false, 20) /* days of order history kept (1..180) */ \
    X(82, EditF_Kl, S, QString, 299, false, ) /* client check template file */ \
    X(83, EditF_Ost, S, QString, 299, false, ) /* template file of the other checks */ \
    X(84, CheckBox_ParolUstPrim, B, bool, 0, false, false) /* password for setting line notes */ \
    X(85, RadioBox_KolKlik1, B, std::uint8_t, 0, false, 0) /* dishes added by 1 single click, 0 double click */ \
    X(86, CheckBox_VidItogSum, B, bool, 0, false, true) /* highlight the total */ \
    X(87, KitchenScreenRoles, B, std::uint8_t, 0, false, 1) /* kitchen screen roles: bit 0 kitchen, 1 barman, 2 waiter, 3 cashier */ \
    X(88, CheckBox_ObnovDan, B, bool, 0, false, true) /* refresh data when the work mode changes */ \
    X(89, CheckBox_NadbObsluz, B, bool, 0, false, false) /* use a service charge */ \
    X(90, ServiceChargeValue, R, double, 0, false, 10.0) /* service charge: percent or amount */ \
    X(91, ServiceChargeKind, B, std::uint8_t, 0, false, 1) /* service method: 0 fixed amount, 1 percent, 2 per guest */ \
    X(92, TypeListWidth, I, std::int32_t, 0, false, 200) /* width of the dish-type list */ \
    X(93, DishListWidth, I, std::int32_t, 0, false, 300) /* width of the dish panel and picture strip */ \
    X(94, CheckBox_VnUdBlChek, B, bool, 0, false, false) /* record removed dishes only after the check was printed */ \
    X(95, CheckBox_ZaprZDpOZ, B, bool, 0, false, false) /* forbid closing the day with open orders */ \
    X(96, Panel_SpisKuh, B, bool, 0, false, false) /* assign kitchen dishes to stations */ \
    X(97, CheckBox_IspCvKuh, B, bool, 0, false, false) /* use station colours */ \
    X(98, CheckBox_IspCvKuhPar, B, bool, 0, false, false) /* station passwords for readiness marks */ \
    X(99, Reserved99, R, double, 0, true, 0.0) /* unused */ \
    X(100, CheckBox_CvtNulBl, B, bool, 0, false, true) /* colour sold-out dishes */ \
    X(101, ColorButton_CvtNulBlC, I, std::int32_t, 0, false, 0xC0C0C0) /* colour of sold-out dishes */ \
    X(102, CheckBox_IspStopList, B, bool, 0, false, false) /* use the stop list */ \
    X(103, CheckBox_NulOtklBl, B, bool, 0, false, false) /* drop a dish from the menu when its stock reaches zero */ \
    X(104, CheckBox_VUchetUdal, B, bool, 0, false, true) /* record removed dishes */ \
    X(105, CheckBox_VUchetUdalK, B, bool, 0, false, true) /* record removed kitchen dishes */ \
    X(106, CheckBox_VUchetUdalB, B, bool, 0, false, true) /* record removed barman dishes */ \
    X(107, CheckBox_VUchetUdalO, B, bool, 0, false, true) /* record removed waiter dishes */ \
    X(108, CheckBox_VUchetUdalKs, B, bool, 0, false, true) /* record removed cashier dishes */ \
    X(109, CheckBox_VUchetUdalPS, B, bool, 0, false, false) /* ask a reason and written-off mark on removal */ \
    X(110, CheckBox_IspDK, B, bool, 0, false, true) /* use discount cards */ \
    X(111, CheckBox_AutEntrDK, B, bool, 0, false, true) /* enter a card code automatically */ \
    X(112, CheckBox_PokDanDK, B, bool, 0, false, true) /* show the card owner's data after identification */ \
    X(113, CheckBox_ZakrDanDK, B, bool, 0, false, true) /* close the card data window automatically */ \
    X(114, SpinEdit_ZakrDanSekDK, B, std::uint8_t, 0, false, 10) /* after this many seconds */ \
    X(115, DiscountKind, B, std::uint8_t, 0, false, 0) /* 0 fixed discount, 1 growing by accumulated sum */ \
    X(116, CheckBox_SbosAutoNarDK, B, bool, 0, false, true) /* reset accumulated sums automatically */ \
    X(117, RadioBox_SbosNarDK1, B, std::uint8_t, 0, false, 0) /* reset period: 0 per month, 1 per year */ \
    X(118, LastSumResetDate, R, double, 0, false, 0.0) /* date of the last reset of accumulated sums */ \
    X(119, CheckBox_IspPaswPK, B, bool, 0, false, false) /* staff identify with plastic cards */ \
    X(120, CheckBox_FotoBD, B, bool, 0, false, false) /* take pictures only from the database */ \
    X(121, CheckBox_EdinBDDK, B, bool, 0, false, true) /* one card base for all establishments */ \
    X(122, CheckBox_PetDanDK, B, bool, 0, false, true) /* print the card data on the check */ \
    X(123, CheckBox_ZaprVdDK, B, bool, 0, false, false) /* forbid typing a card code by hand */ \
    X(124, CheckBox_ParolZakProg, B, bool, 0, false, false) /* password for closing the program */ \
    X(125, CheckBox_ParolZakDen, B, bool, 0, false, false) /* password for closing the day and clearing the cash drawer */ \
    X(126, CheckBox_ParolUdalBl, B, bool, 0, false, false) /* password for removing dishes */ \
    X(127, CheckBox_ParolSkidkObsl, B, bool, 0, false, false) /* password for discounts and the service charge */ \
    X(128, Password_ParolZakaz, S, QString, 29, false, ) /* password: working with orders */ \
    X(129, Password_ParolUdalBl, S, QString, 29, false, ) /* password: removing dishes */ \
    X(130, Password_ParolSkidkObsl, S, QString, 29, false, ) /* password: discount and service charge */ \
    X(131, Password_ParolUstPrim, S, QString, 29, false, ) /* password: setting notes */ \
    X(132, Password_ParolOpZak, S, QString, 29, false, ) /* password: paying orders */ \
    X(133, Password_ParolZakProg, S, QString, 29, false, ) /* password: closing the program */ \
    X(134, Password_ParolZakDen, S, QString, 29, false, ) /* password: closing the cash day */ \
    X(135, CheckBox_ChekOplatZal, B, bool, 0, false, false) /* print hall checks only at payment */ \
    X(136, CheckBox_PanelUprvl, B, bool, 0, false, false) /* hide the control panel on a dedicated workplace */ \
    X(137, ControlPanelRolledUp, B, bool, 0, false, false) /* roll-up state of the control panel */ \
    X(138, FontA, F, TFon, 49, false, DefaultFont(12)) /* dish-type list font */ \
    X(139, FontB, F, TFon, 49, false, DefaultFont(12)) /* dish list font */ \
    X(140, FontC, F, TFon, 49, false, DefaultFont(10)) /* order list font */ \
    X(141, FontD, F, TFon, 49, false, DefaultFont(12, kFontBold)) /* totals font */ \
    X(142, CheckBox_IspSensor, B, bool, 0, false, false) /* touch-screen control */ \
    X(143, CheckBox_Kursor, B, bool, 0, false, true) /* show the mouse cursor */ \
    X(144, CheckBox_IspGridLine, B, bool, 0, false, true) /* grid lines in the order list */ \
    X(145, TableStripHeight, I, std::int32_t, 0, false, 251) /* height of the table strip */ \
    X(146, SpinEdit_ProzKl, B, std::uint8_t, 0, false, 90) /* opacity of the keypad windows, percent (20..100) */ \
    X(147, CheckBox_IPrim, B, bool, 0, false, true) /* hall rows coloured by note and readiness */ \
    X(148, ColorButton_IPrimIP, I, std::int32_t, 0, false, 0x80FFFF) /* hall colour: cook later */ \
    X(149, ColorButton_IPrimIV, I, std::int32_t, 0, false, 0xFFC080) /* hall colour: take away */ \
    X(150, CheckBox_BPrimK, B, bool, 0, false, true) /* kitchen rows coloured by note and change */ \
    X(151, ColorButton_IPrimKP, I, std::int32_t, 0, false, 0x80FFFF) /* kitchen colour: cook later */ \
    X(152, ColorButton_IPrimKV, I, std::int32_t, 0, false, 0xFFC080) /* kitchen colour: take away */ \
    X(153, ColorButton_IzmenK, I, std::int32_t, 0, false, 0xC0C0FF) /* kitchen colour: added or reduced */ \
    X(154, RadioBox_ZakRZakK0, B, std::uint8_t, 0, false, 0) /* kitchen closes orders after: 0 payment, 1 check printing, 2 never */ \
    X(155, ColorButton_IPrimGotov, I, std::int32_t, 0, false, 0x80FF80) /* colour: ready in the kitchen */ \
    X(156, Password_ParolPetChek, S, QString, 29, false, ) /* password: printing checks */ \
    X(157, Panel_IspDanBO, B, bool, 0, false, false) /* record barman / waiter data in orders */ \
    X(158, LanguageIndex, B, std::uint8_t, 0, false, 0) /* built-in language (0..15) */ \
    X(159, LanguageFileName, S, QString, 299, false, ) /* chosen language file, empty for a built-in language */ \
    X(160, CheckBox_PokPriv, B, bool, 0, false, true) /* show the welcome page at start */ \
    X(161, WorkMode, B, std::uint8_t, 0, false, 1) /* work mode at the last save */ \
    A(162, OrderListColumnWidths, I, std::int32_t, 7, 0, false, 40, 200, 60, 60, 80, 80, 100) /* widths of the order list columns */ \
    A(163, OrderEditColumnWidths, I, std::int32_t, 8, 0, false, 30, 220, 60, 60, 80, 90, 100, 100) /* widths of the order line list columns */ \
    A(164, ClientListColumnWidths, I, std::int32_t, 12, 0, false, 60, 200, 100, 100, 80, 80, 80, 80, 100, 150, 150, 100) /* widths of the discount client list columns */ \
    X(165, WindowLeft, I, std::int32_t, 0, false, 50) /* normal window left */ \
    X(166, WindowTop, I, std::int32_t, 0, false, 50) /* normal window top */ \
    X(167, WindowHeight, I, std::int32_t, 0, false, 670) /* normal window height */ \
    X(168, WindowWidth, I, std::int32_t, 0, false, 800) /* normal window width */ \
    X(169, Reserved169, I, std::int32_t, 0, true, 0) /* unused */ \
    A(170, HotKeyDishes, I, std::int32_t, 12, 0, false, ) /* dish id of each function key F1..F12, 0 for an empty slot */ \
    X(171, BookingCaption, S, QString, 29, false, QStringLiteral("Заказ столика №")) /* text before the table number */ \
    X(172, ColorButton_Neopl, I, std::int32_t, 0, false, 0x000000) /* table caption colour: unpaid */ \
    X(173, ColorButton_PslPet, I, std::int32_t, 0, false, 0x000000) /* table caption colour: after check printing */ \
    X(174, CheckBox_IfAd, B, bool, 0, false, false) /* dish list rows coloured by responsible */ \
    X(175, ColorButton_K, I, std::int32_t, 0, false, 0xC0FFFF) /* dish list colour: kitchen */ \
    X(176, ColorButton_B, I, std::int32_t, 0, false, 0xFFE0C0) /* dish list colour: barman */ \
    X(177, ColorButton_O, I, std::int32_t, 0, false, 0xC0FFC0) /* dish list colour: waiter */ \
    X(178, ColorButton_Ks, I, std::int32_t, 0, false, 0xE0C0FF) /* dish list colour: cashier */ \
    X(179, CheckBox_IfBO, B, bool, 0, false, false) /* order rows coloured by responsible */ \
    X(180, ColorButton_K2, I, std::int32_t, 0, false, 0xC0FFFF) /* order colour: kitchen */ \
    X(181, ColorButton_B2, I, std::int32_t, 0, false, 0xFFE0C0) /* order colour: barman */ \
    X(182, ColorButton_O2, I, std::int32_t, 0, false, 0xC0FFC0) /* order colour: waiter */ \
    X(183, ColorButton_Ks2, I, std::int32_t, 0, false, 0xE0C0FF) /* order colour: cashier */ \
    X(184, Edit_Name_Firm, S, QString, 149, false, ) /* company name */ \
    A(185, Signatories, S, QString, 6, 149, false, QStringLiteral("Директор"), QStringLiteral("Иванов И.И."), QStringLiteral("Администратор"), QStringLiteral("Петров П.П."), QStringLiteral("Бухгалтер"), QStringLiteral("Сидоров С.С.")) /* position 1, name 1, position 2, name 2, position 3, name 3 */ \
    X(186, ReportsToScreen, B, bool, 0, false, true) /* reports to the screen (true) or the printer */ \
    X(187, CheckBox_CK, B, bool, 0, false, true) /* service check for the kitchen */ \
    X(188, CheckBox_CB, B, bool, 0, false, true) /* service check for the barman */ \
    X(189, CheckBox_CO, B, bool, 0, false, false) /* service check for the waiter */ \
    X(190, CheckBox_CKs, B, bool, 0, false, false) /* service check for the cashier */ \
    X(191, CheckBox_COb, B, bool, 0, false, true) /* client check */ \
    X(192, CheckBox_CK2, B, bool, 0, false, false) /* duplicate kitchen check */ \
    X(193, CheckBox_CB2, B, bool, 0, false, false) /* duplicate barman check */ \
    X(194, CheckBox_CO2, B, bool, 0, false, false) /* duplicate waiter check */ \
    X(195, CheckBox_CKs2, B, bool, 0, false, false) /* duplicate cashier check */ \
    X(196, CheckBox_COb2, B, bool, 0, false, false) /* duplicate client check */ \
    X(197, CheckBox_Dob_DE, B, bool, 0, false, false) /* add the currency unit to amounts */ \
    X(198, CurrencyName, S, QString, 29, false, QStringLiteral("руб.")) /* currency unit */ \
    X(199, CheckBox_PoslNadpB, B, bool, 0, false, true) /* print the closing line of the check */ \
    X(200, CheckFooterText, S, QString, 99, false, QStringLiteral("Приятного аппетита")) /* closing line of the client check */ \
    X(201, SpinEdit_KolCopChek, I, std::int32_t, 0, false, 1) /* copies of the client check (0..100) */ \
    X(202, CurrentCheckNumber, I, std::int32_t, 0, false, 0) /* current check number */ \
    X(203, AutoCheckNumber, B, bool, 0, false, false) /* set the check number automatically at start */ \
    X(204, SpinEdit_NNomCheta, I, std::int32_t, 0, false, 1) /* initial check number */ \
    X(205, SkinIndex, I, std::int32_t, 0, false, 28) /* visual skin */ \
    X(206, CheckBox_IspFotoBl, B, bool, 0, false, false) /* dish pictures instead of the plain dish list */ \
    X(207, CheckBox_ObnovDanBO, B, bool, 0, false, false) /* refresh data in the barman / waiter mode */ \
    X(208, RadioBox_PorcOtr1, B, std::uint8_t, 0, false, 1) /* portion on checks: 1 single, 2 sum */ \
    X(209, CheckBox_ParolN, B, bool, 0, false, false) /* password for the settings mode */ \
    X(210, CheckBox_ParolZ, B, bool, 0, false, false) /* password for the cash closing mode */ \
    X(211, CheckBox_NadbObslu_NV, B, bool, 0, false, true) /* no service charge on take-away dishes */ \
    X(212, ReportFontIndex, I, std::int32_t, 0, false, -1) /* index of the report font in the installed font list */ \
    X(213, PasEdit_ParolA, S, QString, 29, false, ) /* administrator mode password */ \
    X(214, PasEdit_ParolN, S, QString, 29, false, ) /* settings mode password */ \
    X(215, PasEdit_ParolZ, S, QString, 29, false, ) /* cash closing mode password */ \
    X(216, CheckBox_IspFotoBl_Naim, B, bool, 0, false, true) /* dish name under its picture */ \
    X(217, Edit_FotoPriv, S, QString, 299, false, ) /* picture of the welcome page */ \
    X(218, CheckBox_MinProdOtklBl, B, bool, 0, false, false) /* drop dishes whose product reached its minimum */ \
    X(219, RadioBox_StopListBl, B, std::uint8_t, 0, false, 1) /* stop list kind: 1 by dish quantity, 2 otherwise */ \
    X(220, CheckBox_VestiLog, B, bool, 0, false, true) /* keep the action log */ \
    X(221, CheckBox_LogSvoi, B, bool, 0, false, false) /* show only this terminal's log */ \
    X(222, ReportPrinter, S, QString, 299, false, ) /* printer for reports */ \
    X(223, CheckBox_OtprOtchMail, B, bool, 0, false, false) /* e-mail the cash closing report */ \
    X(224, Edit_OtchMail, S, QString, 99, false, ) /* address for the cash closing report */ \
    X(225, SpinEdit_VestiLogD, I, std::int32_t, 0, false, 7) /* days the action log keeps (1..60) */ \
    X(226, CheckRadio_DatPoslProfIsp, B, bool, 0, false, false) /* check for program updates */ \
    X(227, Check_IspFontUmolt, B, bool, 0, false, false) /* skin font instead of the hall font choices */ \
    X(228, CheckBox_ZaprZakPustKas, B, bool, 0, false, false) /* forbid closing an empty cash drawer */ \
    X(229, CheckBox_NeOchRab, B, bool, 0, false, false) /* keep the waiter after payment */ \
    X(230, CheckBox_IzmNadbObsluz, B, bool, 0, false, false) /* allow changing the service charge by hand */ \
    X(231, CheckBox_AutoSohrTipBl, B, bool, 0, false, true) /* save data after editing a dish type or dish */ \
    X(232, CheckBox_ChekUdlBl, B, bool, 0, false, false) /* print a check when a dish is removed */ \
    X(233, CheckBox_UbrKnOpl, B, bool, 0, false, false) /* hide the payment button */ \
    X(234, CheckBox_AutVihStols, B, bool, 0, false, false) /* sign out automatically */ \
    X(235, CheckBox_ZapOBStol, B, bool, 0, false, false) /* bind staff to tables */ \
    X(236, SpinEdit_AutVihStolsI, I, std::int32_t, 0, false, 60) /* seconds before the automatic sign-out (10..600) */ \
    X(237, CheckBox_ZaprRabProg, B, bool, 0, false, false) /* forbid working without the server */ \
    X(238, Check_IspFontUmoltK, B, bool, 0, false, false) /* skin font instead of the kitchen font choices */ \
    X(239, CheckBox_ZaprKasZakz, B, bool, 0, false, false) /* forbid the cashier to edit orders */ \
    X(240, CheckBox_VihPechChek, B, bool, 0, false, false) /* print service checks on sign-out */ \
    X(241, SpinEdit_PausMChek, I, std::int32_t, 0, false, 0) /* pause between printed checks, ms (0..9999) */ \
    X(242, CheckBox_IspEdinMenu, B, bool, 0, false, false) /* one menu, kitchen and check numbering for all establishments */ \
    X(243, CheckBox_IspSposOpl, B, bool, 0, false, true) /* choose the payment method */ \
    X(244, CheckBox_IspDostavka, B, bool, 0, false, false) /* use delivery */ \
    X(245, ColorButton_Dostavka, I, std::int32_t, 0, false, 0xFFFFFF) /* table caption colour: delivery */ \
    X(246, CheckBox_IspBronStol, B, bool, 0, false, false) /* use table booking */ \
    X(247, SpinEdit_PredBron, I, std::int32_t, 0, false, 30) /* minutes a table is marked before and after a booking (1..180) */ \
    X(248, ColorButton_CvBron, I, std::int32_t, 0, false, 0xFFFFFF) /* table caption colour: booked */ \
    X(249, CheckBox_ParolBron, B, bool, 0, false, false) /* password for booking */ \
    X(250, Password_ParolBron, S, QString, 29, false, ) /* booking password */ \
    X(251, MailingText, S, QString, 299, false, ) /* text of the client mailing */ \
    X(252, BirthdayGreetingText, S, QString, 299, false, ) /* birthday greeting */ \
    X(253, AfterBirthdayGreetingText, S, QString, 299, false, ) /* greeting a week after the birthday */ \
    X(254, CheckRadio_NormRascht100, B, bool, 0, false, false) /* "100" rate option */ \
    X(255, CompanionPaymentFlag, B, bool, 0, false, false) /* companion program option: hand payments over */ \
    X(256, CheckBox_DobCenaLB, B, bool, 0, false, true) /* price after the name in the dish list */ \
    X(257, ColorButton_PslPetServis, I, std::int32_t, 0, false, 0x000000) /* table caption colour: after service check printing */ \
    X(258, CheckBox_PokOtdeItogo, B, bool, 0, false, false) /* show the total outside the order list */ \
    X(259, TotalsLabelHeight, I, std::int32_t, 0, false, 41) /* height of the totals label */ \
    X(260, CheckBox_IspStrih, B, bool, 0, false, false) /* add dishes by bar code */ \
    X(261, SpinEdit_KolCfVK, B, std::uint8_t, 0, false, 7) /* digits of the dish part of a weight bar code (3..19) */ \
    X(262, SpinEdit_CtepVes, B, std::uint8_t, 0, false, 3) /* power of ten dividing the weight part (0..6) */ \
    X(263, CheckBox_VtorPechParol, B, bool, 0, false, false) /* ask the bill password only from the second print */ \
    X(264, CheckBox_SoobBuhg, B, bool, 0, false, false) /* allow messages to the accountant */ \
    X(265, CheckBox_EkranKL, B, bool, 0, false, false) /* on-screen keyboard */ \
    X(266, KeyboardTop, I, std::int32_t, 0, false, 0) /* on-screen keyboard top */ \
    X(267, KeyboardLeft, I, std::int32_t, 0, false, 0) /* on-screen keyboard left */ \
    X(268, KeyboardHeight, I, std::int32_t, 0, false, 350) /* on-screen keyboard height */ \
    X(269, KeyboardWidth, I, std::int32_t, 0, false, 700) /* on-screen keyboard width */ \
    X(270, TableCountMarker, I, std::int32_t, 0, false, kTableCountMarkerValue) /* always the last table index; the table records follow it */ \
    X(272, Panel_IspDopStol, B, bool, 0, false, false) /* extra table properties (name, colour, discount, staff) */ \
    X(273, Check_IspFonStol, B, bool, 0, false, false) /* table colour as button background */ \
    X(274, Check_UmenRazmSriftB, B, bool, 0, false, false) /* reduce table button captions */ \
    X(275, SpinEdit_UmenRazmSrift, B, std::uint8_t, 0, false, 10) /* percent by which table captions shrink (5..70) */ \
    X(276, CheckBox_RazrIzyt_Deneg, B, bool, 0, false, true) /* allow withdrawals before the day is closed */ \
    X(277, Check_IspFisReg, B, bool, 0, false, false) /* use the fiscal registrar at payment */ \
    X(278, CheckBox_GotBludSoob, B, bool, 0, false, false) /* message when a dish is ready */ \
    X(279, RadioBox_ZK2, B, std::uint8_t, 0, false, 0) /* cash closing report form: 0 spreadsheet, 1 template */ \
    X(280, CheckBox_ChekOplatKuh, B, bool, 0, false, false) /* print kitchen checks only at payment */ \
    X(281, EditF_ZK, S, QString, 299, false, ) /* cash closing report template file */ \
    X(282, EditF_Cenik, S, QString, 299, false, ) /* price list template file */ \
    X(283, CheckBox_NeSumBlDoZk, B, bool, 0, false, false) /* do not merge dishes added later */ \
    X(284, CheckBox_ZaprDobOtdel, B, bool, 0, false, false) /* forbid adding dishes separately */ \
    X(285, CheckBox_IspObsluzOf, B, bool, 0, false, false) /* service charge only for waiters' orders */ \
    X(286, ColorButton_IPrimPodano, I, std::int32_t, 0, false, 0xE0E0E0) /* colour: dish served */ \
    X(287, EditF_Dost, S, QString, 299, false, ) /* delivery check template file */ \
    X(288, CheckBox_VestiFotoLog, B, bool, 0, false, false) /* photo log */ \
    X(289, RadioBox_FotoLog0, B, std::uint8_t, 0, false, 0) /* photo log: 0 by action, 1 by motion */ \
    X(290, SpinEdit_FotoLogTimer, B, std::uint8_t, 0, false, 5) /* photo log check period, seconds */ \
    X(291, TrackEdit_FotoLogChustv, I, std::int32_t, 0, false, 1500) /* motion sensitivity */ \
    X(292, CameraName, S, QString, 299, false, ) /* camera name */ \
    X(293, Edit_FotoLogMesto, S, QString, 299, false, ) /* folder of the photo log */ \
    X(294, PasEdit_ParolA2, S, QString, 29, false, ) /* second administrator password */ \
    X(295, PasEdit_ParolZ2, S, QString, 29, false, ) /* second cash closing mode password */ \
    X(296, Password_ParolZakDen2, S, QString, 29, false, ) /* second password: closing the cash day */ \
    X(297, PasEdit_ParolN2, S, QString, 29, false, ) /* second settings password */ \
    X(298, Password_ParolZakaz2, S, QString, 29, false, ) /* second password: working with orders */ \
    X(299, Password_ParolUdalBl2, S, QString, 29, false, ) /* second password: removing dishes */ \
    X(300, Password_ParolSkidkObsl2, S, QString, 29, false, ) /* second password: discount and service charge */ \
    X(301, Password_ParolUstPrim2, S, QString, 29, false, ) /* second password: setting notes */ \
    X(302, Password_ParolPetChek2, S, QString, 29, false, ) /* second password: printing checks */ \
    X(303, Password_ParolOpZak2, S, QString, 29, false, ) /* second password: paying orders */ \
    X(304, Password_ParolZakProg2, S, QString, 29, false, ) /* second password: closing the program */ \
    X(305, CheckBox_PechFisRegKasir, B, bool, 0, false, false) /* fiscal receipt lists the cashier's dishes */ \
    X(306, Reserved306, B, std::uint8_t, 0, true, 0) /* unused */ \
    X(307, Reserved307, S, QString, 19, true, ) /* unused */ \
    X(308, Check_PokStoli, B, bool, 0, false, false) /* choose tables on a scheme */ \
    X(309, Check_PokStoliBO, B, bool, 0, false, true) /* show the table board in the barman / waiter mode */ \
    X(310, Panel_IspMultiYzik, B, bool, 0, false, false) /* multi-language menu */ \
    X(311, MenuLanguageIndex, I, std::int32_t, 0, false, 0) /* chosen menu language, 0 for the base menu */ \
    X(312, Radio_VibFisReg0, B, std::uint8_t, 0, false, 1) /* fiscal registrar kind: 1 ATOL, 0 the other */ \
    X(313, CheckBox_DobBlKol, B, bool, 0, false, false) /* always ask the quantity when adding */ \
    X(314, Check_IspPayCARD, B, bool, 0, false, false) /* use the payment card driver */ \
    X(315, SpinEdit_NeSumBlDoZkI, I, std::int32_t, 0, false, 60) /* seconds used with "do not merge dishes added later" (1..300) */ \
    X(316, SpinEdit_PNPort, I, std::int32_t, 0, false, 587) /* mail server port */ \
    X(317, Edit_KodVal, S, QString, 3, false, QStringLiteral("643")) /* currency code for the payment card driver */ \
    X(318, Edit_PNLogin, S, QString, 99, false, ) /* mail account login */ \
    X(319, PasswordEdit_PNParol, S, QString, 99, false, ) /* mail account password */ \
    X(320, Edit_PNEmail, S, QString, 99, false, ) /* sender address */ \
    X(321, Edit_PNHost, S, QString, 99, false, ) /* mail server host */ \
    X(322, Check_IspRFID_DK, B, bool, 0, false, true) /* RFID reader for discount cards */ \
    X(323, Check_IspRFID_BL, B, bool, 0, false, false) /* RFID reader feeds the bar-code field */ \
    X(324, Check_SkidLozNaAvans, B, bool, 0, false, true) /* offer to put the discount on the card's advance */ \
    X(325, Check_OtprEmailIspDK, B, bool, 0, false, true) /* e-mail the client when the card is used */ \
    X(326, Radio_MetdRashObs1, B, std::uint8_t, 0, false, 1) /* service percent base: 1 before the discount, 0 after it */ \
    X(327, Check_NNomChetaZK, B, bool, 0, false, false) /* restart check numbers after the cash closing */ \
    X(328, Reserved328, B, std::uint8_t, 0, true, 0) /* unused */ \
    X(329, CompanionPasswordFlag, B, bool, 0, false, false) /* companion program option: share staff passwords */ \
    X(330, Check_IgnorFisReg, B, bool, 0, false, false) /* password for paying without the fiscal registrar */ \
    X(331, Password_IgnorFisReg, S, QString, 29, false, ) /* password: ignoring the fiscal registrar */ \
    X(332, Password_IgnorFisReg2, S, QString, 29, false, ) /* second password: ignoring the fiscal registrar */ \
    X(333, Check_RazrIgnorFisReg, B, bool, 0, false, false) /* allow paying without the fiscal registrar */ \
    X(334, Check_TabelVrem, B, bool, 0, false, false) /* keep the staff time sheet */ \
    X(335, Spin_TabelVremI, I, std::int32_t, 0, false, 20) /* days of time-sheet records kept (1..180) */ \
    X(336, Check_IspDispPok, B, bool, 0, false, false) /* customer display */ \
    X(337, Radio_VibDispPok0, B, std::uint8_t, 0, false, 1) /* customer display kind: 1 ATOL, 0 the other */ \
    X(338, CheckBox_ParolPerenosBl, B, bool, 0, false, false) /* password for moving dishes */ \
    X(339, Password_ParolPerenosBl, S, QString, 29, false, ) /* password: moving dishes */ \
    X(340, Password_ParolPerenosBl2, S, QString, 29, false, ) /* second password: moving dishes */ \
    X(341, CheckBox_ParolVozvrBl, B, bool, 0, false, false) /* password for returns */ \
    X(342, Password_ParolVozvrBl, S, QString, 29, false, ) /* password: returns */ \
    X(343, Password_ParolVozvrBl2, S, QString, 29, false, ) /* second password: returns */ \
    X(344, EditF_VozvraTov, S, QString, 299, false, ) /* returns template file */ \
    A(345, Reserved345, R, double, 10, 0, true, ) /* unused */ \
    X(346, Check_NapomPerdZD, B, bool, 0, false, false) /* remind of deposited money before closing the day */ \
    A(347, Reserved347, B, std::uint8_t, 12, 0, true, ) /* unused */ \
    A(348, Reserved348, I, std::int32_t, 9, 0, true, ) /* unused */ \
    X(349, ServiceCode, S, QString, 29, false, ) /* code that opens the settings mode besides its passwords */ \
    X(349, CardReaderLibrary, S, QString, 29, false, QString::fromLatin1(kDefaultCardReaderLibrary)) /* RFID reader library; a bare name lies in the program folder */ \
    A(349, Reserved349, S, QString, 5, 29, true, LocalDataVersionText(), LocalDataVersionText(), LocalDataVersionText(), LocalDataVersionText(), LocalDataVersionText()) /* unused, each holding the version text */

// clang-format on

struct Settings {
#define QV_SETTINGS_MEMBER(number, name, width, type, limit, reserved, ...) type name{__VA_ARGS__};
#define QV_SETTINGS_ARRAY_MEMBER(number, name, width, type, count, limit, reserved, ...) \
    std::array<type, count> name{__VA_ARGS__};
    QV_SETTINGS_ENTRIES(QV_SETTINGS_MEMBER, QV_SETTINGS_ARRAY_MEMBER)
#undef QV_SETTINGS_MEMBER
#undef QV_SETTINGS_ARRAY_MEMBER

    bool operator==(const Settings&) const = default;
};

// The terminal works alone from its own files (`DataMode` 0), not with the shared database (2).
inline constexpr std::int32_t kDatabaseMode = 2;
inline bool IsFileMode(const Settings& settings) {
    return settings.DataMode != kDatabaseMode;
}

// Cuts every string setting, font names included, to its limit, for good: a
// longer value is shortened in memory before it is written. Returns whether
// anything was cut.
bool CutStringsToLimits(Settings& settings);

// The settings as the data file holds them: strings cut to their limits, and the
// service code and the card reader library written as the version text while
// they are not set (empty, or the default library), so that the file of a
// terminal that never set them keeps its spare slots as they were.
Settings SettingsForWriting(const Settings& settings);

// The corrections applied to settings just read from the data file, each a rule
// on the settings alone: values outside their ranges are brought into them,
// invalid times and kinds get their defaults, font sizes are raised to their
// minimum, reserved entries are ignored, the spare string slots are understood,
// and the check counter is set from the initial check number when the counter is
// set automatically. Settings that were never damaged pass unchanged.
void CorrectSettingsAfterRead(Settings& settings);

// The on-screen keyboard window placed back on a screen of `screenSize` when the
// stored placement does not fit it.
void CorrectKeyboardWindowAfterRead(Settings& settings, const QSize& screenSize);

}  // namespace qv
