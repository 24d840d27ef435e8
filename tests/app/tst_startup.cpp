/*
 * Drives the program's start on its real windows. Each test writes agree.dat and license.txt into
 * the test folder through the RuntimeTest base, runs startUp or startAccepted, and then inspects
 * which windows are loaded, what they show and what the files hold afterwards. ends holds each
 * exit code the program ended with, and notices holds each message it showed, so ending and error
 * paths are checked case by case. A test that writes nothing expects agree.dat to start as no
 * followed by CR LF. Each _data method feeds the rows that its test reads with QFETCH.
 */
#include "app/MDIForm1.h"
#include "app/StartUp.h"
#include "app/frmAgree.h"
#include "app/frmWelcome.h"
#include "board/Form1.h"
#include "board/Module1.h"
#include "info/Form2.h"
#include "info/frmAbout.h"
#include "runtime/Controls.h"
#include "runtime/Label.h"
#include "runtime/PictureBox.h"
#include "runtime/TextBox.h"
#include "tests/support/CommittedPicture.h"
#include "tests/support/NotAFile.h"
#include "tests/support/RuntimeTest.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <unistd.h>

// The licence gate, the frame and the welcome screen on real windows.
class tst_StartUp : public RuntimeTest {
    Q_OBJECT

private slots:
    void theFirstItemDecidesWhetherTheGateShows_data();
    void theFirstItemDecidesWhetherTheGateShows();
    void theGateShowsTheLicenceLineByLine_data();
    void theGateShowsTheLicenceLineByLine();
    void theGateIsBuiltAsDesigned();
    void acceptingWritesExactlyYesAndLineEndAndOpensTheFrame();
    void nextWithoutAcceptingEndsAndWritesNothing_data();
    void nextWithoutAcceptingEndsAndWritesNothing();
    void cancelAndTheCloseBoxEndAndWriteNothing_data();
    void cancelAndTheCloseBoxEndAndWriteNothing();
    void unreadableFilesEndWithANoticeNamingThem_data();
    void unreadableFilesEndWithANoticeNamingThem();
    void aDataFileThatIsNotAFileEndsWithANoticeNamingItsKind_data();
    void aDataFileThatIsNotAFileEndsWithANoticeNamingItsKind();
    void anAgreementStateThatCannotBeWrittenStaysAsItWas();
    void aWriteProtectedAgreementStateStaysAsItWas_data();
    void aWriteProtectedAgreementStateStaysAsItWas();
    void theFrameLoadsInOrderAndShowsTheWelcomeScreen();
    void theFramesMenuHasFourPlainEntries();
    void theRestoredFrameHasTheDesignedClientArea();
    void leavingAWindowBringsBackTheOneBehindIt_data();
    void leavingAWindowBringsBackTheOneBehindIt();
    void exitOnTheFrameEndsAtOnce();
    void closingTheFrameEndsTheProgram();

private:
    frmAgree *startAtTheGate();
};

// The folder stays as the base prepared it, so agree.dat holds no and the gate should open; a null
// result is logged before the caller's QVERIFY(gate) fails.
frmAgree *tst_StartUp::startAtTheGate() {
    startUp();
    auto *gate = Vb::FindWindow<frmAgree>();
    if (!gate)
        qWarning("the gate did not stay loaded");
    return gate;
}

// Only an item of exactly the lowercase bytes no keeps the gate, and the item rules decide what
// that item is. In no,yes,1 the item ends at the comma. Quotes around no are dropped, and spaces
// before it are skipped. In the empty first line row the unquoted item ends at the first CR and is
// empty, so that start is taken as acceptance. No and NO differ only in case, and they are
// accepted too.
void tst_StartUp::theFirstItemDecidesWhetherTheGateShows_data() {
    QTest::addColumn<QByteArray>("agree");
    QTest::addColumn<bool>("gateShows");
    QTest::newRow("no, as shipped") << QByteArray("no\r\n") << true;
    QTest::newRow("yes") << QByteArray("yes\r\n") << false;
    QTest::newRow("No is acceptance") << QByteArray("No\r\n") << false;
    QTest::newRow("NO is acceptance") << QByteArray("NO") << false;
    QTest::newRow("no before a comma") << QByteArray("no,yes,1\r\n") << true;
    QTest::newRow("quoted no") << QByteArray("\"no\"\r\n") << true;
    QTest::newRow("no after spaces") << QByteArray("   no\r\n") << true;
    QTest::newRow("empty first line") << QByteArray("\r\nno\r\n") << false;
    QTest::newRow("anything else") << QByteArray("maybe") << false;
}

