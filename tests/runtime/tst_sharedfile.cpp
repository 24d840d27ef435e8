/*
 * Tests Vb::SharedFile against files written into temporary folders: reading items and lines,
 * reading bytes as Windows-1252 text, replacing a file on close, and refusing paths that are not
 * regular files. Each test writes its fixture with fileWith and opens it through openForReading or
 * openForWriting. It then checks what comes back, or catches the RunTimeError and checks its path
 * and reason. The write tests show that new contents reach the path only on close, and that the
 * old file stays whole before then or after abandon. NotAFile places folders, pipes, sockets and
 * links for the kind checks.
 */
#include "runtime/AnsiText.h"
#include "runtime/RunTimeError.h"
#include "runtime/SharedFile.h"
#include "tests/support/NotAFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// The item and line rules of the agreement files, and the file number's
// reading and writing.
class tst_SharedFile : public QObject {
    Q_OBJECT

private slots:
    void firstItemFollowsTheItemRules_data();
    void firstItemFollowsTheItemRules();
    void aFileWithNoItemIsAReadFailure_data();
    void aFileWithNoItemIsAReadFailure();
    void linesEndAtCrOrCrLfAndKeepLoneLf_data();
    void linesEndAtCrOrCrLfAndKeepLoneLf();
    void textIsReadInTheWindows1252CodePage_data();
    void textIsReadInTheWindows1252CodePage();
    void anyBytesAtAllAreReadWithoutHarm();
    void writingReplacesTheFileOnlyWhenClosed();
    void aMissingFileFailsToOpenAndNamesTheFile();
    void onlyARegularFileIsReadAndTheFailureNamesItsKind_data();
    void onlyARegularFileIsReadAndTheFailureNamesItsKind();
    void aLinkToARegularFileIsRead();
    void writingReplacesNothingThatIsNotAFile_data();
    void writingReplacesNothingThatIsNotAFile();
    void writeProtectedFileOrFolderRefusesWritingAndStaysWhole();
    void abandoningAWriteLeavesTheOldFile();

private:
    // Writes the bytes to a new numbered file in dir_ and returns its path.
    QString fileWith(const QByteArray &bytes);
    // One temporary folder serves the whole test object. Tests that need a folder with nothing
    // else at a given name make their own.
    QTemporaryDir dir_;
    // Makes each fixture name unique and counts the fixtures made, which
    // abandoningAWriteLeavesTheOldFile compares against the folder.
    int count_ = 0;
};

QString tst_SharedFile::fileWith(const QByteArray &bytes) {
    const QString path = dir_.filePath(QStringLiteral("f%1.dat").arg(++count_));
    QFile file(path);
    // A fixture that cannot be written stops the whole run, since no result built on it would mean
    // anything.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a fixture file");
    return path;
}

void tst_SharedFile::firstItemFollowsTheItemRules_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("item");
    QTest::newRow("no and line end") << QByteArray("no\r\n") << "no";
    QTest::newRow("yes and line end") << QByteArray("yes\r\n") << "yes";
    QTest::newRow("capitalised No") << QByteArray("No\r\n") << "No";
    QTest::newRow("upper-case NO") << QByteArray("NO") << "NO";
    // An unquoted item ends at the first comma, CR or LF.
    QTest::newRow("ends at a comma") << QByteArray("no,yes,maybe\r\n") << "no";
    QTest::newRow("quoted") << QByteArray("\"no\"\r\n") << "no";
    // Inside quotes, commas and blanks are kept and the item stops at the closing quote. The x
    // after it is not part of the item.
    QTest::newRow("quoted keeps commas and blanks") << QByteArray("\" a, b \"x") << " a, b ";
    // Without a closing quote, the item runs to the end of the file, line ends included.
    QTest::newRow("quoted without closing quote") << QByteArray("\"no\r\nmore") << "no\r\nmore";
    QTest::newRow("leading spaces skipped") << QByteArray("   no\r\n") << "no";
    QTest::newRow("leading tabs skipped") << QByteArray("\t no") << "no";
    QTest::newRow("trailing blanks dropped") << QByteArray("no \t\r\n") << "no";
    // An empty first line or a leading comma gives an empty item rather than skipping ahead to the
    // next one.
    QTest::newRow("empty first line") << QByteArray("\r\nno\r\n") << "";
    QTest::newRow("first line begins with comma") << QByteArray(",no") << "";
    QTest::newRow("ends at CR alone") << QByteArray("no\rx") << "no";
    QTest::newRow("ends at LF alone") << QByteArray("no\nx") << "no";
    QTest::newRow("no line end at all") << QByteArray("no") << "no";
    QTest::newRow("blanks inside stay") << QByteArray("n o\r\n") << "n o";
    // The bytes are read as Windows-1252 characters. A zero byte is a character and does not end
    // the item, while the comma still does.
    QTest::newRow("binary bytes") << QByteArray("\x00\xff\x80,", 4)
                                  << QString(QChar(0)) + QChar(0xFF) + QChar(0x20AC);
    // The rules work on the bytes: curly quotes are no quotes to them.
    QTest::newRow("curly quotes are part of the item")
        << QByteArray("\x93no\x94,yes") << QStringLiteral(u"\u201Cno\u201D");
}

