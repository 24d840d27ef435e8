/*
 * Drives the board window through its controls and menus as a user would, then reads the result
 * back from Module1's shared game state, the cells' tags and the pictures they show. Each test
 * opens the board through BoardTest's openBoard, clicks discs, cells and the two buttons, and
 * compares counts, captions and notices. Module1 outlives the window, so tests check which values
 * Load, Exit and Reset clear and which they keep. The Reset tests also break the picture file in
 * the program folder, then expect one error notice, a single 1 in ends and an untouched board.
 */
#include "app/MDIForm1.h"
#include "app/frmWelcome.h"
#include "board/Form1.h"
#include "board/Module1.h"
#include "info/Form2.h"
#include "runtime/Controls.h"
#include "runtime/Image.h"
#include "runtime/Label.h"
#include "runtime/Platform.h"
#include "tests/board/BoardTest.h"
#include "tests/support/NotAFile.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

// The board window: its design, its Load, "Reset", the army choice and the
// starter draw, and its two menu entries.
class tst_BoardWindow : public BoardTest {
    Q_OBJECT

private slots:
    void controlsAreBuiltAsDesigned_data();
    void controlsAreBuiltAsDesigned();
    void theWindowIsAMaximisedChildWithoutControlBox();
    void cellsFormARowOrderedArrayOfAbuttingRings_data();
    void cellsFormARowOrderedArrayOfAbuttingRings();
    void theBoardHas486Cells();
    void onlyTheTwoButtonsTakeTheFocusAndResetHasIt();
    void theBoardsMenuReplacesTheFramesWhileItIsActive();
    void loadClearsCountsAndTagsButKeepsTurnAndArmy();
    void startWhileTheBoardIsLoadedDoesNothing();
    void exitKeepsTheStateAndStartRebuildsAFreshBoard();
    void directionsOpensTheRulesOnceAndLeavesTheGameAlone();

    void aDiscChoosesItsArmyAndStartsATurn_data();
    void aDiscChoosesItsArmyAndStartsATurn();
    void theStarterDrawActsLikeTheDrawnArmysDisc_data();
    void theStarterDrawActsLikeTheDrawnArmysDisc();
    void theHiddenWhiteDiscMakesEmptyTheArmyAndNothingElse();

    void resetEmptiesTheBoardFromThePictureFileAndKeepsTheArmy();
    void resetBeforeAnyChoiceStillRefusesPlays();
    void resetReadsThePictureAfreshEachTime();
    void resetWithAPictureThatCannotBeLoadedStopsAtOnce_data();
    void resetWithAPictureThatCannotBeLoadedStopsAtOnce();
    void resetStopsAtTheFirstCellWhosePictureFails();

private:
    Form1 *board = nullptr;
};

// Positions in pixels: the design's twips at 15 to a pixel.
void tst_BoardWindow::controlsAreBuiltAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("tag"); // images only

    // For example, Command1 at (48, 16), 73 by 41 pixels, comes from 720, 240, 1095 and 615 twips
    // divided by 15.
    QTest::newRow("Command1") << "Command1" << QRect(48, 16, 73, 41) << "Reset" << 11 << false
                              << true << true << "";
    QTest::newRow("Command2") << "Command2" << QRect(144, 16, 73, 41) << "Determine Who Starts"
                              << 11 << false << true << true << "";
    // Images leave caption and font unused. Their tags 1, 3 and 2 follow the numbering the cells
    // use for yellow, black and empty.
    QTest::newRow("Image1") << "Image1" << QRect(248, 16, 34, 34) << "" << 0 << false << false
                            << true << "1";
    QTest::newRow("Label1") << "Label1" << QRect(312, 24, 57, 25) << "" << 18 << true << true
                            << true << "";
    QTest::newRow("Label5") << "Label5" << QRect(424, 16, 57, 41) << "Trial Count" << 16 << true
                            << true << true << "";
    QTest::newRow("Label4") << "Label4" << QRect(496, 24, 49, 33) << "" << 18 << true << true
                            << true << "";
    QTest::newRow("Label6") << "Label6" << QRect(584, 16, 89, 41) << "Command:" << 16 << true
                            << true << true << "";
    QTest::newRow("Image3") << "Image3" << QRect(760, 16, 34, 34) << "" << 0 << false << false
                            << true << "3";
    QTest::newRow("Label2") << "Label2" << QRect(824, 24, 49, 33) << "" << 18 << true << true
                            << true << "";
    QTest::newRow("Image2, hidden")
        << "Image2" << QRect(904, 16, 34, 34) << "" << 0 << false << false << false << "2";
    QTest::newRow("Label3, hidden") << "Label3" << QRect(960, 24, 73, 25) << "Correction" << 11
                                    << false << false << false << "";
}