// A first start either way needs neither an end nor a notice, and it leaves exactly one of the
// gate and the frame loaded.
void tst_StartUp::theFirstItemDecidesWhetherTheGateShows() {
    QFETCH(QByteArray, agree);
    QFETCH(bool, gateShows);
    writeFile(QStringLiteral("agree.dat"), agree);
    startUp();
    QVERIFY(ends.isEmpty());
    QVERIFY(notices.isEmpty());
    auto *gate = Vb::FindWindow<frmAgree>();
    QCOMPARE(gate != nullptr, gateShows);
    QCOMPARE(Vb::FindWindow<MDIForm1>() != nullptr, !gateShows);
    if (gate) {
        QVERIFY(gate->isVisible());
        QVERIFY(gate->isMaximized());
        QVERIFY(!gate->Option1->isChecked());
        QVERIFY(!gate->Option2->isChecked());
    } else {
        QVERIFY(Vb::FindWindow<MDIForm1>()->isVisible());
    }
    QCOMPARE(readFile(QStringLiteral("agree.dat")), agree); // reading changes nothing
}

// Each line read gets CR LF added, so three with no end gains a final CR LF. A lone CR ends a line
// and a lone LF stays inside it. An empty file gives empty text. The binary row expects every
// byte, NUL included, as the character with the same value.
void tst_StartUp::theGateShowsTheLicenceLineByLine_data() {
    QTest::addColumn<QByteArray>("licence");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("three lines ending in CR LF")
        << QByteArray("one\r\ntwo\r\nthree\r\n") << "one\r\ntwo\r\nthree\r\n";
    QTest::newRow("three lines, no end")
        << QByteArray("one\r\ntwo\r\nthree") << "one\r\ntwo\r\nthree\r\n";
    QTest::newRow("CR alone becomes CR LF") << QByteArray("one\rtwo\r") << "one\r\ntwo\r\n";
    QTest::newRow("lone LF stays") << QByteArray("a\nb") << "a\nb\r\n";
    QTest::newRow("saved by a Windows editor")
        << QByteArray("\x93Terms\x94\r\nIt\x92s \x96 \x80 9")
        << QStringLiteral(u"\u201CTerms\u201D\r\nIt\u2019s \u2013 \u20AC 9\r\n");
    QTest::newRow("binary bytes") << QByteArray("\x00\xff\r\x7f\x01", 5)
                                  << QString::fromLatin1(QByteArray("\x00\xff\r\n\x7f\x01\r\n", 8));
}

// Text1 is not edited here, so text() returns the string the gate set, with its CR LF line ends,
// and not the LF-only text that the widget shows.
void tst_StartUp::theGateShowsTheLicenceLineByLine() {
    QFETCH(QByteArray, licence);
    QFETCH(QString, shown);
    writeFile(QStringLiteral("license.txt"), licence);
    frmAgree *gate = startAtTheGate();
    QVERIFY(gate);
    QCOMPARE(gate->Text1->text(), shown);
}

