#pragma once

// The lines of the message catalogue that the rules read, by number: line N of a catalogue is
// message N. Each line has one name here, whatever rule uses it; the comment is the line's text in
// the built-in Russian catalogue ("…" where the text goes on beyond the width of this file).
// Tables that give a line per entry (caption targets, password check boxes, action-log codes)
// keep their numbers in the table itself.

namespace qv {

// The comments are aligned by characters; the formatter would align them by bytes.
// clang-format off
inline constexpr int kMsgLanguageName = 0;        // "Русский"; the running language's own name
inline constexpr int kMsgQuantity = 16;           // "Количество"
inline constexpr int kMsgEnterQuantity = 17;      // "Введите количество"
inline constexpr int kMsgJanuary = 22;            // "января"; 22..33: the months in the genitive
inline constexpr int kMsgMonday = 34;             // "Понедельник"; 34..40: Monday..Sunday
inline constexpr int kMsgKitchen = 41;            // "Кухня"
inline constexpr int kMsgBarman = 42;             // "Бармен"
inline constexpr int kMsgWaiter = 43;             // "Официант"
inline constexpr int kMsgSum = 47;                // "Сумма"
inline constexpr int kMsgPrinterError = 48;       // "Ошибка при выводе на принтер."
inline constexpr int kMsgToday = 50;              // "Сегодня"
inline constexpr int kMsgDishCounter = 51;        // "Блюдо 1 из 5"
inline constexpr int kMsgPositionCounter = 52;    // "Позиция 1 из 5"
inline constexpr int kMsgStaffCounter = 53;       // "Работник 1 из 5"
inline constexpr int kMsgTypeCounter = 54;        // "Тип 1 из 5"
inline constexpr int kMsgBillTitle = 60;          // "Счёт №"
inline constexpr int kMsgDiscount = 61;           // "Скидка"
inline constexpr int kMsgTotal = 62;              // "Итого"
inline constexpr int kMsgKitchenCheck = 64;       // "Чек для кухни"
inline constexpr int kMsgSaveFailed = 66;         // "Ошибка сохранения данных. Данные не сохранены."
inline constexpr int kMsgTooLittleData = 67;      // "Мало данных для сохранения. Необходимо, минимум, 2-3 з…"
inline constexpr int kMsgCannotOpenData = 68;     // "Не могу открыть файл данных."
inline constexpr int kMsgHistoryDamaged = 71;     // "Файл истории заказов повреждён и отложен в сторону."
inline constexpr int kMsgTableStateDamaged = 72;  // "Файл состояния столиков повреждён и отложен в сторону."
inline constexpr int kMsgActionLogDamaged = 73;   // "Файл журнала событий повреждён и отложен в сторону."
inline constexpr int kMsgTableCountChanged = 90;  // "Вы изменили количество столиков. Данные столиков будут…"
inline constexpr int kMsgEnterDiscount = 91;      // "Введите скидку:"
inline constexpr int kMsgRemoveLine = 92;         // "Вы хотите удалить из заказа"
inline constexpr int kMsgRemoveOrder = 93;        // "Вы хотите удалить весь заказ?"
inline constexpr int kMsgChooseWaiter = 94;       // "Укажите работника"
inline constexpr int kMsgPrintCheckBeforePayment = 95;  // "Перед оплатой не происходила печать чека. П…"
inline constexpr int kMsgChooseGuests = 96;       // "Укажите количество клиентов"
inline constexpr int kMsgSettings = 97;           // "Настройки"
inline constexpr int kMsgTable = 98;              // "Столик"
inline constexpr int kMsgWorker = 102;            // "Работник"

inline constexpr int kMsgKeyTaken = 109;     // "Данная клавиша уже занята блюдом"
inline constexpr int kMsgReplace = 110;      // "Заменить?"
inline constexpr int kMsgDishCount = 118;    // "Кол. блюд"
inline constexpr int kMsgClearHistory = 127; // "Вы хотите очистить историю заказов?"
inline constexpr int kMsgCashClosing = 136;  // "Закрытие кассы и Отчёты"
inline constexpr int kMsgTaxNumber = 149;    // "ИНН"
inline constexpr int kMsgCheckName = 165;    // "Чек"

inline constexpr int kMsgMoveDish = 251;            // "Перенести блюдо на другой столик"
inline constexpr int kMsgQuantityCorrection = 258;  // "Коррекция количества"
inline constexpr int kMsgDishType = 266;            // "Тип блюда"
inline constexpr int kMsgWrongPrice = 272;          // "Цена записана неверно."
inline constexpr int kMsgYearWord = 276;           // "года"
inline constexpr int kMsgEnterPassword = 279;       // "Введите пароль"
inline constexpr int kMsgChooseColour = 285;        // "Выбор цвета"
inline constexpr int kMsgNote = 297;                // "Примечание"
inline constexpr int kMsgCookLater = 298;           // "Попозже"
inline constexpr int kMsgTakeAway = 299;            // "На вынос"

inline constexpr int kMsgChecksLimited = 301;  // "Количество чеков за один столик ограничено"
inline constexpr int kMsgKitchenMode = 306;    // "Режим Кухня"

inline constexpr int kMsgSearch = 404;               // "Поиск"
inline constexpr int kMsgService = 413;              // "Обслуживание"
inline constexpr int kMsgFromTheList = 460;          // "из списка?"
inline constexpr int kMsgStaffIdentification = 478;  // "Идентификация персонала"
inline constexpr int kMsgDishRunOut = 486;           // "Данное блюдо уже закончилось."
inline constexpr int kMsgLeavesTheMenu = 487;        // "И поэтому оно будет исключено из меню."
inline constexpr int kMsgResponsibleCounter = 493;   // "Ответственный 1 из 5"
inline constexpr int kMsgGuests = 503;               // "Гостей"

inline constexpr int kMsgMoveOrder = 520;            // "Перенести заказ на другой столик"
inline constexpr int kMsgEnterTableNumber = 521;     // "Введите номер стола"
inline constexpr int kMsgWrongTableNumber = 522;     // "Неверно введён номер стола."
inline constexpr int kMsgTargetTableNotEmpty = 523;  // "Выбранный вами столик для переноса не пуст. Продолж…"
inline constexpr int kMsgServiceCheckPrinted = 575;  // "Печать сервис чека"

inline constexpr int kMsgDigitsLimit = 673;  // "Не более 20 цифр"

inline constexpr int kMsgWrongPassword = 809;       // "Неверный пароль."
inline constexpr int kMsgEnterServiceAmount = 823;  // "Введите сумму или процент (со знаком %):"
inline constexpr int kMsgDishRefusal = 827;        // "Отказ от блюда"
inline constexpr int kMsgBarmanCheck = 828;        // "Чек для Бармена"
inline constexpr int kMsgWaiterCheck = 829;        // "Чек для Официанта"
inline constexpr int kMsgSignIn = 831;              // "Войти"
inline constexpr int kMsgSignOut = 832;             // "Выйти"
inline constexpr int kMsgDeleteModifier = 839;      // "Удалить модификатор"
inline constexpr int kMsgModifierExists = 841;      // "Такой модификатор уже существует"
inline constexpr int kMsgModifierNotStored = 842;   // "Модификатор не может быть присвоен, так как ещё не с…"
inline constexpr int kMsgCashier = 843;             // "Кассир"
inline constexpr int kMsgCashierCheck = 845;       // "Чек для кассира"
inline constexpr int kMsgCash = 855;               // "Наличные"
inline constexpr int kMsgCashless = 856;           // "Безналичные"

inline constexpr int kMsgNoMailConnection = 877;  // "Отсутствует выход в интернет или не верны почтовые…"

inline constexpr int kMsgTemplateUnreadable = 903;  // "Не удалось открыть шаблон отчёта. Используется встроенный шаблон."
inline constexpr int kMsgPrinterNotFound = 905;   // "Принтер не найден"
inline constexpr int kMsgNoDefaultPrinter = 907;  // "Нет принтера по умолчанию."
inline constexpr int kMsgTime = 917;              // "Время"

inline constexpr int kMsgNumericKeypad = 927;  // "Цифровая клавиатура"
inline constexpr int kMsgOf = 959;             // "из"
inline constexpr int kMsgChange = 976;         // "Сдача"
inline constexpr int kMsgBarCode = 978;        // "Штрих-код"

inline constexpr int kMsgMenuSearch = 1019;           // "Поиск в меню"
inline constexpr int kMsgWithdrawQuestion = 1026;     // "Вы хотите изъять деньги из кассы"
inline constexpr int kMsgCashWithdrawal = 1027;       // "Изъятие денег из кассы"
inline constexpr int kMsgWithdrawalAmountWrong = 1028;  // "Сумма изъятия должна быть больше нуля и не …"
inline constexpr int kMsgWrongBarCode = 1055;         // "Штрих-код неверен"
inline constexpr int kMsgRegistrarError = 1059;       // "Ошибка ККМ"
inline constexpr int kMsgRegistrarNotCreated = 1060;  // "Не удалось создать объект общего драйвера ККМ"
inline constexpr int kMsgDepositQuestion = 1062;      // "Вы хотите внести деньги в кассу"
inline constexpr int kMsgCashDeposit = 1063;          // "Внесение денег в кассу"
inline constexpr int kMsgDepositAmountWrong = 1064;   // "Сумма внесения должна быть больше нуля."
inline constexpr int kMsgServed = 1082;               // "Подано"

inline constexpr int kMsgAutomaticMail = 1115;  // "Рассылка создана и отправлена автоматически. Отвеча…"
inline constexpr int kMsgDiscountToCardQuestion = 1176;  // "Остаток Аванса / Бонуса внести на дисконтн…"

inline constexpr int kMsgCardDriverNotCreated = 1188;  // "Не удалось создать объект драйвера Платёжной Сист…"
inline constexpr int kMsgPaymentSystemEvent = 1190;   // "Событие ПС"

inline constexpr int kMsgStockLeft = 1210;  // "Остаток блюда"
inline constexpr int kMsgCardOperationFailed = 1250;  // "Операция по карте не выполнена"

inline constexpr int kMsgDeferredBill = 1252;  // "Отложенный счёт №"
inline constexpr int kMsgRegistrarNoConnection = 1370;  // "Нет связи с ККМ. Повторить попытку?"

inline constexpr int kMsgCustomerDisplayError = 1443;     // "Ошибка дисплея покупателя"
inline constexpr int kMsgAtolDisplayNotCreated = 1444;    // "Не удалось создать объект драйвера дисплея пок…"
inline constexpr int kMsgShtrihDisplayNotCreated = 1445;  // "Не удалось создать объект драйвера дисплея"
inline constexpr int kMsgOrderDiscount = 1446;            // "Скидка на заказ"
inline constexpr int kMsgOrderService = 1447;             // "Обслуживание заказа"
// clang-format on

}  // namespace qv