void tst_BoardWindow::controlsAreBuiltAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);
    QFETCH(bool, centred);
    QFETCH(bool, visible);
    QFETCH(QString, tag);

    board = openBoard();
    QVERIFY(board);
    // findChild looks controls up by object name, so each row's name must match an objectName on
    // the board.
    auto *control = board->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(control->isVisibleTo(board), visible);

    // An image is checked for its tag and built-in picture and returns early, as a button does
    // after its caption. Anything left must be a label.
    if (auto *image = qobject_cast<Vb::Image *>(control)) {
        QCOMPARE(image->tag(), tag);
        // The discs show the pictures built into the window, not the plain squares that setUp
        // writes to the program folder.
        static const QMap<QString, QString> pictures{{"Image1", "built-in yellowCN.bmp"},
                                                     {"Image3", "built-in blackCN.bmp"},
                                                     {"Image2", "built-in whiteCN.bmp"}};
        QCOMPARE(pictureShown(image), pictures[name]);
        return;
    }
    QCOMPARE(control->font().pixelSize(), fontPixels);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().family(), QStringLiteral("MS Sans Serif"));
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(!button->isDefault() && !button->autoDefault());
        return;
    }
    auto *label = qobject_cast<Vb::Label *>(control);
    QVERIFY(label);
    QCOMPARE(label->caption(), caption);
    // A centred label carries AlignHCenter and not AlignLeft; the others carry the reverse.
    QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
    QCOMPARE(bool(label->alignment() & Qt::AlignLeft), !centred);
    QVERIFY(label->wordWrap());
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->frameShape(), QFrame::NoFrame);
    // The system's button colours, as Qt gives them.
    QCOMPARE(label->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
    QCOMPARE(label->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::ButtonText));
}

void tst_BoardWindow::theWindowIsAMaximisedChildWithoutControlBox() {
    board = openBoard();
    QVERIFY(board);
    auto *frame = Vb::FindWindow<MDIForm1>();
    QCOMPARE(board->windowTitle(), QStringLiteral("Playing Field"));
    QCOMPARE(frame->activeChild(), board);
    // The board's sub-window is maximised, so the frame's title shows both its own name and the
    // board's.
    QVERIFY(frame->childArea()->activeSubWindow()->isMaximized());
    QCOMPARE(frame->windowTitle(), QStringLiteral("Torvel - [Playing Field]"));
    const Qt::WindowFlags flags = board->windowFlags();
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(board->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
    QVERIFY(board->autoFillBackground());
    QCOMPARE(board->font().pixelSize(), 11);
    QVERIFY(Vb::FindWindow<frmWelcome>()); // the welcome screen stays behind the board
}

void tst_BoardWindow::cellsFormARowOrderedArrayOfAbuttingRings_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("topLeft");
    // Cell 0 sits at (40, 66) pixels, with 34 pixels per column and row. Cell 485, in column 26
    // and row 17, sits at (40 + 884, 66 + 578) = (924, 644).
    QTest::newRow("0") << 0 << QPoint(40, 66);
    QTest::newRow("26") << 26 << QPoint(40 + 26 * 34, 66);
    QTest::newRow("27") << 27 << QPoint(40, 66 + 34);
    QTest::newRow("485") << 485 << QPoint(40 + 26 * 34, 66 + 17 * 34);
}

