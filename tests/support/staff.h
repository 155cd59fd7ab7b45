#pragma once

// Staff members in a test terminal's catalogue, and the hall's sign-in by personal passwords.

#include <QString>
#include <memory>

#include "model/records.h"
#include "model/settings.h"
#include "model/terminal.h"

namespace qv::test {

// Adds a staff member to the staff list; the caller sets any other field on the record returned.
inline AListOB& AddStaffMember(Terminal& terminal, Integer id, const QString& name,
                               Byte role = kResponsibleKitchen, const QString& password = QString()) {
    auto member = std::make_unique<AListOB>();
    member->ID = id;
    member->Naim_OB = name;
    member->Otvets = role;
    member->Parol = password;
    terminal.catalogue.StaffList.push_back(std::move(member));
    return *terminal.catalogue.StaffList.back();
}

// The waiter the whole-window tests sign in as: Анна, with the personal password 111.
inline AListOB& AddWaiterAnna(Terminal& terminal) {
    return AddStaffMember(terminal, 5, QStringLiteral("Анна"), kResponsibleWaiter, QStringLiteral("111"));
}

// The hall takes its staff from the staff list, each signing in with a personal password.
inline void UsePersonalPasswords(Settings& settings) {
    settings.Panel_IspDanBO = true;
    settings.CheckBox_IspCvOfPar = true;
}

}  // namespace qv::test
