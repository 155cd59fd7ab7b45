/*
 * Fills a fresh terminal with a demo café: fixed settings, a menu built from constant tables, and
 * short lists of modifiers, removal reasons, staff, stations and discount-card clients.
 * FillDemoEstablishment sets the settings first, then FillMenu and FillLists append to the
 * catalogue and customer lists, and finally marks the data as changed. Each menu row names its
 * unit by id, and FillMenu resolves that id to a name through the unit table, so the two tables
 * must agree. Nothing is cleared before appending, so the fill expects an empty terminal.
 */
#include "demo/demo_establishment.h"

#include <initializer_list>
#include <span>

#include "model/clock.h"
#include "model/records.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Units of measure, by id.
constexpr Integer kGrams = 1;
constexpr Integer kMillilitres = 2;
constexpr Integer kPieces = 3;

// Station ids are used three times: as each dish type's station, as both leading fields of the
// station records, and by the demo history only through the dishes.
constexpr Integer kKitchenStation = 1;
constexpr Integer kBarStation = 2;

// One row of the unit table. Unit 4 has no named constant because no demo dish uses it.
struct DemoUnit {
    Integer id;
    const char* name;
};

// Dishes give their unit by these ids. UnitName looks the name up here, and an id missing from
// this table leaves the dish's unit name empty.
constexpr DemoUnit kUnits[] = {{kGrams, "г"}, {kMillilitres, "мл"}, {kPieces, "шт"}, {4, "порц."}};

// A dish row: portion in its unit, selling price and purchase price.
struct DemoDish {
    const char* name;
    Real portion;
    Integer unit;
    Real price;
    Real cost;  // purchase price
};

// A dish type, with the role responsible for its dishes and the station they go to; every dish of
// the type takes both.
struct DemoDishType {
    const char* name;
    Byte responsible;
    Integer station;
    std::initializer_list<DemoDish> dishes;
};

// Six types. The four food types go to the kitchen station under the kitchen role, and drinks and
// bar go to the bar station under the barman. FillMenu numbers the types 1 to 6 in this order.
const DemoDishType kMenu[] = {
    {"Салаты",
     kResponsibleKitchen,
     kKitchenStation,
     {
         {"Оливье", 250, kGrams, 320, 95},
         {"Цезарь с курицей", 230, kGrams, 450, 140},
         {"Греческий", 220, kGrams, 380, 120},
         {"Винегрет", 200, kGrams, 210, 45},
         {"Сельдь под шубой", 250, kGrams, 290, 80},
         {"Салат из свежих овощей", 200, kGrams, 260, 70},
     }},
    {"Супы",
     kResponsibleKitchen,
     kKitchenStation,
     {
         {"Борщ со сметаной", 300, kMillilitres, 290, 75},
         {"Солянка мясная", 300, kMillilitres, 350, 110},
         {"Куриный суп с лапшой", 300, kMillilitres, 240, 60},
         {"Уха по-царски", 300, kMillilitres, 390, 130},
         {"Щи из квашеной капусты", 300, kMillilitres, 250, 55},
         {"Грибной крем-суп", 250, kMillilitres, 310, 90},
     }},
    {"Горячее",
     kResponsibleKitchen,
     kKitchenStation,
     {
         {"Бефстроганов с пюре", 300, kGrams, 560, 190},
         {"Котлета по-киевски", 250, kGrams, 520, 170},
         {"Пельмени домашние", 250, kGrams, 390, 110},
         {"Стейк из сёмги", 200, kGrams, 890, 380},
         {"Плов с бараниной", 300, kGrams, 480, 150},
         {"Куриная грудка гриль", 200, kGrams, 450, 130},
         {"Голубцы со сметаной", 300, kGrams, 420, 120},
     }},
    {"Десерты",
     kResponsibleKitchen,
     kKitchenStation,
     {
         {"Медовик", 150, kGrams, 290, 80},
         {"Наполеон", 150, kGrams, 290, 80},
         {"Сырники со сметаной", 200, kGrams, 320, 85},
         {"Блины с вареньем", 3, kPieces, 250, 60},
         {"Чизкейк", 130, kGrams, 340, 110},
         {"Мороженое пломбир", 100, kGrams, 180, 50},
     }},
    {"Напитки",
     kResponsibleBarman,
     kBarStation,
     {
         {"Морс клюквенный", 250, kMillilitres, 150, 30},
         {"Компот из сухофруктов", 250, kMillilitres, 120, 20},
         {"Чай чёрный", 400, kMillilitres, 150, 15},
         {"Кофе американо", 200, kMillilitres, 170, 25},
         {"Капучино", 250, kMillilitres, 210, 40},
         {"Сок апельсиновый", 250, kMillilitres, 190, 60},
         {"Минеральная вода", 500, kMillilitres, 160, 45},
         {"Квас", 500, kMillilitres, 180, 40},
     }},
    {"Бар",
     kResponsibleBarman,
     kBarStation,
     {
         {"Пиво светлое разливное", 500, kMillilitres, 290, 110},
         {"Водка", 50, kMillilitres, 250, 70},
         {"Коньяк", 50, kMillilitres, 450, 160},
         {"Вино красное сухое", 150, kMillilitres, 390, 140},
         {"Глинтвейн", 200, kMillilitres, 350, 90},
         {"Мохито", 300, kMillilitres, 420, 100},
         {"Настойка клюквенная", 50, kMillilitres, 220, 50},
     }},
};