void tst_BoardWindow::cellsFormARowOrderedArrayOfAbuttingRings() {
    QFETCH(int, index);
    QFETCH(QPoint, topLeft);
    board = openBoard();
    QVERIFY(board);
    Vb::Image *cell = board->Image6[index];
    QCOMPARE(board->findChild<Vb::Image *>(QStringLiteral("Image6_%1").arg(index)), cell);
    QCOMPARE(cell->accessibleName(), QString::number(index));
    QCOMPARE(cell->geometry(), QRect(topLeft, QSize(34, 34)));
    QCOMPARE(pictureShown(cell), QStringLiteral("built-in whiteCN.bmp"));
    // Cells never take the focus, which leaves it to the two buttons.
    QCOMPARE(cell->focusPolicy(), Qt::NoFocus);

    // Every cell abuts its right and lower neighbours.
    for (int i = 0; i < CellCount; ++i) {
        const QRect here = board->Image6[i]->geometry();
        // right() is the last pixel column, so abutting cells start one past it; the same holds
        // for bottom() and top().
        if (i % BoardColumns != BoardColumns - 1)
            QCOMPARE(board->Image6[i + 1]->geometry().left(), here.right() + 1);
        if (i + BoardColumns < CellCount)
            QCOMPARE(board->Image6[i + BoardColumns]->geometry().top(), here.bottom() + 1);
    }
}

void tst_BoardWindow::theBoardHas486Cells() {
    board = openBoard();
    QVERIFY(board);
    QStringList cells;
    // Every Image whose name starts with Image6_ is gathered, whether or not it is in the array,
    // so a stray or duplicate cell shows up in the list.
    for (const Vb::Image *image : board->findChildren<Vb::Image *>())
        if (image->objectName().startsWith(QLatin1String("Image6_")))
            cells << image->objectName();
    QStringList expected;
    for (int i = 0; i < 486; ++i)
        expected << QStringLiteral("Image6_%1").arg(i);
    // Both lists are sorted as strings (Image6_10 before Image6_2), so only the set of names and
    // their counts matter, not the order of creation.
    cells.sort();
    expected.sort();
    QCOMPARE(cells, expected);
}

void tst_BoardWindow::onlyTheTwoButtonsTakeTheFocusAndResetHasIt() {
    board = openBoard();
    QVERIFY(board);
    // Focus lives in the active window, so the test first waits for the frame to become active and
    // then, with retries, for Command1 to get the focus.
    QVERIFY(QTest::qWaitForWindowActive(Vb::FindWindow<MDIForm1>()));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(board->Command1));
    QList<QWidget *> focusable;
    for (QWidget *w : board->findChildren<QWidget *>())
        if (w->focusPolicy() != Qt::NoFocus)
            focusable << w;
    QCOMPARE(focusable, (QList<QWidget *>{board->Command1, board->Command2}));
    // Tabbing from Reset leads to the starter draw button.
    QCOMPARE(board->Command1->nextInFocusChain(), static_cast<QWidget *>(board->Command2));
}