void tst_SharedFile::firstItemFollowsTheItemRules() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, item);
    Vb::SharedFile file;
    file.openForReading(fileWith(bytes));
    QCOMPARE(file.readItem(), item);
    file.close();
}

void tst_SharedFile::aFileWithNoItemIsAReadFailure_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // Blanks alone count as no item, the same as an empty file.
    QTest::newRow("blanks only") << QByteArray("   \t ");
}

void tst_SharedFile::aFileWithNoItemIsAReadFailure() {
    QFETCH(QByteArray, bytes);
    const QString path = fileWith(bytes);
    Vb::SharedFile file;
    file.openForReading(path);
    try {
        // readItem throws a RunTimeError that names the path and gives a non-empty reason.
        file.readItem();
        QFAIL("reading an item from a file without one must fail");
    } catch (const Vb::RunTimeError &error) {
        QCOMPARE(error.path(), path);
        QVERIFY(!error.reason().isEmpty());
    }
}

void tst_SharedFile::linesEndAtCrOrCrLfAndKeepLoneLf_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // An empty file gives no lines, because atEnd is true before the first read.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("three lines with end")
        << QByteArray("a\r\nb\r\nc\r\n") << QStringList{"a", "b", "c"};
    QTest::newRow("three lines without end")
        << QByteArray("a\r\nb\r\nc") << QStringList{"a", "b", "c"};
    QTest::newRow("CR alone ends a line") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    // A lone LF neither ends a line nor is dropped, so it stays in the line text.
    QTest::newRow("lone LF stays in the line")
        << QByteArray("a\nb\r\nc\n") << QStringList{"a\nb", "c\n"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx") << QStringList{"", "", "x"};
    // The first CR ends line a, and the CR LF after it ends an empty line.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\n") << QStringList{"a", ""};
    QTest::newRow("only LF") << QByteArray("\n") << QStringList{"\n"};
}

void tst_SharedFile::linesEndAtCrOrCrLfAndKeepLoneLf() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    Vb::SharedFile file;
    file.openForReading(fileWith(bytes));
    QStringList read;
    // Reads until atEnd, so a last line without an end still counts, and a final CR LF adds no
    // empty line.
    while (!file.atEnd())
        read << file.readLine();
    QCOMPARE(read, lines);
}

void tst_SharedFile::textIsReadInTheWindows1252CodePage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("I agree.") << "I agree.";
    QTest::newRow("what a Windows editor saves")
        << QByteArray("It\x92s \x93new\x94 \x96 \x80 9")
        << QStringLiteral(u"It\u2019s \u201Cnew\u201D \u2013 \u20AC 9");
    QTest::newRow("the rest of 0x80 to 0x9F")
        << QByteArray("\x82\x84\x85\x8a\x8c\x99\x9f")
        << QStringLiteral(u"\u201A\u201E\u2026\u0160\u0152\u2122\u0178");
    QTest::newRow("Latin-1 letters")
        << QByteArray("\xa0\xe9\xfc\xff") << QStringLiteral(u"\u00A0\u00E9\u00FC\u00FF");
    // Windows reads the bytes the code page leaves undefined as the control
    // characters of the same number, and so does Qt: nothing is lost.
    QTest::newRow("undefined bytes")
        << QByteArray("\x81\x8d\x8f\x90\x9d") << QStringLiteral(u"\u0081\u008D\u008F\u0090\u009D");
}

