#include "board/Form1.h"
#include "board/Module1.h"
#include "runtime/Controls.h"
#include "runtime/Image.h"
#include "runtime/Label.h"
#include "tests/board/BoardTest.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <random>

// A click on a cell: the no-army check, the turn of ten plays, the nine cases
// of a play and a picture that cannot be loaded.
class tst_Play : public BoardTest {
    Q_OBJECT

private slots:
    void aPlayBeforeAnyArmyIsChosenIsRefused();
    void eachPairOfArmyAndCellPlaysItsCase_data();
    void eachPairOfArmyAndCellPlaysItsCase();
    void aTurnHasTenPlaysAndTheEleventhIsRefused();
    void aDiscClickInTheMiddleOfATurnStartsANewOne();
    void fivePlaysOnOneCellCountFive();
    void aPictureThatCannotBeLoadedLeavesThePlayHalfDone_data();
    void aPictureThatCannotBeLoadedLeavesThePlayHalfDone();
    void aLongGameKeepsCountsAndLabelsTrue();

private:
    void choose(ArmyCode army);
    void paint(int cell, ArmyCode army);

    Form1 *board = nullptr;
};

void tst_Play::choose(ArmyCode army) {
    switch (army) {
    case ArmyCode::Yellow:
        Click(board->Image1);
        break;
    case ArmyCode::Black:
        Click(board->Image3);
        break;
    case ArmyCode::Empty:
        board->Image2->clicked(); // hidden: no user reaches it
        break;
    }
}

// Gives a cell a colour by playing on it.
void tst_Play::paint(int cell, ArmyCode army) {
    choose(army);
    Click(board->Image6[cell]);
}

void tst_Play::aPlayBeforeAnyArmyIsChosenIsRefused() {
    board = openBoard();
    QVERIFY(board);
    for (int i : {0, 485}) {
        Click(board->Image6[i]);
        QCOMPARE(notices.last().text, QStringLiteral("You must determine which player starts"));
        QCOMPARE(notices.last().title, QStringLiteral("Torvel"));
        QCOMPARE(notices.last().kind, Vb::NoticeKind::Notice);
    }
    QCOMPARE(notices.size(), 2);
    QVERIFY(!Module1.PlayCount.has_value());
    QCOMPARE(beeps, 0);
    for (Vb::Label *label : {board->Label1, board->Label2, board->Label4})
        QCOMPARE(label->caption(), QString());
    QCOMPARE(board->Image6[0]->tag(), QStringLiteral("2"));
    QCOMPARE(pictureShown(board->Image6[485]), QStringLiteral("built-in whiteCN.bmp"));
    QVERIFY(ends.isEmpty());
}

namespace {

// What the play changes on screen, in the order the widgets see it: a label
// written (its name) or a cell given its picture (with the tag the cell holds
// at that moment). A widget in view hears of a new size at once, so each
// change that resizes a watched widget is noted as it happens.
class ChangesSeen : public QObject {
public:
    void watch(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *object, QEvent *event) override {
        if (event->type() == QEvent::Resize) {
            if (auto *cell = qobject_cast<Vb::Image *>(object))
                changes << QStringLiteral("picture, tag ") + cell->tag();
            else
                changes << object->objectName();
        }
        return false;
    }
    QStringList changes;
};

} // namespace