void tst_BoardWindow::theBoardsMenuReplacesTheFramesWhileItIsActive() {
    board = openBoard();
    QVERIFY(board);
    auto *frame = Vb::FindWindow<MDIForm1>();
    QStringList texts, names;
    for (QAction *action : frame->menuBar()->actions()) {
        texts << action->text();
        names << action->objectName();
        QVERIFY(action->menu() == nullptr);
        QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(texts, (QStringList{"Directions", "Exit"}));
    QCOMPARE(names, (QStringList{"xdirect", "xexit"}));

    // Exit closes the board while ends stays empty, and the frame's own four entries come back in
    // place of Directions and Exit.
    board->xexit->trigger();
    QCOMPARE(Vb::FindWindow<Form1>(), nullptr);
    QVERIFY(ends.isEmpty());
    names.clear();
    for (QAction *action : frame->menuBar()->actions())
        names << action->objectName();
    QCOMPARE(names, (QStringList{"xover", "xstart", "xabout", "xexit"}));
}

void tst_BoardWindow::loadClearsCountsAndTagsButKeepsTurnAndArmy() {
    // Values set before the window exists show what its Load does: both counts go to 0 and
    // CurrentPicture becomes zero, while PlayCount and CurrentArmy pass through.
    Module1.PlayCount = 7;
    Module1.CurrentArmy = ArmyCode::Black;
    Module1.YellowCount = 4;
    Module1.BlackCount = 9;
    board = openBoard();
    QVERIFY(board);
    QVERIFY(Module1.CurrentPicture && Module1.CurrentPicture->isZero());
    QCOMPARE(Module1.YellowCount, 0);
    QCOMPARE(Module1.BlackCount, 0);
    QCOMPARE(Module1.PlayCount, 7);
    QCOMPARE(Module1.CurrentArmy, ArmyCode::Black);
    // The expected board is 18 rows of 27 dots joined by newlines, with the last newline chopped,
    // as BoardByTags writes them.
    QCOMPARE(BoardByTags(board), QString(QString(27, '.') + '\n').repeated(18).chopped(1));
    QCOMPARE(board->Label1->caption(), QString());
    QCOMPARE(board->Label2->caption(), QString());
    QCOMPARE(board->Label4->caption(), QString());
    QCOMPARE(board->Label6->caption(), QStringLiteral("Command:"));
    for (Vb::Image *cell : board->Image6)
        QCOMPARE(pictureShown(cell), QStringLiteral("built-in whiteCN.bmp"));
    QVERIFY(notices.isEmpty());
}

void tst_BoardWindow::startWhileTheBoardIsLoadedDoesNothing() {
    board = openBoard();
    QVERIFY(board);
    // A yellow play on cell 5 makes the board differ from a fresh one, so a rebuild by Start would
    // show.
    Click(board->Image1);
    Click(board->Image6[5]);
    auto *frame = Vb::FindWindow<MDIForm1>();
    QMdiSubWindow *welcome = nullptr;
    for (QMdiSubWindow *sub : frame->childArea()->subWindowList())
        if (sub->widget() == Vb::FindWindow<frmWelcome>())
            welcome = sub;
    QVERIFY(welcome);
    // The welcome sub-window is brought to the front to check that Start neither rebuilds the
    // board nor raises it.
    frame->childArea()->setActiveSubWindow(welcome);

    frame->xstart->trigger();
    QCOMPARE(Vb::FindWindow<Form1>(), board);
    QCOMPARE(frame->childArea()->activeSubWindow(), welcome); // not brought to the front
    QCOMPARE(board->Image6[5]->tag(), QStringLiteral("1"));
    QCOMPARE(Module1.YellowCount, 1);
    QCOMPARE(board->Label4->caption(), QStringLiteral("1"));
    QVERIFY(Module1.CurrentPicture && !Module1.CurrentPicture->isZero());
}

void tst_BoardWindow::exitKeepsTheStateAndStartRebuildsAFreshBoard() {
    board = openBoard();
    QVERIFY(board);
    // This sets up a black turn with three plays; the copy of Module1 taken after them is what
    // Exit must leave as it was.
    Click(board->Image3);
    for (int i : {3, 4, 5})
        Click(board->Image6[i]);
    const Module1Variables before = Module1;
    board->xexit->trigger();
    QCOMPARE(Vb::FindWindow<Form1>(), nullptr);
    QCOMPARE(Module1.PlayCount, before.PlayCount);
    QCOMPARE(Module1.CurrentArmy, before.CurrentArmy);
    QCOMPARE(Module1.CurrentPicture, before.CurrentPicture);
    QCOMPARE(Module1.BlackCount, before.BlackCount);
    QCOMPARE(Module1.YellowCount, before.YellowCount);

    // Start builds a new Form1: cell 4 is empty again and the labels are blank. Module1 keeps
    // PlayCount 3 and the black army, while Load clears BlackCount.
    Vb::FindWindow<MDIForm1>()->xstart->trigger();
    board = Vb::FindWindow<Form1>();
    QVERIFY(board);
    QCOMPARE(board->Image6[4]->tag(), QStringLiteral("2"));
    QCOMPARE(pictureShown(board->Image6[4]), QStringLiteral("built-in whiteCN.bmp"));
    QCOMPARE(board->Label2->caption(), QString());
    QCOMPARE(board->Label4->caption(), QString());
    QCOMPARE(board->Label6->caption(), QStringLiteral("Command:"));
    QCOMPARE(Module1.BlackCount, 0);
    QCOMPARE(Module1.PlayCount, 3);
    QCOMPARE(Module1.CurrentArmy, ArmyCode::Black);

    // Although CurrentArmy is still Black, the play on the rebuilt board is refused with the
    // starter notice, and neither the tag nor PlayCount moves.
    Click(board->Image6[4]);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].text, QStringLiteral("You must determine which player starts"));
    QCOMPARE(board->Image6[4]->tag(), QStringLiteral("2"));
    QCOMPARE(Module1.PlayCount, 3);
}

