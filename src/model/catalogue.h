#pragma once

// What the establishment sells and who works there: the menu, units, modifiers, staff, kitchen
// stations, establishments, removal reasons and the menu languages with their dish names. The data
// file (file mode) or the database (database mode) fills it as one value.

#include "model/records.h"

namespace qv {

struct Catalogue {
    OwnedList<AListTip> DishTypeList;  // each type carries its dishes
    OwnedList<AListEdIzm> UnitList;
    OwnedList<AListModif> ModifierList;
    OwnedList<AListOB> StaffList;
    OwnedList<AListKuh> StationList;
    OwnedList<AListZav> EstablishmentList;
    OwnedList<AListPrimUdalBl> RemovalReasonList;
    OwnedList<AListMYzik> MenuLanguageList;
    OwnedList<AListMYBl> DishTranslationList;

    Integer NextLocalDishId = 0;  // next id for a dish created without the database
};

}  // namespace qv
