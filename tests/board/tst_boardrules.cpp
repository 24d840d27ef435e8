#include "ArmyChoice.h"
#include "Board.h"
#include "Platform.h"
#include "PlayRules.h"
#include "RuntimeFixture.h"

#include <QTest>
#include <random>

Q_DECLARE_METATYPE(ArmyCode)
Q_DECLARE_METATYPE(PlayStep)

// The rules of the board that need no window: the nine cases of a play, the
// starter draw and where the cells lie.
class tst_BoardRules : public QObject {
    Q_OBJECT

private slots:
    void init() { fx.setUp(); }
    void cleanup() { fx.tearDown(); }

    void eachPairOfArmyAndCellHasItsCase_data();
    void eachPairOfArmyAndCellHasItsCase();
    void theHundredthDrawOfTheClockSeededSequenceDecides();
    void eachArmyIsDrawnAboutHalfTheTime();
    void cellsLieInRowsOf27FromTheTopLeft_data();
    void cellsLieInRowsOf27FromTheTopLeft();
    void cellsAbutWithNoGap();

private:
    RuntimeFixture fx;
};

void tst_BoardRules::eachPairOfArmyAndCellHasItsCase_data() {
    using enum PlayStep;
    QTest::addColumn<ArmyCode>("army");
    QTest::addColumn<ArmyCode>("cell");
    QTest::addColumn<int>("yellowChange");
    QTest::addColumn<int>("blackChange");
    QTest::addColumn<QList<PlayStep>>("steps");

    const QList<PlayStep> yellowFirstThenTag{ShowYellowCount, ShowBlackCount, SetTag, Paint};
    const QList<PlayStep> yellowFirstThenPaint{ShowYellowCount, ShowBlackCount, Paint, SetTag};
    const QList<PlayStep> blackFirstThenPaint{ShowBlackCount, ShowYellowCount, Paint, SetTag};
    const QList<PlayStep> onlyPaint{Paint, SetTag};

    QTest::newRow("Yellow on Yellow")
        << ArmyCode::Yellow << ArmyCode::Yellow << +1 << 0 << yellowFirstThenPaint;
    QTest::newRow("Yellow on Empty")
        << ArmyCode::Yellow << ArmyCode::Empty << +1 << 0 << yellowFirstThenPaint;
    QTest::newRow("Yellow on Black")
        << ArmyCode::Yellow << ArmyCode::Black << +1 << -1 << yellowFirstThenTag;
    QTest::newRow("Empty on Yellow")
        << ArmyCode::Empty << ArmyCode::Yellow << -1 << 0 << yellowFirstThenTag;
    QTest::newRow("Empty on Empty") << ArmyCode::Empty << ArmyCode::Empty << 0 << 0 << onlyPaint;
    QTest::newRow("Empty on Black")
        << ArmyCode::Empty << ArmyCode::Black << 0 << -1 << yellowFirstThenTag;
    QTest::newRow("Black on Yellow")
        << ArmyCode::Black << ArmyCode::Yellow << -1 << +1 << yellowFirstThenTag;
    QTest::newRow("Black on Empty")
        << ArmyCode::Black << ArmyCode::Empty << 0 << +1 << blackFirstThenPaint;
    QTest::newRow("Black on Black")
        << ArmyCode::Black << ArmyCode::Black << 0 << +1 << blackFirstThenPaint;
}

void tst_BoardRules::eachPairOfArmyAndCellHasItsCase() {
    QFETCH(ArmyCode, army);
    QFETCH(ArmyCode, cell);
    QFETCH(int, yellowChange);
    QFETCH(int, blackChange);
    QFETCH(QList<PlayStep>, steps);
    const PlayCase play = PlayOn(TagText(cell).toInt(), army);
    QCOMPARE(play.yellowChange, yellowChange);
    QCOMPARE(play.blackChange, blackChange);
    QCOMPARE(play.steps, steps);
}

void tst_BoardRules::theHundredthDrawOfTheClockSeededSequenceDecides() {
    int seedsRead = 0;
    quint64 seed = 0;
    Runtime::get().outside.clockSeed = [&] {
        ++seedsRead;
        return seed;
    };
    bool sawYellow = false;
    bool sawBlack = false;
    for (seed = 1; seed <= 200; ++seed) {
        Randomize(seed);
        double hundredth = 0;
        for (int i = 0; i < 100; ++i)
            hundredth = Rnd();
        const double hundredAndFirst = Rnd();

        Randomize(seed + 12345); // whatever came before, the draw seeds afresh
        const ArmyCode drawn = DrawStarter();
        QCOMPARE(drawn, hundredth < 0.5 ? ArmyCode::Yellow : ArmyCode::Black);
        QCOMPARE(Rnd(), hundredAndFirst); // exactly 100 numbers were drawn
        (drawn == ArmyCode::Yellow ? sawYellow : sawBlack) = true;
    }
    QCOMPARE(seedsRead, 200);
    QVERIFY(sawYellow && sawBlack);
}

void tst_BoardRules::eachArmyIsDrawnAboutHalfTheTime() {
    // Clock readings some microseconds apart, as clicks in a row would give.
    // 20000 fair draws lie within 6 standard deviations (425) of 10000 but
    // for a chance of about 1 in 500 million.
    constexpr int draws = 20000;
    constexpr int tolerance = 425;
    std::mt19937_64 spacing(42);
    quint64 clock = 1'717'000'000'000'000'000ULL;
    Runtime::get().outside.clockSeed = [&] { return clock += 1000 + spacing() % 1'000'000; };
    int yellow = 0;
    int repeats = 0;
    ArmyCode previous = ArmyCode::Empty;
    for (int i = 0; i < draws; ++i) {
        const ArmyCode drawn = DrawStarter();
        QVERIFY(drawn == ArmyCode::Yellow || drawn == ArmyCode::Black);
        yellow += drawn == ArmyCode::Yellow;
        repeats += drawn == previous;
        previous = drawn;
    }
    QVERIFY2(std::abs(yellow - draws / 2) <= tolerance, qPrintable(QString::number(yellow)));
    // The same army comes up twice in a row about half the time too.
    QVERIFY2(std::abs(repeats - draws / 2) <= tolerance, qPrintable(QString::number(repeats)));
}

void tst_BoardRules::cellsLieInRowsOf27FromTheTopLeft_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("0, top left") << 0 << 600 << 1000;
    QTest::newRow("26, top right") << 26 << 13860 << 1000;
    QTest::newRow("27, second row") << 27 << 600 << 1510;
    QTest::newRow("485, bottom right") << 485 << 13860 << 9670;
}

void tst_BoardRules::cellsLieInRowsOf27FromTheTopLeft() {
    QFETCH(int, index);
    QFETCH(int, left);
    QFETCH(int, top);
    const Twips place = CellPlace(index);
    QCOMPARE(place.left, left);
    QCOMPARE(place.top, top);
    QCOMPARE(place.width, 510);
    QCOMPARE(place.height, 510);
}

void tst_BoardRules::cellsAbutWithNoGap() {
    QCOMPARE(CellCount, 486);
    for (int i = 0; i < CellCount; ++i) {
        const Twips place = CellPlace(i);
        if (i % BoardColumns != BoardColumns - 1)
            QCOMPARE(CellPlace(i + 1).left, place.left + place.width);
        if (i + BoardColumns < CellCount)
            QCOMPARE(CellPlace(i + BoardColumns).top, place.top + place.height);
    }
    QCOMPARE(CellPlace(CellCount - 1).top + 510 - CellPlace(0).top, 18 * 510);
}

QTEST_MAIN(tst_BoardRules)
#include "tst_boardrules.moc"