void tst_BoardWindow::directionsOpensTheRulesOnceAndLeavesTheGameAlone() {
    board = openBoard();
    QVERIFY(board);
    Click(board->Image3);
    // Cell 4 is clicked twice, so there are three black plays in all, which Label4 shows as 3 at
    // the end.
    for (int i : {3, 4, 4})
        Click(board->Image6[i]);
    const Module1Variables before = Module1;
    const QString boardBefore = BoardByTags(board);
    auto *frame = Vb::FindWindow<MDIForm1>();

    // Directions opens Form2 in front. The second call, with the board in front, must return the
    // same Form2 without activating it or changing its text.
    board->xdirect->trigger();
    auto *rules = Vb::FindWindow<Form2>();
    QVERIFY(rules);
    QCOMPARE(frame->activeChild(), rules);
    const QString text = rules->Label1->caption();

    // Directions again, with the board in front: nothing moves, nothing is rebuilt.
    for (QMdiSubWindow *sub : frame->childArea()->subWindowList())
        if (sub->widget() == board)
            frame->childArea()->setActiveSubWindow(sub);
    board->xdirect->trigger();
    QCOMPARE(Vb::FindWindow<Form2>(), rules);
    QCOMPARE(frame->activeChild(), board);
    QCOMPARE(rules->Label1->caption(), text);

    // Closing the rules through their Exit entry leaves Module1's counts and the board's tags as
    // they were before Directions.
    rules->xexit->trigger();
    QCOMPARE(Vb::FindWindow<Form2>(), nullptr);
    QCOMPARE(Module1.PlayCount, before.PlayCount);
    QCOMPARE(Module1.CurrentArmy, before.CurrentArmy);
    QCOMPARE(Module1.YellowCount, before.YellowCount);
    QCOMPARE(Module1.BlackCount, before.BlackCount);
    QCOMPARE(BoardByTags(board), boardBefore);
    QCOMPARE(board->Label4->caption(), QStringLiteral("3"));
    QVERIFY(notices.isEmpty());
}

void tst_BoardWindow::aDiscChoosesItsArmyAndStartsATurn_data() {
    QTest::addColumn<QString>("disc");
    QTest::addColumn<ArmyCode>("army");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("tag");
    QTest::newRow("yellow disc") << "Image1" << ArmyCode::Yellow << "yellowCN.bmp"
                                 << "Command YELLOW"
                                 << "1";
    QTest::newRow("black disc") << "Image3" << ArmyCode::Black << "blackCN.bmp"
                                << "Command BLACK"
                                << "3";
}

void tst_BoardWindow::aDiscChoosesItsArmyAndStartsATurn() {
    QFETCH(QString, disc);
    QFETCH(ArmyCode, army);
    QFETCH(QString, picture);
    QFETCH(QString, command);
    QFETCH(QString, tag);
    board = openBoard();
    QVERIFY(board);
    auto *image = board->findChild<Vb::Image *>(disc);

    for (int round = 0; round < 2; ++round) { // the same disc again gives a fresh turn
        Click(image);
        QCOMPARE(Module1.PlayCount, 0);
        QCOMPARE(board->Label4->caption(), QStringLiteral("0"));
        QCOMPARE(Module1.CurrentArmy, army);
        QCOMPARE(Module1.CurrentPicture, ArmyPicture::File(picture));
        QCOMPARE(board->Label6->caption(), command);
        QCOMPARE(board->Label1->caption(), QString()); // the counts are not shown
        QCOMPARE(board->Label2->caption(), QString());
        // Seven plays on cells 0 to 6 bring Label4 to 7. The second round repeats them on the same
        // cells after choosing the disc again.
        for (int i = 0; i < 7; ++i)
            Click(board->Image6[i]);
        QCOMPARE(board->Label4->caption(), QStringLiteral("7"));
        // The labels are blanked here so that the second round can see that choosing the disc
        // again leaves them blank.
        board->Label1->setCaption({});
        board->Label2->setCaption({});
    }
    QCOMPARE(image->tag(), tag); // the design's tag, never changed
    QVERIFY(notices.isEmpty());
}

void tst_BoardWindow::theStarterDrawActsLikeTheDrawnArmysDisc_data() {
    QTest::addColumn<ArmyCode>("army");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("tag");
    QTest::newRow("Yellow drawn") << ArmyCode::Yellow << "yellowCN.bmp"
                                  << "Command YELLOW"
                                  << "1";
    QTest::newRow("Black drawn") << ArmyCode::Black << "blackCN.bmp"
                                 << "Command BLACK"
                                 << "3";
}