// Checks the gate against its design: the title, a close button with no minimise or maximise
// button, and no parent, which makes it a top-level window. It also checks the captions with their
// 40 leading spaces and doubled spaces, the pixel geometry, that neither button is a default, the
// label font and the label background.
void tst_StartUp::theGateIsBuiltAsDesigned() {
    frmAgree *gate = startAtTheGate();
    QVERIFY(gate);
    QCOMPARE(gate->windowTitle(), QStringLiteral("License"));
    const Qt::WindowFlags flags = gate->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(gate->parentWidget() == nullptr);

    QCOMPARE(gate->Label1->caption(), QStringLiteral("Software License Agreement"));
    QCOMPARE(gate->Label2->caption(),
             QString(40, QLatin1Char(' ')) +
                 "You must read the License Agreement in order to continue.");
    QCOMPARE(gate->Option1->text(), QStringLiteral("I accept terms of the  License."));
    QCOMPARE(gate->Option2->text(), QStringLiteral("I do not accept terms of the  License."));
    QCOMPARE(gate->Command1->text(), QStringLiteral("Next >"));
    QCOMPARE(gate->Command2->text(), QStringLiteral("Cancel"));
    // Twips::toPixels divides by 15 and drops the rest, so a left of 304 pixels comes from a
    // designed left between 4560 and 4574 twips.
    QCOMPARE(gate->Command1->geometry(), QRect(304, 496, 121, 41));
    QCOMPARE(gate->Text1->geometry(), QRect(208, 112, 473, 313));
    QVERIFY(!gate->Command1->isDefault() && !gate->Command2->isDefault());
    QVERIFY(!gate->Command1->autoDefault() && !gate->Command2->autoDefault());
    QVERIFY(gate->Label1->font().bold());
    QCOMPARE(gate->Label1->font().pixelSize(), 16);
    QCOMPARE(gate->Label2->palette().color(QPalette::Window), QColor(Qt::white));

    // Tab order Text1, Option1, Option2, Command1, Command2; Text1 starts with the focus.
    QVERIFY(QTest::qWaitForWindowActive(gate));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(gate->Text1));
    QList<QWidget *> order;
    // Walks the focus chain once around from Text1. Widgets inside Text1 are left out, so only the
    // form's own controls that take Tab focus are counted.
    for (QWidget *w = gate->Text1->nextInFocusChain(); w != gate->Text1; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !gate->Text1->isAncestorOf(w))
            order << w;
    QCOMPARE(order,
             (QList<QWidget *>{gate->Option1, gate->Option2, gate->Command1, gate->Command2}));

    // The options form one group.
    gate->Option1->click();
    // Had the two options been in separate groups, Option1 would still be checked after Option2
    // was clicked.
    gate->Option2->click();
    QVERIFY(!gate->Option1->isChecked());
}

// The old agree.dat is longer than yes and has a second line, so any bytes left after the new text
// would show up. The file listing taken before the start would also show any temporary file the
// replacing write left behind.
void tst_StartUp::acceptingWritesExactlyYesAndLineEndAndOpensTheFrame() {
    writeFile(QStringLiteral("agree.dat"), "no,and a much longer text than yes\r\nline 2\r\n");
    const QStringList filesBefore = QDir(path(".")).entryList(QDir::Files | QDir::Hidden);
    frmAgree *gate = startAtTheGate();
    QVERIFY(gate);
    gate->Text1->setPlainText(QStringLiteral("edited by the user")); // has no effect anywhere
    QTest::mouseClick(gate->Option1, Qt::LeftButton);
    QTest::mouseClick(gate->Command1, Qt::LeftButton);
    QVERIFY(ends.isEmpty());
    QCOMPARE(readFile(QStringLiteral("agree.dat")), QByteArray("yes\r\n"));
    QCOMPARE(QDir(path(".")).entryList(QDir::Files | QDir::Hidden), filesBefore);
    QCOMPARE(Vb::FindWindow<frmAgree>(), nullptr);
    QVERIFY(Vb::FindWindow<MDIForm1>() != nullptr);
    QVERIFY(Vb::FindWindow<frmWelcome>() != nullptr);

    // The next start goes straight to the frame.
    Vb::Runtime::get().reset();
    startUp();
    QCOMPARE(Vb::FindWindow<frmAgree>(), nullptr);
    QVERIFY(Vb::FindWindow<MDIForm1>() != nullptr);
}

void tst_StartUp::nextWithoutAcceptingEndsAndWritesNothing_data() {
    QTest::addColumn<bool>("declined");
    QTest::newRow("no option chosen") << false;
    QTest::newRow("Option2 chosen") << true;
}

// Declining and choosing nothing are handled alike: Next ends the program with code 0, shows no
// notice and leaves agree.dat as no.
void tst_StartUp::nextWithoutAcceptingEndsAndWritesNothing() {
    QFETCH(bool, declined);
    frmAgree *gate = startAtTheGate();
    QVERIFY(gate);
    if (declined)
        QTest::mouseClick(gate->Option2, Qt::LeftButton);
    QTest::mouseClick(gate->Command1, Qt::LeftButton);
    QCOMPARE(ends, QList<int>{0});
    QVERIFY(notices.isEmpty());
    QCOMPARE(readFile(QStringLiteral("agree.dat")), QByteArray("no\r\n"));
    QCOMPARE(Vb::FindWindow<MDIForm1>(), nullptr);
}

void tst_StartUp::cancelAndTheCloseBoxEndAndWriteNothing_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