void tst_SharedFile::textIsReadInTheWindows1252CodePage() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    Vb::SharedFile file;
    // The bytes are written twice, separated by CR LF. readItem, readLine and a second readLine
    // after the line end are all checked against the same decoding.
    file.openForReading(fileWith(bytes + "\r\n" + bytes));
    QCOMPARE(file.readItem(), text);
    file.openForReading(fileWith(bytes + "\r\n" + bytes));
    QCOMPARE(file.readLine(), text);
    QCOMPARE(file.readLine(), text);
    // After the two lines atEnd holds, since the file has no final line end.
    QVERIFY(file.atEnd());
}

void tst_SharedFile::anyBytesAtAllAreReadWithoutHarm() {
    // Five megabytes of every byte value, long lines and no final line end.
    QByteArray bytes;
    bytes.reserve(5 * 1024 * 1024);
    // A fixed seed and a linear congruential step give the same bytes on every run. The top byte
    // of each state becomes one byte of the file.
    quint32 state = 12345;
    while (bytes.size() < 5 * 1024 * 1024) {
        state = state * 1103515245u + 12345u;
        bytes.append(static_cast<char>(state >> 24));
    }
    // A 200000-byte run with no line end makes the last line long and leaves the file without a
    // final line end.
    bytes.append(QByteArray(200000, 'x'));
    Vb::SharedFile file;
    file.openForReading(fileWith(bytes));
    QByteArray joined;
    while (!file.atEnd())
        joined += Vb::toAnsi(file.readLine()) + "\r\n";
    // What comes back, each byte as read and written again, is the file with
    // every line end made CR LF.
    QByteArray expected = bytes;
    // CR LF first becomes CR, so the second replace, which turns every CR into CR LF, does not
    // double it. Lone LF bytes stay, as readLine keeps them.
    expected.replace("\r\n", "\r").replace('\r', "\r\n");
    // The final unterminated line is read too, and the loop appends CR LF after it.
    expected += "\r\n";
    QCOMPARE(joined.size(), expected.size());
    QVERIFY(joined == expected);
}

void tst_SharedFile::writingReplacesTheFileOnlyWhenClosed() {
    const QString path = fileWith("a much longer text than the new one\r\n");
    Vb::SharedFile file;
    file.openForWriting(path);
    // writeItem ends the item with CR LF, as the final contents yes CR LF show.
    file.writeItem(QStringLiteral("yes"));
    {
        // Read while the SharedFile is still open: the old, longer contents are untouched.
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        QCOMPARE(before.readAll(), QByteArray("a much longer text than the new one\r\n"));
    }
    file.close();
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), QByteArray("yes\r\n"));
    // No file with a tilde in its name is left in the folder after close.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files).filter(QStringLiteral("~")).size(), 0);
}

void tst_SharedFile::aMissingFileFailsToOpenAndNamesTheFile() {
    const QString path = dir_.filePath(QStringLiteral("missing.dat"));
    Vb::SharedFile file;
    try {
        file.openForReading(path);
        QFAIL("opening a missing file must fail");
    } catch (const Vb::RunTimeError &error) {
        QCOMPARE(error.path(), path);
        // The notice text includes the path as well.
        QVERIFY(error.notice().contains(path));
        QVERIFY(!error.reason().isEmpty());
    }
    // A failed open leaves the file closed.
    QVERIFY(!file.isOpen());
}

void tst_SharedFile::onlyARegularFileIsReadAndTheFailureNamesItsKind_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named");
    QTest::newRow("folder") << "folder"
                            << "folder";
    QTest::newRow("named pipe") << "named pipe"
                                << "named pipe";
    // The link is followed, so the reason names the kind of its target, not the link.
    QTest::newRow("link to a named pipe") << "link to a named pipe"
                                          << "named pipe";
    QTest::newRow("link to a device") << "link to a device"
                                      << "character device";
    QTest::newRow("socket") << "socket"
                            << "socket";
}