void tst_BoardWindow::theStarterDrawActsLikeTheDrawnArmysDisc() {
    QFETCH(ArmyCode, army);
    QFETCH(QString, picture);
    QFETCH(QString, command);
    QFETCH(QString, tag);
    // A clock reading whose sequence has the wanted 100th number.
    quint64 seed = 1;
    // Tries seeds from 1 upward until the 100th number of the sequence lies on the wanted side of
    // 0.5: below it for Yellow, at or above it for Black.
    for (;; ++seed) {
        Vb::randomize(seed);
        double hundredth = 0;
        for (int i = 0; i < 100; ++i)
            hundredth = Vb::rnd();
        if ((hundredth < 0.5) == (army == ArmyCode::Yellow))
            break;
    }
    int seedsRead = 0;
    Vb::Runtime::get().outside.clockSeed = [&] {
        ++seedsRead;
        return seed;
    };

    board = openBoard();
    QVERIFY(board);
    // A game under way, the other army to move in the middle of its turn.
    Click(army == ArmyCode::Yellow ? board->Image3 : board->Image1);
    for (int i : {10, 11, 12})
        Click(board->Image6[i]);
    const QString tags = BoardByTags(board);
    const auto yellow = Module1.YellowCount, black = Module1.BlackCount;

    // The draw reads the clock exactly once. From then on only the turn changes: tags and counts
    // stay, with no notice or beep.
    Click(board->Command2);
    QCOMPARE(seedsRead, 1);
    QCOMPARE(Module1.CurrentArmy, army);
    QCOMPARE(Module1.CurrentPicture, ArmyPicture::File(picture));
    QCOMPARE(Module1.PlayCount, 0);
    QCOMPARE(board->Label4->caption(), QStringLiteral("0"));
    QCOMPARE(board->Label6->caption(), command);
    QCOMPARE(BoardByTags(board), tags);
    QCOMPARE(Module1.YellowCount, yellow);
    QCOMPARE(Module1.BlackCount, black);
    QVERIFY(notices.isEmpty());
    QCOMPARE(beeps, 0);

    // The next play puts the drawn army's tag and picture file on cell 13.
    Click(board->Image6[13]);
    QCOMPARE(board->Image6[13]->tag(), tag);
    QCOMPARE(pictureShown(board->Image6[13]), picture);
}

void tst_BoardWindow::theHiddenWhiteDiscMakesEmptyTheArmyAndNothingElse() {
    board = openBoard();
    QVERIFY(board);
    Click(board->Image1);
    Click(board->Image6[0]);
    // Calling clicked() directly sets the Empty army and the white picture. PlayCount, Label4 and
    // Label6 keep their values from the yellow play.
    board->Image2->clicked(); // hidden: no user can click it
    QCOMPARE(Module1.CurrentArmy, ArmyCode::Empty);
    QCOMPARE(Module1.CurrentPicture, ArmyPicture::File(QStringLiteral("whiteCN.bmp")));
    QCOMPARE(Module1.PlayCount, 1);
    QCOMPARE(board->Label4->caption(), QStringLiteral("1"));
    QCOMPARE(board->Label6->caption(), QStringLiteral("Command YELLOW"));
}

void tst_BoardWindow::resetEmptiesTheBoardFromThePictureFileAndKeepsTheArmy() {
    board = openBoard();
    QVERIFY(board);
    // Three yellow plays on cells 0 to 2 are followed by a black turn on 2, 3 and 485, so Reset
    // meets both colours and the last cell.
    Click(board->Image1);
    for (int i : {0, 1, 2})
        Click(board->Image6[i]);
    Click(board->Image3);
    for (int i : {2, 3, 485})
        Click(board->Image6[i]);

    // Reset zeroes the counts and shows 0 in all three labels. It tags every cell 2 and gives it
    // the whiteCN.bmp file from the program folder, not the built-in ring, and it keeps the army
    // chosen last.
    Click(board->Command1);
    QCOMPARE(Module1.YellowCount, 0);
    QCOMPARE(Module1.BlackCount, 0);
    QCOMPARE(Module1.PlayCount, 0);
    for (Vb::Label *label : {board->Label1, board->Label2, board->Label4})
        QCOMPARE(label->caption(), QStringLiteral("0"));
    QCOMPARE(board->Label6->caption(), QStringLiteral("Command BLACK"));
    QCOMPARE(Module1.CurrentArmy, ArmyCode::Black);
    QCOMPARE(Module1.CurrentPicture, ArmyPicture::File(QStringLiteral("blackCN.bmp")));
    for (Vb::Image *cell : board->Image6) {
        QCOMPARE(cell->tag(), QStringLiteral("2"));
        QCOMPARE(pictureShown(cell), QStringLiteral("whiteCN.bmp"));
    }

    // The next click plays at once for black, as the first play of a turn.
    Click(board->Image6[40]);
    QCOMPARE(board->Label4->caption(), QStringLiteral("1"));
    // One black play shows 1 in Label2 and 0 in Label1.
    QCOMPARE(board->Label2->caption(), QStringLiteral("1"));
    QCOMPARE(board->Label1->caption(), QStringLiteral("0"));
    QCOMPARE(pictureShown(board->Image6[40]), QStringLiteral("blackCN.bmp"));
    QVERIFY(notices.isEmpty());
}

