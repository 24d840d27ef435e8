#pragma once

#include <QImage>
#include <QString>

// A picture as committed under assets/ (whiteCN.bmp, about-logo.bmp, ...),
// decoded by Qt into 32-bit RGB: what a window that shows it built in must
// show, read without the program's own loading.
QImage CommittedPicture(const QString &name);