// The nine pairs, and the order in which each shows its changes: the play
// count first, then the army counts, then the cell. A label that is written
// shows its count; one that is not keeps what it held before the play. A
// cell that changes hands takes its new tag before its picture; any other
// is painted first, and then tagged.
void tst_Play::eachPairOfArmyAndCellPlaysItsCase_data() {
    QTest::addColumn<ArmyCode>("army");
    QTest::addColumn<ArmyCode>("cell");
    QTest::addColumn<int>("yellowChange");
    QTest::addColumn<int>("blackChange");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("picture");

    const auto inOrder = [](const char *first, const char *second, const char *tagAtPicture) {
        return QStringList{"Label4", first, second, QStringLiteral("picture, tag ") + tagAtPicture};
    };
    QTest::newRow("Yellow on Yellow") << ArmyCode::Yellow << ArmyCode::Yellow << +1 << 0
                                      << inOrder("Label1", "Label2", "1") << "1"
                                      << "yellowCN.bmp";
    QTest::newRow("Yellow on Empty")
        << ArmyCode::Yellow << ArmyCode::Empty << +1 << 0 << inOrder("Label1", "Label2", "2") << "1"
        << "yellowCN.bmp";
    QTest::newRow("Yellow on Black") << ArmyCode::Yellow << ArmyCode::Black << +1 << -1
                                     << inOrder("Label1", "Label2", "1") << "1"
                                     << "yellowCN.bmp";
    QTest::newRow("Empty on Yellow")
        << ArmyCode::Empty << ArmyCode::Yellow << -1 << 0 << inOrder("Label1", "Label2", "2") << "2"
        << "whiteCN.bmp";
    QTest::newRow("Empty on Empty") << ArmyCode::Empty << ArmyCode::Empty << 0 << 0
                                    << QStringList{"Label4", "picture, tag 2"} << "2"
                                    << "whiteCN.bmp";
    QTest::newRow("Empty on Black")
        << ArmyCode::Empty << ArmyCode::Black << 0 << -1 << inOrder("Label1", "Label2", "2") << "2"
        << "whiteCN.bmp";
    QTest::newRow("Black on Yellow") << ArmyCode::Black << ArmyCode::Yellow << -1 << +1
                                     << inOrder("Label1", "Label2", "3") << "3"
                                     << "blackCN.bmp";
    QTest::newRow("Black on Empty")
        << ArmyCode::Black << ArmyCode::Empty << 0 << +1 << inOrder("Label2", "Label1", "2") << "3"
        << "blackCN.bmp";
    QTest::newRow("Black on Black")
        << ArmyCode::Black << ArmyCode::Black << 0 << +1 << inOrder("Label2", "Label1", "3") << "3"
        << "blackCN.bmp";
}

void tst_Play::eachPairOfArmyAndCellPlaysItsCase() {
    QFETCH(ArmyCode, army);
    QFETCH(ArmyCode, cell);
    QFETCH(int, yellowChange);
    QFETCH(int, blackChange);
    QFETCH(QStringList, changes);
    QFETCH(QString, tag);
    QFETCH(QString, picture);

    board = openBoard();
    QVERIFY(board);
    Click(board->Command1);
    // Some cells of both colours, so that no count starts at 0.
    for (int i : {100, 101})
        paint(i, ArmyCode::Yellow);
    for (int i : {200, 201})
        paint(i, ArmyCode::Black);
    constexpr int played = 50;
    if (cell != ArmyCode::Empty)
        paint(played, cell);
    choose(army);
    const QString tagsBefore = BoardByTags(board);
    const int yellow = valueOf(Module1.YellowCount);
    const int black = valueOf(Module1.BlackCount);
    const int playsBefore = valueOf(Module1.PlayCount); // 0 after a disc; the white disc keeps it

    // Every change the play makes resizes what it changes: the labels, no
    // longer of a fixed size, size themselves to their text, which is wider
    // than any count; and the army's picture is smaller than the one the cell
    // shows.
    const QString unwritten = QStringLiteral("not written by the play");
    ChangesSeen seen;
    for (Vb::Label *label : {board->Label1, board->Label2, board->Label4}) {
        label->setMinimumSize(0, 0);
        label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        label->setAutoSize(true);
        label->setCaption(unwritten);
        seen.watch(label);
    }
    QImage smaller(30, 30, QImage::Format_RGB888);
    smaller.fill(Qt::magenta);
    QVERIFY(smaller.save(path(picture), "BMP"));
    QCOMPARE(board->Image6[played]->size(), QSize(34, 34));
    seen.watch(board->Image6[played]);

    Click(board->Image6[played]);
    QVERIFY(notices.isEmpty());
    QCOMPARE(seen.changes, changes);
    QCOMPARE(Module1.PlayCount, playsBefore + 1);
    QCOMPARE(board->Label4->caption(), QString::number(playsBefore + 1));
    QCOMPARE(valueOf(Module1.YellowCount), yellow + yellowChange);
    QCOMPARE(valueOf(Module1.BlackCount), black + blackChange);
    const QString shownYellow = QString::number(yellow + yellowChange);
    const QString shownBlack = QString::number(black + blackChange);
    QCOMPARE(board->Label1->caption(), changes.contains("Label1") ? shownYellow : unwritten);
    QCOMPARE(board->Label2->caption(), changes.contains("Label2") ? shownBlack : unwritten);
    QCOMPARE(board->Image6[played]->tag(), tag);
    QCOMPARE(pictureShown(board->Image6[played]), picture);
    QString tagsAfter = tagsBefore;
    tagsAfter[played + played / BoardColumns] = tag == "1" ? 'Y' : tag == "3" ? 'B' : '.';
    QCOMPARE(BoardByTags(board), tagsAfter); // no other cell changed
}