void tst_BoardWindow::resetBeforeAnyChoiceStillRefusesPlays() {
    board = openBoard();
    QVERIFY(board);
    // Reset with no army chosen still fills the board and the labels. The first play then gets the
    // notice titled Torvel and changes nothing.
    Click(board->Command1);
    for (Vb::Label *label : {board->Label1, board->Label2, board->Label4})
        QCOMPARE(label->caption(), QStringLiteral("0"));
    QCOMPARE(pictureShown(board->Image6[7]), QStringLiteral("whiteCN.bmp"));
    Click(board->Image6[7]);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].kind, Vb::NoticeKind::Notice);
    QCOMPARE(notices[0].title, QStringLiteral("Torvel"));
    QCOMPARE(notices[0].text, QStringLiteral("You must determine which player starts"));
    QCOMPARE(Module1.PlayCount, 0);
    QCOMPARE(board->Label4->caption(), QStringLiteral("0"));
    QCOMPARE(board->Image6[7]->tag(), QStringLiteral("2"));
}

void tst_BoardWindow::resetReadsThePictureAfreshEachTime() {
    board = openBoard();
    QVERIFY(board);
    Click(board->Command1);
    QCOMPARE(pictureShown(board->Image6[0]), QStringLiteral("whiteCN.bmp"));
    // Another picture in the same place, of the same size and within the same second.
    QImage other(34, 34, QImage::Format_RGB888);
    other.fill(Qt::red);
    // Overwriting the file with red and finding red at (5, 5) on cells 0, 200 and 485 shows that
    // the second Reset loaded the new file.
    QVERIFY(other.save(path("whiteCN.bmp"), "BMP"));
    Click(board->Command1);
    for (int i : {0, 200, 485})
        QCOMPARE(board->Image6[i]->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
}

void tst_BoardWindow::resetWithAPictureThatCannotBeLoadedStopsAtOnce_data() {
    QTest::addColumn<QString>("named"); // what the notice says of the picture file
    QTest::newRow("missing") << "File not found";
    // An empty expected text always matches, so for a file that is not a picture only the path in
    // the notice is checked.
    QTest::newRow("not a picture") << "";
    QTest::newRow("cut to 100 bytes") << "ends before";
    QTest::newRow("cut to 2000 bytes") << "ends before";
    // For the four special files, the expected text is the data tag without "link to a ". For
    // example, "link to a named pipe" expects "named pipe".
    for (const char *kind : {"folder", "named pipe", "link to a named pipe", "link to a device"})
        QTest::newRow(kind) << QString(kind).remove(QStringLiteral("link to a "));
}

void tst_BoardWindow::resetWithAPictureThatCannotBeLoadedStopsAtOnce() {
    QFETCH(QString, named);
    const QString what = QString::fromLatin1(QTest::currentDataTag());
    board = openBoard();
    QVERIFY(board);
    Click(board->Image1);
    // Three yellow plays on cells 0, 30 and 60 let the test see that a failed Reset leaves tags
    // and pictures as they were.
    for (int i : {0, 30, 60})
        Click(board->Image6[i]);
    const QString tags = BoardByTags(board);
    const QString picture = path(QStringLiteral("whiteCN.bmp"));
    std::optional<NotAFile> thing;
    if (what == QLatin1String("missing")) {
        QVERIFY(QFile::remove(picture));
    } else if (what == QLatin1String("not a picture")) {
        writeFile(QStringLiteral("whiteCN.bmp"), "BM but not really a picture");
    } else if (what.startsWith(QLatin1String("cut to "))) {
        const QByteArray whole = readFile(QStringLiteral("whiteCN.bmp"));
        // section(' ', 2, 2) takes the third word of the tag, so "cut to 100 bytes" keeps the
        // first 100 bytes of the file that setUp wrote.
        writeFile(QStringLiteral("whiteCN.bmp"), whole.left(what.section(' ', 2, 2).toInt()));
    } else {
        thing.emplace(what, picture);
        QVERIFY(thing->placed());
    }

    Click(board->Command1);
    // A failed load gives exactly one Error notice and a single 1 in ends. The notice names the
    // path and, for each row, its expected text.
    QCOMPARE(ends, QList<int>{1});
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].kind, Vb::NoticeKind::Error);
    QVERIFY2(notices[0].text.contains(picture), qPrintable(notices[0].text));
    QVERIFY2(notices[0].text.contains(named), qPrintable(notices[0].text));
    // The counters were cleared before the first picture was read; no cell changed.
    QCOMPARE(Module1.YellowCount, 0);
    QCOMPARE(Module1.BlackCount, 0);
    QCOMPARE(Module1.PlayCount, 0);
    for (Vb::Label *label : {board->Label1, board->Label2, board->Label4})
        QCOMPARE(label->caption(), QStringLiteral("0"));
    QCOMPARE(BoardByTags(board), tags);
    QCOMPARE(pictureShown(board->Image6[30]), QStringLiteral("yellowCN.bmp"));
    // Cell 30 keeps its yellow file picture and cell 31 its built-in ring, so neither was
    // repainted.
    QCOMPARE(pictureShown(board->Image6[31]), QStringLiteral("built-in whiteCN.bmp"));
}

