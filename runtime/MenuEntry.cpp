/*
 * Creates an action owned by owner and named so that it can be found by name.
 */
#include "MenuEntry.h"

#include <QAction>

QAction *MenuEntry(QObject *owner, const char *name, const QString &caption) {
    auto *action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}
