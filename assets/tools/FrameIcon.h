#pragma once

#include <QImage>

// The program's icon: a large and a small window overlapping, each with a navy title bar,
// on a transparent background. Drawn for 32 x 32 and 16 x 16 pixels.
QImage frameIcon(int size);
