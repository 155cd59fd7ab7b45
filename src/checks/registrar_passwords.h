#pragma once

// The passwords the program sends to the fiscal registrar: those set up in the device itself.
// The defaults are the ones a device comes with.

#include <QString>
#include <array>

namespace qv {

struct RegistrarPasswords {
    // ATOL: the password of each mode, by mode (1 registration, 2 report without clearing, 3 report
    // with clearing); mode 0 needs none.
    std::array<QString, 4> atolModePasswords{QString(), QStringLiteral("30"), QStringLiteral("30"),
                                             QStringLiteral("30")};
    // Shtrih: the operator's password, sent before every command.
    QString shtrihOperatorPassword = QStringLiteral("30");
};

}  // namespace qv
