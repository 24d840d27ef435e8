#pragma once

#include <QByteArray>
#include <QString>

// A TrueType font made on the spot, for tests that need a family installed: every
// character from U+0021 to U+024F is the same filled box, a whole em wide, and the space
// is as wide and empty. At a pixel size of n, every character is n pixels wide.
QByteArray BoxFont(const QString &family);