namespace {

// Takes the picture file away as soon as one cell has been given it.
class RemoveFileWhenResized : public QObject {
public:
    explicit RemoveFileWhenResized(QString path) : path_(std::move(path)) {}
    // Returns false so the resize still reaches the cell. The file goes on the first resize, and
    // any later remove finds nothing to delete.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Resize)
            QFile::remove(path_);
        return false;
    }

private:
    QString path_;
};

} // namespace

void tst_BoardWindow::resetStopsAtTheFirstCellWhosePictureFails() {
    board = openBoard();
    QVERIFY(board);
    Click(board->Image3);
    for (int i : {99, 100, 101, 102})
        Click(board->Image6[i]);
    // A file picture of another size than the built-in ring resizes each cell it is
    // set on; after cell 100 has taken it, the file is gone.
    QImage small(30, 30, QImage::Format_RGB888);
    small.fill(Qt::green);
    QVERIFY(small.save(path("whiteCN.bmp"), "BMP"));
    RemoveFileWhenResized remover(path("whiteCN.bmp"));
    // Only cell 100 is watched, so cells 0 to 100 get the picture and the load for cell 101 finds
    // the file gone.
    board->Image6[100]->installEventFilter(&remover);

    Click(board->Command1);
    QCOMPARE(ends, QList<int>{1});
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices[0].text.contains(path("whiteCN.bmp")));
    // Cells 0 to 100 were set to tag 2 and resized to the file's 30 by 30. From 101 on nothing
    // changed: 101 and 102 stay black, 103 keeps its built-in ring and 485 its 34 pixels.
    for (int i = 0; i <= 100; ++i) {
        QCOMPARE(board->Image6[i]->tag(), QStringLiteral("2"));
        QCOMPARE(board->Image6[i]->size(), QSize(30, 30));
    }
    QCOMPARE(board->Image6[101]->tag(), QStringLiteral("3"));
    QCOMPARE(pictureShown(board->Image6[101]), QStringLiteral("blackCN.bmp"));
    QCOMPARE(board->Image6[102]->tag(), QStringLiteral("3"));
    QCOMPARE(pictureShown(board->Image6[103]), QStringLiteral("built-in whiteCN.bmp"));
    QCOMPARE(board->Image6[485]->size(), QSize(34, 34));
    // Label2 shows 0 because the counters were cleared before the first cell's picture was read.
    QCOMPARE(board->Label2->caption(), QStringLiteral("0"));
}

QTEST_MAIN(tst_BoardWindow)
#include "tst_boardwindow.moc"
