/*
 * Tests the module's clock-driven wait and its two random fills against a scripted runtime. The
 * wait tests replace the runtime's clock hook with a lambda that hands out fixed readings, and the
 * yield hook with one that counts calls, so each row fixes how many readings and yields a wait of
 * a given duration takes. The fill tests seed the runtime generator, fill one list, and check that
 * slots 1 to ListSize/2 hold each of 1 to half once while slot 0, the higher slots and the other
 * list keep marker values. Comparing the next rnd() with a reseeded sequence shows how many
 * numbers a fill drew.
 */
#include "board/Module1.h"
#include "runtime/Platform.h"
#include "tests/support/RuntimeTest.h"

#include <QTest>
#include <QTimer>
#include <algorithm>
#include <numeric>

// The module's timed wait and its two random fills.
class tst_Module1 : public RuntimeTest {
    Q_OBJECT

private slots:
    void theModuleStartsWithNoValues();
    void waitEndsAtTheFirstReadingPastItsDuration_data();
    void waitEndsAtTheFirstReadingPastItsDuration();
    void waitHandlesWindowEventsMeanwhile();

    void fillPutsEachNumberOnceIntoItsOwnSlotsOnly_data();
    void fillPutsEachNumberOnceIntoItsOwnSlotsOnly();
    void aListOfTwoDrawsExactlyOneNumber();
    void aSmallerFillLeavesTheHigherSlotsAsTheyWere();
    void bothOrdersOfFourComeUpAboutEqually();
    void fillWithAnInvalidListSizeChangesNothing_data();
    void fillWithAnInvalidListSizeChangesNothing();
};

void tst_Module1::theModuleStartsWithNoValues() {
    QVERIFY(!Module1.CurrentPicture.has_value());
    QVERIFY(!Module1.BlackCount.has_value());
    QVERIFY(!Module1.YellowCount.has_value());
    QVERIFY(!Module1.CurrentArmy.has_value());
    QVERIFY(!Module1.PlayCount.has_value());
    QCOMPARE(valueOf(Module1.PlayCount), 0); // an empty value reads as 0
    QCOMPARE(Module1.WaitDuration, 0);
    QVERIFY(ArmyPicture::Zero().isZero());
    QVERIFY(!ArmyPicture::File(QStringLiteral("yellowCN.bmp")).isZero());
    QCOMPARE(ArmyPicture::File(QStringLiteral("yellowCN.bmp")).fileName(),
             QStringLiteral("yellowCN.bmp"));
}

void tst_Module1::waitEndsAtTheFirstReadingPastItsDuration_data() {
    QTest::addColumn<int>("duration");
    QTest::addColumn<QList<float>>("readings");
    QTest::addColumn<int>("readingsTaken");
    QTest::addColumn<int>("yields");
    QTest::addColumn<int>("durationAfterFirstYield"); // -1: unchanged

    // Start 100; then 100 (elapsed 0), 110 and 119.99 each yield, and 120 reaches 20 and ends the
    // wait: five readings, three yields, so an elapsed time equal to the duration already ends it.
    QTest::newRow("20 seconds") << 20 << QList<float>{100, 100, 110, 119.99f, 120, 130} << 5 << 3
                                << -1;
    QTest::newRow("a late reading ends it")
        << 20 << QList<float>{100, 100.5f, 150, 151} << 3 << 1 << -1;
    // The elapsed time is checked before any yield, so a zero wait takes the start reading and one
    // check, and never yields.
    QTest::newRow("0 seconds: two readings, no yield")
        << 0 << QList<float>{50, 50, 51} << 2 << 0 << -1;
    // Across midnight the elapsed time is 0.1 + 86400 - 86399.9 = 0.2, not a negative number.
    QTest::newRow("0 seconds across midnight")
        << 0 << QList<float>{86399.9f, 0.1f, 1} << 2 << 0 << -1;
    // Wrapped elapsed times: 9, then 5 + 86400 - 86390 = 15, then 19.99, each yielding; 10 gives
    // 20 and ends the wait.
    QTest::newRow("across midnight lasts the full 20 seconds")
        << 20 << QList<float>{86390, 86399, 5, 9.99f, 10, 11} << 5 << 3 << -1;
    // Elapsed 14.9, 15.5 and 19.9 yield; the reading 5 gives 20 and ends the wait just after
    // midnight.
    QTest::newRow("ending just after midnight")
        << 20 << QList<float>{86385, 86399.9f, 0.5f, 4.9f, 5, 6} << 5 << 3 << -1;
    // Start 0; reading 1 yields and the hook lowers the duration to 5; reading 6 then ends the
    // wait, so the duration is not cached at the start.
    QTest::newRow("the duration is read afresh on each pass")
        << 20 << QList<float>{0, 1, 6, 7} << 3 << 1 << 5;
}