// The tables hold UTF-8 literals, and this reads them explicitly as UTF-8.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// This is a linear search of the unit table; an unknown id gives an empty name.
QString UnitName(Integer id) {
    for (const DemoUnit& unit : std::span(kUnits)) {
        if (unit.id == id) {
            return Text(unit.name);
        }
    }
    return {};
}

void FillMenu(Terminal& terminal, TDateTime now) {
    for (const DemoUnit& unit : std::span(kUnits)) {
        terminal.catalogue.UnitList.push_back(
            std::make_unique<AListEdIzm>(AListEdIzm{unit.id, Text(unit.name)}));
    }
    // Type ids start at 1 on each call and follow the table order.
    Integer typeId = 1;
    for (const DemoDishType& demoType : kMenu) {
        auto type = std::make_unique<AListTip>();
        type->ID = typeId++;
        type->DAT_IZM = now;
        type->Tip_Isp = true;
        type->Naim_Tip = Text(demoType.name);
        for (const DemoDish& demoDish : demoType.dishes) {
            auto dish = std::make_unique<AListBl>();
            dish->ID = 0;  // the save gives each its local id
            dish->DAT_IZM = now;
            dish->Blud_Isp = true;
            dish->Naim_Bl = Text(demoDish.name);
            // The base-language name starts equal to the shown name; the demo history's SoldLine
            // keeps this one.
            dish->Naim_nBl = dish->Naim_Bl;
            dish->Porciy = demoDish.portion;
            dish->ID_ED = demoDish.unit;
            dish->Naim_ED = UnitName(demoDish.unit);
            dish->Cena = demoDish.price;
            dish->CenaKalk = demoDish.cost;
            dish->KolSL = 50;
            // Role and station come from the type, so all dishes of a type are routed alike.
            dish->Otvets = demoType.responsible;
            dish->OtvKuh = demoType.station;
            type->Bludi.push_back(std::move(dish));
        }
        terminal.catalogue.DishTypeList.push_back(std::move(type));
    }
}

