#pragma once

// The actions the log records, by the numbers the log has always used, and the objects an entry
// can name. The log report shows each code as a line of the message catalogue.

#include <array>

namespace qv {

// Every action this program writes to the log.
enum ActionLogCode : int {
    kLogProgramStart = 1,        // "Вход в программу"
    kLogProgramExit = 2,         // "Выход из программы"
    kLogLoggingSwitchedOff = 3,  // "Отключение логирования", written although logging is off
    kLogLoggingSwitchedOn = 4,       // "Включение логирования"
    kLogSettingsApplied = 5,         // "Настройки применены"
    kLogDishAdded = 14,              // "Добавлено блюдо" (to the menu)
    kLogDishChanged = 15,            // "Изменено блюдо"
    kLogDataSaved = 19,              // "Сохранение данных"
    kLogEstablishmentChosen = 20,    // "Переход на данные заведения"
    kLogCheckPrinted = 34,           // "Печать чека"
    kLogServiceCheckPrinted = 35,    // "Печать сервис чека"
    kLogDiscountCardUsed = 36,       // "Использование дисконтной карты"
    kLogCheckPaid = 37,              // "Оплата чека"
    kLogDishRemoved = 38,            // "Удалено блюдо" (from an order)
    kLogDishQuantityCorrected = 39,  // "Скорректировано количество блюда"
    kLogDiscountSet = 40,            // "Установлена скидка"
    kLogCheckAdded = 41,             // "Добавлен чек"
    kLogOrderMovedToTable = 42,      // "Заказ перенесён на другой столик"
    kLogTableOrderDeleted = 43,      // "Удалён весь заказ столика"
    kLogKitchenMessageSent = 44,     // "Отправлено на кухню сообщение"
    kLogDayClosingMailSent = 45,     // "Отправлено сообщение о закрытии дня"
    kLogDayClosingMailFailed = 46,  // "Не отправлено сообщение о закрытии дня"
    kLogCashDayClosed = 47,         // "Закрытие дня"
    kLogCashCleared = 48,           // "Очищена касса"
    kLogHistoryCleared = 49,        // "Очищена история заказов"
    kLogWaiterAssigned = 50,        // "Назначение работника"
    kLogWaiterChanged = 51,         // "Смена работника"
    kLogOrderAdded = 52,            // "Добавление заказа"
    kLogDishMoved = 53,             // "Перенос блюда"
    kLogServiceChargeChanged = 54,   // "Изменение стоимости за обслуживание"
    kLogDishAddedSeparately = 55,    // "Добавлено отдельно блюдо"
    kLogAccountantMessageSent = 66,  // "Отправлено сообщение Бухгалтеру"
    kLogCashWithdrawn = 67,          // "Изъятие денег из кассы"
    kLogRegistrarError = 71,         // "Ошибка ККМ"
    kLogLanguageSet = 76,            // "Установлен язык"
    kLogPaymentSystemEvent = 86,     // "Событие ПС"
    kLogCashDeposited = 92,          // "Внесение денежных средств в кассу"
    kLogModeEntered = 93,            // "Вход в режим"
    kLogModeLeft = 94,               // "Выход из режима"
    kLogClientReturn = 112,          // "Возврат клиентом"
    kLogWorkStarted = 120,           // "Начало работы"
    kLogWorkEnded = 121,             // "Конец работы"
};

// Every code above, for tables and tools that go through all of them.
inline constexpr std::array kActionLogCodes = {
    kLogProgramStart,
    kLogProgramExit,
    kLogLoggingSwitchedOff,
    kLogLoggingSwitchedOn,
    kLogSettingsApplied,
    kLogDishAdded,
    kLogDishChanged,
    kLogDataSaved,
    kLogEstablishmentChosen,
    kLogCheckPrinted,
    kLogServiceCheckPrinted,
    kLogDiscountCardUsed,
    kLogCheckPaid,
    kLogDishRemoved,
    kLogDishQuantityCorrected,
    kLogDiscountSet,
    kLogCheckAdded,
    kLogOrderMovedToTable,
    kLogTableOrderDeleted,
    kLogKitchenMessageSent,
    kLogDayClosingMailSent,
    kLogDayClosingMailFailed,
    kLogCashDayClosed,
    kLogCashCleared,
    kLogHistoryCleared,
    kLogWaiterAssigned,
    kLogWaiterChanged,
    kLogOrderAdded,
    kLogDishMoved,
    kLogServiceChargeChanged,
    kLogDishAddedSeparately,
    kLogAccountantMessageSent,
    kLogCashWithdrawn,
    kLogRegistrarError,
    kLogLanguageSet,
    kLogPaymentSystemEvent,
    kLogCashDeposited,
    kLogModeEntered,
    kLogModeLeft,
    kLogClientReturn,
    kLogWorkStarted,
    kLogWorkEnded,
};

// The object an entry is about, which the log report looks up by its id.
enum ActionLogObject : int {
    kLogObjectNone = 0,
    kLogObjectDish = 1,            // BLUDO
    kLogObjectUnit = 2,            // EDIZM
    kLogObjectCardClient = 3,      // KLSKID
    kLogObjectKitchen = 4,         // KUH
    kLogObjectDiscountStep = 5,    // NARSKID
    kLogObjectStaffMember = 6,     // OB
    kLogObjectProduct = 7,         // PRODUKT
    kLogObjectMessage = 8,         // SOOB
    kLogObjectOrder = 9,           // STOL
    kLogObjectDishType = 10,       // TIP
    kLogObjectClosedCashDay = 11,  // ZAKDEN
    kLogObjectEstablishment = 12,  // ZAVED
    kLogObjectRemovedDish = 13,    // UDALBL
};

// The message-catalogue line that names action `code` in the log report, or 0 for a code without
// a name. Codes this program never writes are named too, so that entries of other versions read.
int ActionLogMessageLine(int code);

}  // namespace qv