void tst_SharedFile::onlyARegularFileIsReadAndTheFailureNamesItsKind() {
    QFETCH(QString, kind);
    QFETCH(QString, named);
    // Each row gets its own folder, so the placed thing is the only entry at agree.dat.
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("agree.dat"));
    const NotAFile thing(kind, path);
    QVERIFY(thing.placed());
    Vb::SharedFile file;
    try {
        file.openForReading(path);
        QFAIL("only a regular file may be read");
    } catch (const Vb::RunTimeError &error) {
        QCOMPARE(error.path(), path);
        QVERIFY2(error.reason().contains(named), qPrintable(error.reason()));
    }
    QVERIFY(!file.isOpen());
}

void tst_SharedFile::aLinkToARegularFileIsRead() {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("agree.dat"));
    // The link points at a fixture containing no, and reading follows it to that item.
    QVERIFY(QFile::link(fileWith("no\r\n"), path));
    Vb::SharedFile file;
    file.openForReading(path);
    QCOMPARE(file.readItem(), QStringLiteral("no"));
}

void tst_SharedFile::writingReplacesNothingThatIsNotAFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "named pipe";
    QTest::newRow("link to a named pipe") << "link to a named pipe";
}

void tst_SharedFile::writingReplacesNothingThatIsNotAFile() {
    QFETCH(QString, kind);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("agree.dat"));
    const NotAFile thing(kind, path);
    QVERIFY(thing.placed());
    Vb::SharedFile file;
    // The failure may come at open, write or close. Any RunTimeError naming the path and a named
    // pipe passes.
    try {
        file.openForWriting(path);
        file.writeItem(QStringLiteral("yes"));
        file.close();
        QFAIL("writing must not replace a named pipe");
    } catch (const Vb::RunTimeError &error) {
        QCOMPARE(error.path(), path);
        QVERIFY2(error.reason().contains(QLatin1String("named pipe")), qPrintable(error.reason()));
    }
    // The path is still not a regular file, so nothing replaced the pipe or the link.
    QVERIFY(!QFileInfo(path).isFile());
}

void tst_SharedFile::writeProtectedFileOrFolderRefusesWritingAndStaysWhole() {
    // The root user writes regardless of permissions, so the refusals cannot happen and the test
    // is skipped.
    if (geteuid() == 0)
        QSKIP("root writes through permissions; the unprivileged run covers this");
    const QString path = fileWith("no\r\n");
    // With owner read only, opening the file itself for writing throws.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    Vb::SharedFile file;
    QVERIFY_THROWS_EXCEPTION(Vb::RunTimeError, file.openForWriting(path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QTemporaryDir locked;
    const QString inLocked = locked.filePath(QStringLiteral("agree.dat"));
    QFile seed(inLocked);
    QVERIFY(seed.open(QIODevice::WriteOnly));
    seed.write("no\r\n");
    seed.close();
    // The folder loses write permission while the file inside keeps its own, so the failure comes
    // from replacing the file through the folder.
    QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QVERIFY_THROWS_EXCEPTION(Vb::RunTimeError, {
        file.openForWriting(inLocked);
        file.writeItem(QStringLiteral("yes"));
        file.close();
    });
    // Permissions are restored before reading back, which also lets the temporary folder be
    // removed.
    QFile::setPermissions(locked.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(seed.open(QIODevice::ReadOnly));
    // The file still holds its old contents after the refused write.
    QCOMPARE(seed.readAll(), QByteArray("no\r\n"));
}

void tst_SharedFile::abandoningAWriteLeavesTheOldFile() {
    const QString path = fileWith("no\r\n");
    Vb::SharedFile file;
    file.openForWriting(path);
    file.writeItem(QStringLiteral("yes"));
    // abandon drops what was written without replacing the file.
    file.abandon();
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), QByteArray("no\r\n"));
    // Hidden entries are counted too. The folder holds exactly the fixtures made, so abandon left
    // no other file behind.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), count_);
}

// Runs the tests without a GUI application, as no widgets are used here.
QTEST_GUILESS_MAIN(tst_SharedFile)
#include "tst_sharedfile.moc"