// gate->close() sends a close event, which WindowOf ignores before passing it to the run time's
// closeBox, so the close box goes the same way as Cancel. An accepted option is written only when
// Next is pressed.
void tst_StartUp::cancelAndTheCloseBoxEndAndWriteNothing() {
    QFETCH(bool, closeBox);
    frmAgree *gate = startAtTheGate();
    QVERIFY(gate);
    QTest::mouseClick(gate->Option1, Qt::LeftButton); // chosen, but never confirmed
    if (closeBox)
        gate->close();
    else
        QTest::mouseClick(gate->Command2, Qt::LeftButton);
    QCOMPARE(ends, QList<int>{0});
    QVERIFY(notices.isEmpty());
    QCOMPARE(readFile(QStringLiteral("agree.dat")), QByteArray("no\r\n"));
    QVERIFY(!gate->isVisible());
}

void tst_StartUp::unreadableFilesEndWithANoticeNamingThem_data() {
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QByteArray>("agree");
    QTest::addColumn<QString>("named");
    QTest::newRow("agree.dat missing") << "agree.dat" << QByteArray() << "agree.dat";
    QTest::newRow("agree.dat empty") << "" << QByteArray() << "agree.dat";
    QTest::newRow("license.txt missing") << "license.txt" << QByteArray("no\r\n") << "license.txt";
}

// agree.dat is written before any removal, so the row's removed name decides which file is
// missing. The listing taken before the start shows that the failing run creates and deletes no
// file.
void tst_StartUp::unreadableFilesEndWithANoticeNamingThem() {
    QFETCH(QString, removed);
    QFETCH(QByteArray, agree);
    QFETCH(QString, named);
    writeFile(QStringLiteral("agree.dat"), agree);
    if (!removed.isEmpty())
        QVERIFY(QFile::remove(path(removed)));
    const QStringList before = QDir(path(".")).entryList(QDir::Files | QDir::Hidden);
    startUp();
    QCOMPARE(ends, QList<int>{1});
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].kind, Vb::NoticeKind::Error);
    QVERIFY2(notices[0].text.contains(path(named)), qPrintable(notices[0].text));
    QVERIFY(!Vb::Runtime::get().anyLoaded() || !Vb::FindWindow<frmAgree>() ||
            !Vb::FindWindow<frmAgree>()->isVisible());
    QCOMPARE(QDir(path(".")).entryList(QDir::Files | QDir::Hidden), before);
    if (removed != QLatin1String("agree.dat"))
        QCOMPARE(readFile(QStringLiteral("agree.dat")), agree);
}

// Two files times four kinds give eight rows, named like agree.dat: folder. A link to a named pipe
// is expected to be reported as a named pipe, which is the kind of what the link points to.
void tst_StartUp::aDataFileThatIsNotAFileEndsWithANoticeNamingItsKind_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named");
    // What stands in the file's place, and what the notice calls it.
    const QList<std::pair<QString, QString>> kinds{{"folder", "folder"},
                                                   {"named pipe", "named pipe"},
                                                   {"link to a named pipe", "named pipe"},
                                                   {"link to a device", "device"}};
    for (const char *file : {"agree.dat", "license.txt"})
        for (const auto &[kind, named] : kinds)
            QTest::addRow("%s: %s", file, qPrintable(kind)) << file << kind << named;
}

// agree.dat holds no, so in the license.txt rows the start reaches the licence. AllEntries is
// listed because a folder or a pipe is not caught by QDir::Files.
void tst_StartUp::aDataFileThatIsNotAFileEndsWithANoticeNamingItsKind() {
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QString, named);
    writeFile(QStringLiteral("agree.dat"), "no\r\n");
    const NotAFile thing(kind, path(file));
    QVERIFY(thing.placed());
    const QStringList before = QDir(path(".")).entryList(QDir::AllEntries | QDir::Hidden);
    startUp();
    QCOMPARE(ends, QList<int>{1});
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].kind, Vb::NoticeKind::Error);
    QVERIFY2(notices[0].text.contains(path(file)), qPrintable(notices[0].text));
    QVERIFY2(notices[0].text.contains(named), qPrintable(notices[0].text));
    QVERIFY(!Vb::FindWindow<frmAgree>() || !Vb::FindWindow<frmAgree>()->isVisible());
    QCOMPARE(Vb::FindWindow<MDIForm1>(), nullptr);
    QCOMPARE(QDir(path(".")).entryList(QDir::AllEntries | QDir::Hidden), before);
    if (file != QLatin1String("agree.dat"))
        QCOMPARE(readFile(QStringLiteral("agree.dat")), QByteArray("no\r\n"));
}