void tst_Module1::waitEndsAtTheFirstReadingPastItsDuration() {
    QFETCH(int, duration);
    QFETCH(QList<float>, readings);
    QFETCH(int, readingsTaken);
    QFETCH(int, yields);
    QFETCH(int, durationAfterFirstYield);

    Module1.WaitDuration = duration;
    int taken = 0;
    int yielded = 0;
    Vb::Outside &outside = Vb::Runtime::get().outside;
    // Reading past the scripted list aborts the run, so an overlong wait cannot silently pass on
    // stale data.
    outside.secondsSinceMidnight = [&] {
        if (taken >= readings.size())
            qFatal("the wait read the clock past its end");
        return readings[taken++];
    };
    // The hook may also change WaitDuration, which tests whether the wait rereads it on each pass.
    outside.yieldToEvents = [&] {
        ++yielded;
        if (durationAfterFirstYield >= 0)
            Module1.WaitDuration = durationAfterFirstYield;
    };
    WaitSeconds();
    QCOMPARE(taken, readingsTaken);
    QCOMPARE(yielded, yields);
    // The duration differs from the row's only when the hook both changed it and actually ran.
    QCOMPARE(Module1.WaitDuration, durationAfterFirstYield >= 0 && yields > 0
                                       ? durationAfterFirstYield
                                       : duration); // the wait writes nothing
}

void tst_Module1::waitHandlesWindowEventsMeanwhile() {
    Module1.WaitDuration = 20;
    float now = 1000;
    // Each reading advances one second: start 1001, end at 1021 after 20 yields, which the final
    // value of now confirms.
    Vb::Runtime::get().outside.secondsSinceMidnight = [&] { return now += 1; };
    bool handled = false;
    float handledAt = 0;
    // The yield hook is left as the runtime provides it, so this zero-delay timer can only fire
    // during the wait if that hook processes queued events.
    QTimer::singleShot(0, [&] {
        handled = true;
        handledAt = now;
    });
    WaitSeconds();
    QVERIFY(handled);
    QVERIFY(handledAt < 1020); // during the wait, not after it
    QCOMPARE(now, 1021.0f);
}

void tst_Module1::fillPutsEachNumberOnceIntoItsOwnSlotsOnly_data() {
    QTest::addColumn<int>("listSize");
    QTest::addColumn<bool>("listA");
    for (int size : {2, 10, 200})
        for (bool a : {true, false})
            QTest::addRow("ListSize %d, list %s", size, a ? "A" : "B") << size << a;
}

void tst_Module1::fillPutsEachNumberOnceIntoItsOwnSlotsOnly() {
    QFETCH(int, listSize);
    QFETCH(bool, listA);
    // The seed depends on the size, so each row draws a different sequence.
    Vb::randomize(7 + listSize);
    // Distinct markers in both lists reveal any slot a fill writes outside its own range or list.
    Module1.RandomListA.fill(-1);
    Module1.RandomListB.fill(-2);
    Module1.ListSize = listSize;
    listA ? FillRandomA() : FillRandomB();

    // With ListSize 200, half is 100 and fills slots 1 to 100, so the loop below checks no slots.
    const int half = listSize / 2;
    QCOMPARE(Module1.HalfSize, half);
    auto &filled = listA ? Module1.RandomListA : Module1.RandomListB;
    const auto &other = listA ? Module1.RandomListB : Module1.RandomListA;
    const int before = listA ? -1 : -2;
    QList<int> numbers(filled.begin() + 1, filled.begin() + 1 + half);
    std::sort(numbers.begin(), numbers.end());
    QList<int> expected(half);
    std::iota(expected.begin(), expected.end(), 1);
    QCOMPARE(numbers, expected);
    QCOMPARE(filled[0], before);
    for (int i = half + 1; i <= 100; ++i)
        QCOMPARE(filled[i], before);
    for (int slot : other)
        QCOMPARE(slot, listA ? -2 : -1);
}

