#pragma once

// A hall terminal with a small menu for the menu panel tests: the Russian catalogue, scripted
// answers, a fixed clock and four dish types, one of them switched off, with dishes switched on
// and off and bar codes of both kinds.

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <memory>

#include "hall/access/work_modes.h"
#include "i18n/fixed_texts.h"
#include "i18n/languages.h"
#include "model/clock.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv::test {

class MenuTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(PrepareTestTerminal(terminal, prompts));
        terminal.run.CurrentMode = kModeHall;
        terminal.settings.TableCount = 20;
        terminal.settings.IspolZvuk = false;

        AListTip& soups = AddType("Супы", true);
        borsch = &AddDish(soups, 101, "Борщ", 150, true, "4600001");
        AddDish(soups, 102, "Солянка", 180, false, "4600002");
        fishSoup = &AddDish(soups, 103, "уха", 200, true);
        AListTip& hidden = AddType("Закрытое", false);
        AddDish(hidden, 201, "Секретное блюдо", 999, true, "4600009");
        AListTip& drinks = AddType("Напитки", true);
        tea = &AddDish(drinks, 301, "Чай", 40, true, "4601234567890");
        cheese = &AddDish(drinks, 302, "Сыр весовой", 800, true, "2123456");
        AddType("Пустой раздел", true);
    }

    AListTip& AddType(const char* name, bool on) {
        auto type = std::make_unique<AListTip>();
        type->ID = static_cast<Integer>(terminal.catalogue.DishTypeList.size()) + 1;
        type->Naim_Tip = QString::fromUtf8(name);
        type->Tip_Isp = on;
        terminal.catalogue.DishTypeList.push_back(std::move(type));
        return *terminal.catalogue.DishTypeList.back();
    }

    AListBl& AddDish(AListTip& type, Integer id, const char* name, double price, bool on,
                     const char* barCode = "") {
        auto dish = std::make_unique<AListBl>();
        dish->ID = id;
        dish->Naim_Bl = QString::fromUtf8(name);
        dish->Naim_nBl = dish->Naim_Bl;
        dish->Cena = price;
        dish->Blud_Isp = on;
        dish->Strih = QString::fromLatin1(barCode);
        type.Bludi.push_back(std::move(dish));
        return *type.Bludi.back();
    }

    AListStol& CurrentCheck() {
        return *GetOrder(terminal, terminal.hall.CurrentTableIndex, terminal.hall.CurrentCheckIndex).order;
    }

    // The order password is asked by the order rule (no personal sign-in).
    void RequireOrderPassword() {
        terminal.settings.CheckBox_ParolZakaz = true;
        terminal.settings.Password_ParolZakaz = QStringLiteral("1234");
    }

    Terminal terminal;
    ScriptedPrompts prompts;
    AListBl* borsch = nullptr;
    AListBl* fishSoup = nullptr;
    AListBl* tea = nullptr;
    AListBl* cheese = nullptr;
};

}  // namespace qv::test