// The folder replaces agree.dat only after the gate has read it, so the failing step is the write
// made when Next is pressed.
void tst_StartUp::anAgreementStateThatCannotBeWrittenStaysAsItWas() {
    frmAgree *gate = startAtTheGate();
    QVERIFY(gate);
    // A folder in the file's place cannot be written, whoever runs the test.
    QVERIFY(QFile::remove(path("agree.dat")));
    QVERIFY(QDir(path(".")).mkdir(QStringLiteral("agree.dat")));
    QTest::mouseClick(gate->Option1, Qt::LeftButton);
    QTest::mouseClick(gate->Command1, Qt::LeftButton);
    QCOMPARE(ends, QList<int>{1});
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices[0].text.contains(path("agree.dat")));
    QCOMPARE(Vb::FindWindow<MDIForm1>(), nullptr);
    QVERIFY(QFileInfo(path("agree.dat")).isDir());
    // Only files are listed, so the folder called agree.dat drops out, and any file whose name
    // contains agree would be one the failed write left.
    QCOMPARE(QDir(path(".")).entryList(QDir::Files | QDir::Hidden).filter("agree"), QStringList{});
}

void tst_StartUp::aWriteProtectedAgreementStateStaysAsItWas_data() {
    QTest::addColumn<bool>("protectFolder");
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder") << true;
}

// Root can write through file permissions, so under root the write would not fail.
void tst_StartUp::aWriteProtectedAgreementStateStaysAsItWas() {
    QFETCH(bool, protectFolder);
    if (geteuid() == 0)
        QSKIP("root writes through permissions; the unprivileged run covers this");
    frmAgree *gate = startAtTheGate();
    QVERIFY(gate);
    // When the folder is read-only, no new entry can be made in it, so the temporary file beside
    // agree.dat cannot be created. Keeping owner read and exe lets agree.dat still be read
    // afterwards.
    const QString target = protectFolder ? path(".") : path("agree.dat");
    const QFileDevice::Permissions before = QFile::permissions(target);
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QTest::mouseClick(gate->Option1, Qt::LeftButton);
    QTest::mouseClick(gate->Command1, Qt::LeftButton);
    // Permissions are restored before any check, because a failing QCOMPARE returns at once and
    // would otherwise leave them changed.
    QFile::setPermissions(target, before);
    QCOMPARE(ends, QList<int>{1});
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices[0].text.contains(path("agree.dat")));
    QCOMPARE(readFile(QStringLiteral("agree.dat")), QByteArray("no\r\n"));
    QCOMPARE(Vb::FindWindow<MDIForm1>(), nullptr);
}

// startAccepted begins after acceptance. The frame is maximised, and the welcome screen is its
// active child in a maximised subwindow. Label5 comes from VersionText with 2, 0 and 0.
void tst_StartUp::theFrameLoadsInOrderAndShowsTheWelcomeScreen() {
    auto *frame = startAccepted();
    auto *welcome = Vb::FindWindow<frmWelcome>();
    QVERIFY(frame && welcome);
    QCOMPARE(Module1.WaitDuration, 20);
    QCOMPARE(Vb::AppTitle(), QStringLiteral("Torvel"));
    // A maximised child adds its caption in brackets to the frame's title bar.
    QCOMPARE(frame->windowTitle(), QStringLiteral("Torvel - [Welcome]"));
    QVERIFY(frame->isVisible());
    QVERIFY(frame->isMaximized());
    QCOMPARE(frame->activeChild(), welcome);
    QVERIFY(frame->childArea()->activeSubWindow()->isMaximized());
    QCOMPARE(welcome->windowTitle(), QStringLiteral("Welcome"));
    QCOMPARE(welcome->Label5->caption(), QStringLiteral("Version 2.0.0"));
    QCOMPARE(welcome->Label3->caption(), QStringLiteral("Torvel"));
    QCOMPARE(welcome->Label4->caption(), QStringLiteral("Copyright (c) 2026 Hollinvane"));
    QCOMPARE(welcome->Label1->caption(), QStringLiteral("Hollinvane Software"));
    QCOMPARE(welcome->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xFF));
    QCOMPARE(welcome->Picture1->picture().size(), QSize(239, 203));
    QCOMPARE(welcome->Picture1->picture().toImage().convertToFormat(QImage::Format_RGB32),
             CommittedPicture(QStringLiteral("welcome-logo.jpg")));
    QCOMPARE(frame->childArea()->background().color(), QColor(0x80, 0x80, 0x80));
    const Qt::WindowFlags flags = welcome->windowFlags();
    // ChildWindow sets only SubWindow, CustomizeWindowHint and WindowTitleHint, so the welcome
    // screen has no close button, no system menu and no min or max buttons.
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint)));
    QVERIFY(!frame->windowIcon().isNull());
}

