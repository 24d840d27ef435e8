#pragma once

#include "runtime/Runtime.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

struct RecordedNotice {
    Vb::NoticeKind kind;
    QString title;
    QString text;
};

// A fresh run time for each test: no window loaded, a fresh Module1, a program
// folder of its own holding the shipped data files, and recorders in place of
// everything the outside world provides.
class RuntimeFixture {
public:
    void setUp();
    // Unloads what the test left, and fails if a window outlived its unload.
    void tearDown();

    QString path(const QString &name) const;
    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;

    // What the program did to the outside world.
    QList<RecordedNotice> notices;
    int beeps = 0;
    QList<int> ends; // exit statuses, in order
    QStringList opened;

    // What the next notices answer: a handler may run while a notice is up.
    std::function<void(const RecordedNotice &)> onNotice;

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

// Every top-level widget that is still alive after deferred deletions ran.
int LiveTopLevelWidgets();
