#include "app/MDIForm1.h"
#include "app/StartUp.h"
#include "app/frmAgree.h"
#include "runtime/RunTimeError.h"
#include "runtime/SharedFile.h"
#include "tests/faults/Mounts.h"
#include "tests/support/RuntimeTest.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTest>

// A write of agree.dat that fails on a real file system leaves the file as it
// was, never empty or half-written: a full disk, a file system without a free
// file entry, a read-only folder and a read-only file; through the gate's
// "Next >" and straight through the shared file.
class tst_WriteFaults : public RuntimeTest {
    Q_OBJECT

public:
    enum Fault { DiskFull, NoFreeFileEntry, ReadOnlyFolder, ReadOnlyFile };
    Q_ENUM(Fault)

private slots:
    void initTestCase();

    void aFailingWriteLeavesTheAgreementStateWhole_data();
    void aFailingWriteLeavesTheAgreementStateWhole();

private:
    // The mounts go before the program folder does.
    void tearDown() override;

    bool putInPlace(Fault fault);
    bool aPlainWriteFails(Fault fault) const;
    QStringList folderContents() const;

    Mounts mounts;
};

namespace {

// Longer than what acceptance writes, so that a half-done write would show.
const QByteArray EarlierState = "no,an earlier and longer agreement state\r\n";

// Writes until the file system refuses; true when it did.
bool fillUp(const QString &path) {
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray page(4096, 'x');
    for (int i = 0; i < 100000; ++i)
        if (filler.write(page) != page.size())
            return true;
    return false;
}

// Creates empty files until the file system refuses; true when it did.
bool useUpFileEntries(const QDir &folder) {
    for (int i = 0; i < 100000; ++i) {
        QFile entry(folder.filePath(QStringLiteral("entry%1").arg(i)));
        if (!entry.open(QIODevice::WriteOnly))
            return true;
    }
    return false;
}

// The gate's write of acceptance, straight on the shared file. The path named
// by the failure, or nothing when the write went through.
QString writeAcceptance(const QString &path) {
    Vb::SharedFile file;
    try {
        file.openForWriting(path);
        file.writeItem(QStringLiteral("yes"));
        file.close();
    } catch (const Vb::RunTimeError &error) {
        return error.path();
    }
    return {};
}

} // namespace

void tst_WriteFaults::initTestCase() {
    const QString why = Mounts::enterPrivateNamespace();
    if (!why.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no real file-system faults here: ") + why));
}

void tst_WriteFaults::tearDown() {
    mounts.unmountAll();
    RuntimeTest::tearDown();
}

bool tst_WriteFaults::putInPlace(Fault fault) {
    const QString folder = path(QStringLiteral("."));
    switch (fault) {
    case DiskFull:
    case NoFreeFileEntry: {
        // A small file system in the program folder's place, holding the two
        // files the gate reads and then filled up.
        const QString options =
            fault == DiskFull ? QStringLiteral("size=64k") : QStringLiteral("size=1m,nr_inodes=16");
        if (!mounts.mountTmpfs(folder, options))
            return false;
        writeFile(QStringLiteral("agree.dat"), EarlierState);
        writeFile(QStringLiteral("license.txt"), "The licence.\r\n");
        return fault == DiskFull ? fillUp(path(QStringLiteral("filler")))
                                 : useUpFileEntries(QDir(folder));
    }
    case ReadOnlyFolder:
        writeFile(QStringLiteral("agree.dat"), EarlierState);
        return mounts.makeReadOnly(folder);
    case ReadOnlyFile:
        writeFile(QStringLiteral("agree.dat"), EarlierState);
        return mounts.makeReadOnly(path(QStringLiteral("agree.dat")));
    }
    return false;
}

// Whether the fault stops an ordinary write, as root, without our care.
bool tst_WriteFaults::aPlainWriteFails(Fault fault) const {
    if (fault == ReadOnlyFile)
        return !QFile(path(QStringLiteral("agree.dat"))).open(QIODevice::Append);
    const QString probePath = path(QStringLiteral("probe"));
    QFile probe(probePath);
    const bool written = probe.open(QIODevice::WriteOnly) && probe.write("x") == 1 && probe.flush();
    probe.close();
    QFile::remove(probePath);
    return !written;
}

QStringList tst_WriteFaults::folderContents() const {
    return QDir(path(QStringLiteral(".")))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void tst_WriteFaults::aFailingWriteLeavesTheAgreementStateWhole_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("throughTheGate");
    const std::pair<Fault, const char *> faults[] = {{DiskFull, "disk full"},
                                                     {NoFreeFileEntry, "no free file entry"},
                                                     {ReadOnlyFolder, "read-only folder"},
                                                     {ReadOnlyFile, "read-only file"}};
    for (const auto &[fault, name] : faults) {
        QTest::addRow("%s, Next with Option1", name) << fault << true;
        QTest::addRow("%s, shared file", name) << fault << false;
    }
}

void tst_WriteFaults::aFailingWriteLeavesTheAgreementStateWhole() {
    QFETCH(Fault, fault);
    QFETCH(bool, throughTheGate);
    QVERIFY2(putInPlace(fault), qPrintable(mounts.lastError));
    QVERIFY2(aPlainWriteFails(fault), "the fault is not in place");
    if (fault == DiskFull)
        QCOMPARE(QStorageInfo(path(QStringLiteral("."))).bytesAvailable(), 0);
    const QString agreeDat = path(QStringLiteral("agree.dat"));
    const QStringList before = folderContents();

    if (throughTheGate) {
        startUp();
        auto *gate = Vb::FindWindow<frmAgree>();
        QVERIFY(gate);
        QTest::mouseClick(gate->Option1, Qt::LeftButton);
        QTest::mouseClick(gate->Command1, Qt::LeftButton);
        QCOMPARE(ends, QList<int>{1});
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].kind, Vb::NoticeKind::Error);
        QVERIFY2(notices[0].text.contains(agreeDat), qPrintable(notices[0].text));
        QCOMPARE(Vb::FindWindow<MDIForm1>(), nullptr);
    } else {
        QCOMPARE(writeAcceptance(agreeDat), agreeDat);
    }

    QCOMPARE(readFile(QStringLiteral("agree.dat")), EarlierState);
    QCOMPARE(folderContents(), before); // no temporary file left behind
}

QTEST_MAIN(tst_WriteFaults)
#include "tst_writefaults.moc"
