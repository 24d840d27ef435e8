#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Writers that give the same bytes for the same picture on every run. Each throws
// std::runtime_error naming the file and the reason when it cannot write.

// 24 bits per pixel, uncompressed, bottom-up.
void saveBmp(const QImage &image, const QString &path);
// Baseline JPEG at high quality.
void saveJpeg(const QImage &image, const QString &path);
// PNG that keeps the alpha channel.
void savePng(const QImage &image, const QString &path);
// A Windows icon file holding each picture, in the order given: 32 bits per pixel with
// its alpha channel, and the mask that older Windows versions draw with.
void saveIco(const QList<QImage> &images, const QString &path);