// Each list numbers its own entries from 1, which is why `id` is reset before the reasons and
// before the clients.
void FillLists(Terminal& terminal, TDateTime now) {
    Integer id = 1;
    for (const char* modifier : {"Без лука", "Острое", "Поменьше соли", "Без льда", "С собой"}) {
        terminal.catalogue.ModifierList.push_back(
            std::make_unique<AListModif>(AListModif{id++, Text(modifier)}));
    }
    id = 1;
    for (const char* reason :
         {"Ошибка официанта", "Гость отказался", "Блюдо закончилось", "Долгое ожидание"}) {
        terminal.catalogue.RemovalReasonList.push_back(
            std::make_unique<AListPrimUdalBl>(AListPrimUdalBl{id++, Text(reason)}));
    }

    // Passwords are digits: they are typed on the keypad.
    terminal.catalogue.StaffList.push_back(std::make_unique<AListOB>(AListOB{
        1, Text("Ольга Иванова (администратор)"), kResponsibleCashier, 0x00C0E0FF, Text("1111"), {}, false}));
    // Staff keep the order pushed here. The first member, in the cashier role, is the one the demo
    // history takes as every day's closer, so that entry must stay first.
    terminal.catalogue.StaffList.push_back(std::make_unique<AListOB>(
        AListOB{2, Text("Дмитрий Петров"), kResponsibleWaiter, 0x00C0FFC0, Text("2222"), {}, false}));
    terminal.catalogue.StaffList.push_back(std::make_unique<AListOB>(
        AListOB{3, Text("Алексей Смирнов"), kResponsibleBarman, 0x00FFE0C0, Text("3333"), {}, false}));

    // Both leading fields take the station constant, the same value the dish types carry in
    // OtvKuh; each station prints to its own PDF folder.
    terminal.catalogue.StationList.push_back(std::make_unique<AListKuh>(AListKuh{kKitchenStation,
                                                                                 kKitchenStation,
                                                                                 Text("Кухня"),
                                                                                 0x00C0FFFF,
                                                                                 Text("4444"),
                                                                                 kDemoKitchenStationPrinter,
                                                                                 {},
                                                                                 false}));
    terminal.catalogue.StationList.push_back(std::make_unique<AListKuh>(AListKuh{
        kBarStation, kBarStation, Text("Бар"), 0x00FFC0C0, Text("5555"), kDemoBarStationPrinter, {}, false}));

    struct DemoClient {
        const char* name;
        const char* phone;
        const char* email;
        const char* card;
        Byte discount;
        // Birthdays are day numbers and are cast to Integer when stored.
        double birthday;  // day number
    };
    const DemoClient clients[] = {
        {"Иванов Сергей Петрович", "+7 900 111-22-33", "ivanov@example.ru", "1000001", 5, 30512},
        {"Кузнецова Анна Викторовна", "+7 900 222-33-44", "anna.k@example.ru", "1000002", 10, 33890},
        {"Соколов Михаил Андреевич", "+7 900 333-44-55", "", "1000003", 3, 0},
        {"Попова Елена Игоревна", "+7 900 444-55-66", "popova@example.ru", "1000004", 7, 35120},
    };
    id = 1;
    for (const DemoClient& demo : clients) {
        auto client = std::make_unique<AListKlSkid>();
        client->ID = id++;
        // `id` was already incremented, so the first client's card dates from now − 60 and the
        // second from now − 90: the later in the list, the older the card.
        client->DatS = now - 30 * id;
        client->DAT_IZM = now;
        client->FIO = Text(demo.name);
        client->Tel = Text(demo.phone);
        client->Email = Text(demo.email);
        client->Kod = Text(demo.card);
        client->Skidka = demo.discount;
        client->DR = static_cast<Integer>(demo.birthday);
        terminal.customers.CardClientList.push_back(std::move(client));
    }
}

}  // namespace

void FillDemoEstablishment(Terminal& terminal) {
    // One clock reading stamps every record's change time, so all of them carry the same moment.
    const TDateTime now = CurrentTime(terminal);
    Settings& s = terminal.settings;
    // Zero is the file mode named in the header's description.
    s.DataMode = 0;
    s.Edit_Name_Zavd = Text("Кафе «Демо»");
    s.Edit_Adr_Zavd = Text("г. Москва, ул. Примерная, д. 1");
    s.Edit_Name_Firm = Text("ООО «Демо»");
    // The demo history picks table indices 0 to 24 from this count.
    s.TableCount = 25;
    s.Panel_SpisKuh = true;  // kitchen dishes go to their station
    // Service checks land as PDF files in the program folder, so a newcomer sees them without a printer.
    s.CheckBox_CK = true;
    s.CheckBox_CB = true;
    // The kitchen and barman roles print into the PDF folders declared in the header.
    s.PrinterKitchen = kDemoKitchenPrinter;
    s.PrinterBarman = kDemoBarPrinter;
    // Occupied tables stand out on the board, each state in its own colour.
    s.ColorButton_Neopl = kDemoUnpaidColour;
    s.ColorButton_PslPetServis = kDemoServiceCheckColour;
    s.ColorButton_PslPet = kDemoBillPrintedColour;
    // The settings go in before the lists, and the change is marked last so that it covers
    // everything filled.
    FillMenu(terminal, now);
    FillLists(terminal, now);
    terminal.MarkDataChanged();
}

}  // namespace qv
