/*
 * Implements the per-test fixture: setUp resets the run time, copies the shipped resource files
 * into a fresh temporary folder that becomes the program folder, and swaps the outside-world hooks
 * for recorders. tearDown undoes this and fails if a window survived.
 */
#include "tests/support/RuntimeTest.h"

#include "app/MDIForm1.h"
#include "app/StartUp.h"
#include "board/Module1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

namespace {

// Objects given to deleteLater are destroyed only when their DeferredDelete events are dispatched,
// so with no event loop running they are sent here by type; other posted events follow.
void flushDeletions() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

static void loadShippedFiles() {
    // The files live in a static library, whose resources need a call.
    Q_INIT_RESOURCE(shipped);
}

void RuntimeTest::setUp() {
    // The static initialiser makes the resource registration run only once per process.
    static const bool shippedFiles = (loadShippedFiles(), true);
    Q_UNUSED(shippedFiles);
    Vb::Runtime &rt = Vb::Runtime::get();
    rt.reset();
    // Comes after reset, so windows that reset unloads are deleted here and do not carry into this
    // test.
    flushDeletions();
    resetModule1();

    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    const QDir shipped(QStringLiteral(":/shipped"));
    for (const QString &name : shipped.entryList(QDir::Files)) {
        QVERIFY(QFile::copy(shipped.filePath(name), path(name)));
        // A copy of a built-in file is read-only, as the built-in one.
        QVERIFY(QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ReadGroup | QFile::ReadOther));
    }
    rt.programFolder = folder_->path();

    notices.clear();
    beeps = 0;
    ends.clear();
    opened.clear();
    onNotice = nullptr;

    // Starting from the real hooks keeps any hook not replaced below working as before.
    Vb::Outside o = Vb::Outside::real();
    o.notice = [this](Vb::NoticeKind kind, const QString &title, const QString &text) {
        notices.append({kind, title, text});
        // The handler sees the notice already recorded in notices.
        if (onNotice)
            onNotice(notices.last());
    };
    o.beep = [this] { ++beeps; };
    o.openUrl = [this](const QString &url) { opened.append(url); };
    o.end = [this](int status) { ends.append(status); };
    rt.outside = o;
}

void RuntimeTest::tearDown() {
    Vb::Runtime &rt = Vb::Runtime::get();
    rt.reset();
    // Restored before the flush, so code that runs during deletion reaches the real hooks, not
    // lambdas that capture this fixture.
    rt.outside = Vb::Outside::real();
    flushDeletions();
    QCOMPARE(LiveTopLevelWidgets(), 0);
    folder_.reset();
}

QString RuntimeTest::path(const QString &name) const {
    return folder_->filePath(name);
}

void RuntimeTest::writeFile(const QString &name, const QByteArray &bytes) const {
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray RuntimeTest::readFile(const QString &name) const {
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

MDIForm1 *RuntimeTest::startAccepted() const {
    writeFile(QStringLiteral("agree.dat"), "yes\r\n");
    startUp();
    return Vb::FindWindow<MDIForm1>();
}

int LiveTopLevelWidgets() {
    int live = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (dynamic_cast<Vb::Window *>(widget))
            ++live;
    return live;
}