void tst_Module1::aListOfTwoDrawsExactlyOneNumber() {
    // The second value of the seed-99 sequence is kept to show the fill draws exactly one number.
    Vb::randomize(99);
    Vb::rnd();
    const double second = Vb::rnd();
    Vb::randomize(99);
    Module1.ListSize = 2;
    FillRandomA();
    QCOMPARE(Module1.RandomListA[1], 1);
    QCOMPARE(Vb::rnd(), second);
}

void tst_Module1::aSmallerFillLeavesTheHigherSlotsAsTheyWere() {
    // The first fill writes slots 1 to 5; the smaller fill rewrites only 1 and 2, so slots 3 to 5
    // must still hold the earlier values.
    Vb::randomize(5);
    Module1.ListSize = 10;
    FillRandomB();
    const auto afterTen = Module1.RandomListB;
    Module1.ListSize = 4;
    FillRandomB();
    QCOMPARE(Module1.HalfSize, 2);
    QList<int> firstTwo{Module1.RandomListB[1], Module1.RandomListB[2]};
    std::sort(firstTwo.begin(), firstTwo.end());
    QCOMPARE(firstTwo, (QList<int>{1, 2}));
    for (int i = 3; i <= 100; ++i)
        QCOMPARE(Module1.RandomListB[i], afterTen[i]);
}

void tst_Module1::bothOrdersOfFourComeUpAboutEqually() {
    // 20000 fair coin tosses lie within 6 standard deviations (425) of
    // 10000 but for a chance of about 1 in 500 million.
    constexpr int fills = 20000;
    constexpr int tolerance = 425;
    Vb::randomize(2024);
    Module1.ListSize = 4;
    int oneThenTwo = 0;
    int twoThenOne = 0;
    for (int i = 0; i < fills; ++i) {
        FillRandomA();
        const int first = Module1.RandomListA[1];
        const int second = Module1.RandomListA[2];
        if (first == 1 && second == 2)
            ++oneThenTwo;
        else if (first == 2 && second == 1)
            ++twoThenOne;
    }
    // Every fill of size 4 yields one of the two orders, never anything else in slots 1 and 2.
    QCOMPARE(oneThenTwo + twoThenOne, fills);
    QVERIFY2(std::abs(oneThenTwo - fills / 2) <= tolerance,
             qPrintable(QString::number(oneThenTwo)));
}

void tst_Module1::fillWithAnInvalidListSizeChangesNothing_data() {
    QTest::addColumn<int>("listSize");
    // Zero, odd, negative and over-200 sizes must all be rejected before any draw.
    for (int size : {0, 1, 3, 199, 201, 202, -2, -1})
        QTest::addRow("ListSize %d", size) << size;
}

void tst_Module1::fillWithAnInvalidListSizeChangesNothing() {
    QFETCH(int, listSize);
    Vb::randomize(11);
    const double first = Vb::rnd();
    Vb::randomize(11);
    Module1.RandomListA.fill(4);
    Module1.RandomListB.fill(5);
    // HalfSize is preset to a value no valid fill here would produce, so a write to it shows.
    Module1.HalfSize = 3;
    Module1.ListSize = listSize;
    FillRandomA();
    FillRandomB();
    QCOMPARE(Module1.HalfSize, 3);
    for (int slot : Module1.RandomListA)
        QCOMPARE(slot, 4);
    for (int slot : Module1.RandomListB)
        QCOMPARE(slot, 5);
    QCOMPARE(Vb::rnd(), first); // no number was drawn
}

QTEST_MAIN(tst_Module1)
#include "tst_module1.moc"
