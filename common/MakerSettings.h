#pragma once

#include <QString>

// Who made the program: shown on the welcome screen and in the About box.
namespace Maker {
inline const QString Title = QStringLiteral("Hollinvane Software");
inline const QString CopyrightLine = QStringLiteral("Copyright (c) 2026 Hollinvane");
inline const QString AddressName = QStringLiteral("HOLLINVANE SOFTWARE");
inline const QString AddressStreet = QStringLiteral("17 Example Row");
inline const QString AddressCity = QStringLiteral("Sampleton, EX 00000");
inline const QString WebAddress = QStringLiteral("https://www.example.com/torvel");
inline const QString DistributionNotice = QStringLiteral(
    "Torvel is free to copy and to give away, as long as it is passed on whole and not sold.");
} // namespace Maker