// Every top-level entry of the menu bar is a plain action, with no submenu and no shortcut. The
// texts and object names are checked in order.
void tst_StartUp::theFramesMenuHasFourPlainEntries() {
    auto *frame = startAccepted();
    QVERIFY(frame);
    QStringList texts, names;
    for (QAction *action : frame->menuBar()->actions()) {
        texts << action->text();
        names << action->objectName();
        QVERIFY(action->menu() == nullptr);
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(action->isEnabled() && action->isVisible());
    }
    QCOMPARE(texts, (QStringList{"Game Rules", "Start", "About", "Exit"}));
    QCOMPARE(names, (QStringList{"xover", "xstart", "xabout", "xexit"}));
}

void tst_StartUp::theRestoredFrameHasTheDesignedClientArea() {
    auto *frame = startAccepted();
    QVERIFY(frame);
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    // Leaving the maximised state gives the frame its designed size. QTRY_COMPARE waits for the
    // resize, which should give 4680 / 15 = 312 by 3090 / 15 = 206 pixels.
    frame->showNormal();
    // 4680 x 3090 twips below the menu bar.
    QTRY_COMPARE(frame->childArea()->size(), QSize(312, 206));
    QCOMPARE(frame->centralWidget(), frame->childArea());
}

namespace {

// A command as the user gives it, on the menu bar or a button of the window
// in front; "Ctrl+Tab" brings the About box to the front when the board
// covers it.
void give(MDIForm1 *frame, const QString &command) {
    // Menu entries are triggered as actions, and only OK is a mouse click. Directions and the two
    // Exit entries are found on the window that owns them, so that window must be loaded. Ctrl+Tab
    // activates the QMdiSubWindow that is the About box's parent.
    if (command == QLatin1String("Game Rules"))
        frame->xover->trigger();
    else if (command == QLatin1String("Start"))
        frame->xstart->trigger();
    else if (command == QLatin1String("About"))
        frame->xabout->trigger();
    else if (command == QLatin1String("Directions"))
        Vb::FindWindow<Form1>()->xdirect->trigger();
    else if (command == QLatin1String("board Exit"))
        Vb::FindWindow<Form1>()->xexit->trigger();
    else if (command == QLatin1String("rules Exit"))
        Vb::FindWindow<Form2>()->xexit->trigger();
    else if (command == QLatin1String("OK"))
        QTest::mouseClick(Vb::FindWindow<frmAbout>()->cmdOK, Qt::LeftButton);
    else if (command == QLatin1String("Ctrl+Tab"))
        frame->childArea()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow *>(Vb::FindWindow<frmAbout>()->parentWidget()));
    else
        QFAIL(qPrintable("no such command: " + command));
}

// The windows inside the frame by their names, back to front.
QStringList stackingOrder(MDIForm1 *frame) {
    // Each subwindow's content is cast to Vb::Window, and its name() is the text that the rows
    // list.
    QStringList names;
    for (QMdiSubWindow *sub : frame->childArea()->subWindowList(QMdiArea::StackingOrder))
        names << QString::fromLatin1(dynamic_cast<Vb::Window *>(sub->widget())->name());
    return names;
}

QStringList menuTexts(MDIForm1 *frame) {
    QStringList texts;
    for (QAction *action : frame->menuBar()->actions())
        texts << action->text();
    return texts;
}

} // namespace

