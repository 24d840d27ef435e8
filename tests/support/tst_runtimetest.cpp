#include "board/Module1.h"
#include "runtime/Notice.h"
#include "runtime/Platform.h"
#include "tests/support/RuntimeTest.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

class Left : public Vb::WindowOf<QWidget> {
public:
    static constexpr char Name[] = "Left";
    const char *name() const override { return Name; }
};

} // namespace

// The base class of the tests: Qt Test runs its init() and cleanup() around
// every test function of a class that declares neither. Each test leaves
// behind what the base must clear; the next test, and after the last one
// cleanupTestCase(), find it gone.
class tst_RuntimeTest : public RuntimeTest {
    Q_OBJECT

private slots:
    void aTestStartsInAProgramFolderOfItsOwnWithRecordersInPlace();
    void theNextTestFindsNothingTheLastOneLeft();
    void cleanupTestCase();

private:
    QString earlierFolder_;
};

void tst_RuntimeTest::aTestStartsInAProgramFolderOfItsOwnWithRecordersInPlace() {
    const QString folder = Vb::Runtime::get().programFolder;
    QVERIFY(!folder.isEmpty());
    QCOMPARE(QFileInfo(folder).canonicalFilePath(), QFileInfo(path(".")).canonicalFilePath());
    QCOMPARE(readFile(QStringLiteral("agree.dat")), QByteArray("no\r\n"));
    QCOMPARE(
        QDir(folder).entryList(QDir::Files),
        (QStringList{"agree.dat", "blackCN.bmp", "license.txt", "whiteCN.bmp", "yellowCN.bmp"}));
    earlierFolder_ = folder;

    // The outside world is recorded, not reached.
    Vb::ShowNotice(QStringLiteral("left behind"));
    Vb::beep();
    Vb::openWebAddress(QStringLiteral("https://example.org/left"));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].text, QStringLiteral("left behind"));
    QCOMPARE(beeps, 1);
    QCOMPARE(opened, QStringList{"https://example.org/left"});

    Module1.PlayCount = 5;
    QVERIFY(Vb::LoadWindow<Left>());
}

void tst_RuntimeTest::theNextTestFindsNothingTheLastOneLeft() {
    QVERIFY(!earlierFolder_.isEmpty());
    QVERIFY(!QFileInfo::exists(earlierFolder_));
    QVERIFY(Vb::Runtime::get().programFolder != earlierFolder_);
    QCOMPARE(readFile(QStringLiteral("agree.dat")), QByteArray("no\r\n"));
    QVERIFY(notices.isEmpty());
    QCOMPARE(beeps, 0);
    QVERIFY(opened.isEmpty());
    QVERIFY(!Module1.PlayCount.has_value());
    QVERIFY(!Vb::Runtime::get().anyLoaded());
    QCOMPARE(LiveTopLevelWidgets(), 0);

    earlierFolder_ = Vb::Runtime::get().programFolder;
    QVERIFY(Vb::LoadWindow<Left>());
}

// After the last test no other test starts: what it left is gone all the same.
void tst_RuntimeTest::cleanupTestCase() {
    QVERIFY(!earlierFolder_.isEmpty());
    QVERIFY(!QFileInfo::exists(earlierFolder_));
    QVERIFY(!Vb::Runtime::get().anyLoaded());
    QCOMPARE(LiveTopLevelWidgets(), 0);
}

QTEST_MAIN(tst_RuntimeTest)
#include "tst_runtimetest.moc"