void tst_Play::aTurnHasTenPlaysAndTheEleventhIsRefused() {
    board = openBoard();
    QVERIFY(board);
    Click(board->Image1);
    for (int i = 0; i < 10; ++i) {
        Click(board->Image6[i]);
        QCOMPARE(board->Label4->caption(), QString::number(i + 1));
        QCOMPARE(board->Label1->caption(), QString::number(i + 1));
    }
    QVERIFY(notices.isEmpty());
    const QString tags = BoardByTags(board);

    int beepsAtNotice = -1;
    onNotice = [&](const RecordedNotice &) { beepsAtNotice = beeps; };
    Click(board->Image6[20]);
    QCOMPARE(beeps, 1);
    QCOMPARE(beepsAtNotice, 1); // the beep sounds before the notice shows
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].text, QStringLiteral("Next Player"));
    QCOMPARE(notices[0].title, QStringLiteral("Torvel"));
    QCOMPARE(Module1.PlayCount, 0);
    QCOMPARE(board->Label4->caption(), QStringLiteral("10"));
    QCOMPARE(board->Label1->caption(), QStringLiteral("10"));
    QCOMPARE(board->Label2->caption(), QStringLiteral("0"));
    QCOMPARE(Module1.YellowCount, 10);
    QCOMPARE(Module1.BlackCount, 0);
    QCOMPARE(Module1.CurrentArmy, ArmyCode::Yellow);
    QCOMPARE(BoardByTags(board), tags);
    QCOMPARE(pictureShown(board->Image6[20]), QStringLiteral("built-in whiteCN.bmp"));

    // The twelfth click plays for the same army again.
    Click(board->Image6[20]);
    QCOMPARE(board->Label4->caption(), QStringLiteral("1"));
    QCOMPARE(board->Image6[20]->tag(), QStringLiteral("1"));
    QCOMPARE(pictureShown(board->Image6[20]), QStringLiteral("yellowCN.bmp"));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(beeps, 1);
    // What the cell paints on screen is its picture, edge to edge.
    QCOMPARE(board->Image6[20]->grab().toImage().convertToFormat(QImage::Format_RGB32),
             QImage(path("yellowCN.bmp")).convertToFormat(QImage::Format_RGB32));
}

void tst_Play::aDiscClickInTheMiddleOfATurnStartsANewOne() {
    board = openBoard();
    QVERIFY(board);
    Click(board->Image1);
    for (int i = 0; i < 7; ++i)
        Click(board->Image6[i]);
    QCOMPARE(Module1.PlayCount, 7);
    Click(board->Image3);
    QCOMPARE(Module1.PlayCount, 0);
    QCOMPARE(board->Label4->caption(), QStringLiteral("0"));
    QCOMPARE(board->Label6->caption(), QStringLiteral("Command BLACK"));
    for (int i = 0; i < 10; ++i)
        Click(board->Image6[i]); // seven taken from yellow, three new
    QVERIFY(notices.isEmpty());
    QCOMPARE(Module1.YellowCount, 0);
    QCOMPARE(Module1.BlackCount, 10);
    QCOMPARE(board->Label1->caption(), QStringLiteral("0"));
    QCOMPARE(board->Label2->caption(), QStringLiteral("10"));

    // After a refused click the next disc click shows "0" again.
    Click(board->Image6[11]);
    QCOMPARE(board->Label4->caption(), QStringLiteral("10"));
    Click(board->Image3);
    QCOMPARE(board->Label4->caption(), QStringLiteral("0"));
}

void tst_Play::fivePlaysOnOneCellCountFive() {
    board = openBoard();
    QVERIFY(board);
    Click(board->Image1);
    Click(board->Command1);
    for (int i = 0; i < 5; ++i)
        Click(board->Image6[300]);
    QCOMPARE(Module1.YellowCount, 5);
    QCOMPARE(board->Label1->caption(), QStringLiteral("5"));
    QCOMPARE(board->Label4->caption(), QStringLiteral("5"));
    QCOMPARE(BoardByTags(board).count('Y'), 1);
}

// The cell's tag is set before its picture only when it changes hands.
void tst_Play::aPictureThatCannotBeLoadedLeavesThePlayHalfDone_data() {
    QTest::addColumn<ArmyCode>("cell");
    QTest::addColumn<QString>("tagLeft");
    QTest::addColumn<QString>("pictureLeft");
    QTest::newRow("taking a black cell") << ArmyCode::Black << "1"
                                         << "blackCN.bmp";
    QTest::newRow("an empty cell") << ArmyCode::Empty << "2"
                                   << "whiteCN.bmp";
}