// Each row gives the commands, then the expected windows from back to front, the menu bar and the
// frame's title. In the board over the rules, Game Rules opens Form2, Start puts Form1 above it,
// and board Exit unloads Form1. That leaves Form2 in front, with its one Exit entry on the menu
// bar and Directions in the title. With frmAbout in front, the title is left without a bracketed
// caption.
void tst_StartUp::leavingAWindowBringsBackTheOneBehindIt_data() {
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("stack"); // back to front, the front one active
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("title");
    const QStringList frameMenu{"Game Rules", "Start", "About", "Exit"};
    const QStringList boardMenu{"Directions", "Exit"};
    const QStringList rulesMenu{"Exit"};
    QTest::newRow("rules over the board")
        << QStringList{"Start", "Directions", "rules Exit"} << QStringList{"frmWelcome", "Form1"}
        << boardMenu << "Torvel - [Playing Field]";
    QTest::newRow("the board over the welcome screen")
        << QStringList{"Start", "board Exit"} << QStringList{"frmWelcome"} << frameMenu
        << "Torvel - [Welcome]";
    QTest::newRow("rules over the welcome screen")
        << QStringList{"Game Rules", "rules Exit"} << QStringList{"frmWelcome"} << frameMenu
        << "Torvel - [Welcome]";
    QTest::newRow("the board over the rules")
        << QStringList{"Game Rules", "Start", "board Exit"} << QStringList{"frmWelcome", "Form2"}
        << rulesMenu << "Torvel - [Directions]";
    QTest::newRow("rules, then the board")
        << QStringList{"Start", "Directions", "rules Exit", "board Exit"}
        << QStringList{"frmWelcome"} << frameMenu << "Torvel - [Welcome]";
    QTest::newRow("the board over About") << QStringList{"About", "Start", "board Exit"}
                                          << QStringList{"frmAbout"} << frameMenu << "Torvel";
    QTest::newRow("rules over About") << QStringList{"About", "Game Rules", "rules Exit"}
                                      << QStringList{"frmAbout"} << frameMenu << "Torvel";
    QTest::newRow("rules over the board over About")
        << QStringList{"About", "Start", "Directions", "rules Exit"}
        << QStringList{"frmAbout", "Form1"} << boardMenu << "Torvel - [Playing Field]";
    QTest::newRow("OK on About brought forward from under the board")
        << QStringList{"About", "Start", "Ctrl+Tab", "OK"} << QStringList{"Form1", "frmWelcome"}
        << frameMenu << "Torvel - [Welcome]";
    QTest::newRow("About over the board")
        << QStringList{"About", "Start", "Ctrl+Tab", "OK", "About"}
        << QStringList{"Form1", "frmAbout"} << frameMenu << "Torvel";
}

// Every check runs twice, before and after pending deletions. The result must not depend on the
// objects of unloaded windows still existing.
void tst_StartUp::leavingAWindowBringsBackTheOneBehindIt() {
    QFETCH(QStringList, commands);
    QFETCH(QStringList, stack);
    QFETCH(QStringList, menu);
    QFETCH(QString, title);
    auto *frame = startAccepted();
    QVERIFY(frame);
    for (const QString &command : commands)
        give(frame, command);

    // Checked again once the holders of the windows that went are deleted.
    for (bool deleted : {false, true}) {
        if (deleted) {
            // Sending posted DeferredDelete events runs the deleteLater deletions that are
            // waiting, which would otherwise wait for an event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        QCOMPARE(stackingOrder(frame), stack);
        Vb::Window *front = frame->activeChild();
        QVERIFY(front);
        QCOMPARE(QString::fromLatin1(front->name()), stack.last());
        QVERIFY(front->widget()->isVisible());
        QCOMPARE(menuTexts(frame), menu);
        QCOMPARE(frame->windowTitle(), title);
    }
    QVERIFY(ends.isEmpty() && notices.isEmpty());
}

// Exit ends the program at once with code 0 and no notice, and the earlier yes stays in agree.dat.
void tst_StartUp::exitOnTheFrameEndsAtOnce() {
    MDIForm1 *frame = startAccepted();
    QVERIFY(frame);
    frame->xexit->trigger();
    QCOMPARE(ends, QList<int>{0});
    QVERIFY(notices.isEmpty());
    QCOMPARE(readFile(QStringLiteral("agree.dat")), QByteArray("yes\r\n"));
}

void tst_StartUp::closingTheFrameEndsTheProgram() {
    MDIForm1 *frame = startAccepted();
    QVERIFY(frame);
    // The close box goes through WindowOf::closeEvent to the run time. After it, the program ends
    // with code 0 and no window stays loaded.
    frame->close();
    QCOMPARE(ends, QList<int>{0});
    QVERIFY(notices.isEmpty());
    QVERIFY(!Vb::Runtime::get().anyLoaded());
}

QTEST_MAIN(tst_StartUp)
#include "tst_startup.moc"
