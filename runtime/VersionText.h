#pragma once

#include <QString>

namespace Vb {

// "Version 2.0.0": each number in plain decimal digits.
QString VersionText(int major, int minor, int revision);
QString VersionText();

} // namespace Vb