void tst_Play::aPictureThatCannotBeLoadedLeavesThePlayHalfDone() {
    QFETCH(ArmyCode, cell);
    QFETCH(QString, tagLeft);
    QFETCH(QString, pictureLeft);
    board = openBoard();
    QVERIFY(board);
    Click(board->Command1);
    paint(9, ArmyCode::Black);
    if (cell == ArmyCode::Black)
        paint(10, ArmyCode::Black);
    Click(board->Image1);
    QVERIFY(QFile::remove(path("yellowCN.bmp")));

    Click(board->Image6[10]);
    QCOMPARE(ends, QList<int>{1});
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].kind, Vb::NoticeKind::Error);
    QVERIFY2(notices[0].text.contains(path("yellowCN.bmp")), qPrintable(notices[0].text));
    QCOMPARE(Module1.PlayCount, 1);
    QCOMPARE(board->Label4->caption(), QStringLiteral("1"));
    QCOMPARE(Module1.YellowCount, 1);
    QCOMPARE(Module1.BlackCount, 1); // cell 9, and cell 10 when it was taken
    QCOMPARE(board->Label1->caption(), QStringLiteral("1"));
    QCOMPARE(board->Label2->caption(), QStringLiteral("1"));
    QCOMPARE(board->Image6[10]->tag(), tagLeft);
    QCOMPARE(pictureShown(board->Image6[10]), pictureLeft);

    Click(board->Image6[11]); // the program has ended: nothing more is handled
    QCOMPARE(Module1.PlayCount, 1);
}

// Thousands of plays, disc clicks, draws and resets in a fixed random order.
// From each Reset on, a count equals the cells of its colour plus the plays
// its army made on cells already its own; each label shows its count.
void tst_Play::aLongGameKeepsCountsAndLabelsTrue() {
    std::mt19937 random(20240607);
    quint64 clock = 1'700'000'000'000'000'000ULL;
    Vb::Runtime::get().outside.clockSeed = [&] { return clock += 1 + random() % 1'000'000; };
    const auto below = [&](int n) { return static_cast<int>(random() % n); };

    board = openBoard();
    QVERIFY(board);
    Click(board->Command1);
    Click(board->Image1);
    int yellowOnYellow = 0;
    int blackOnBlack = 0;
    bool refusedLast = false;
    int applied = 0, refused = 0, resets = 0;

    for (int step = 0; step < 6000; ++step) {
        const int roll = below(1000);
        refusedLast = false;
        if (roll < 880) {
            const int index = below(90) * 5 + below(2); // a part of the board, often revisited
            const QString tagBefore = board->Image6[index]->tag();
            const auto army = Module1.CurrentArmy;
            const qsizetype noticesBefore = notices.size();
            Click(board->Image6[index]);
            if (notices.size() == noticesBefore) {
                ++applied;
                yellowOnYellow += army == ArmyCode::Yellow && tagBefore == "1";
                blackOnBlack += army == ArmyCode::Black && tagBefore == "3";
                QCOMPARE(board->Image6[index]->tag(), army == ArmyCode::Yellow  ? "1"
                                                      : army == ArmyCode::Black ? "3"
                                                                                : "2");
            } else {
                ++refused;
                QCOMPARE(notices.last().text, QStringLiteral("Next Player"));
                refusedLast = true;
            }
        } else if (roll < 930) {
            choose(ArmyCode::Yellow);
        } else if (roll < 980) {
            choose(ArmyCode::Black);
        } else if (roll < 993) {
            Click(board->Command2);
        } else if (roll < 995) {
            choose(ArmyCode::Empty);
        } else {
            Click(board->Command1);
            yellowOnYellow = blackOnBlack = 0;
            ++resets;
        }

        QCOMPARE(board->Label1->caption(), QString::number(valueOf(Module1.YellowCount)));
        QCOMPARE(board->Label2->caption(), QString::number(valueOf(Module1.BlackCount)));
        QCOMPARE(board->Label4->caption(),
                 refusedLast ? QStringLiteral("10") : QString::number(valueOf(Module1.PlayCount)));
    }
    QVERIFY(ends.isEmpty());
    QVERIFY(applied > 4000 && refused > 50 && resets > 3);

    const QString tags = BoardByTags(board);
    QCOMPARE(valueOf(Module1.YellowCount), tags.count('Y') + yellowOnYellow);
    QCOMPARE(valueOf(Module1.BlackCount), tags.count('B') + blackOnBlack);
    QCOMPARE(tags.count('?'), 0);
    for (Vb::Image *cell : board->Image6) {
        const QString tag = cell->tag();
        QCOMPARE(pictureShown(cell), tag == "1"   ? QStringLiteral("yellowCN.bmp")
                                     : tag == "3" ? QStringLiteral("blackCN.bmp")
                                                  : QStringLiteral("whiteCN.bmp"));
    }
}

QTEST_MAIN(tst_Play)
#include "tst_play.moc"
