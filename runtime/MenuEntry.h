#pragma once

#include <QString>

class QAction;
class QObject;

// A plain menu entry: a caption, no submenu, no shortcut; its objectName is
// the design's name for it.
QAction *MenuEntry(QObject *owner, const char *name, const QString &caption);
