#pragma once

#include "runtime/Runtime.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class MDIForm1;

struct RecordedNotice {
    Vb::NoticeKind kind;
    QString title;
    QString text;
};

// The base of the test classes that work on the run time and the windows.
// Before each test: a fresh run time (no window loaded, a fresh Module1), a
// program folder of its own holding the shipped data files, and recorders in
// place of everything the outside world provides. After each test: the test
// fails if a window outlived its unload.
class RuntimeTest : public QObject {
    Q_OBJECT

protected:
    // A test class that needs more before or after each test overrides
    // these and calls them.
    virtual void setUp();
    virtual void tearDown();

    QString path(const QString &name) const;
    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;

    // Starts the program with the licence already accepted: the frame with
    // its welcome screen, or nullptr when the frame did not open.
    MDIForm1 *startAccepted() const;

    // What the program did to the outside world.
    QList<RecordedNotice> notices;
    int beeps = 0;
    QList<int> ends; // exit statuses, in order
    QStringList opened;

    // What the next notices answer: a handler may run while a notice is up.
    std::function<void(const RecordedNotice &)> onNotice;

private slots:
    // Qt Test finds these through the meta-object, so it runs them around
    // every test function of a derived class.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

// Every top-level window that is still alive after deferred deletions ran.
int LiveTopLevelWidgets();
