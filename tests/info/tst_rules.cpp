/*
 * Checks the rules window, Form2, opened by the frame's xover action, against its design: the
 * caption of its one text label, that label's font, size and colours, its two pictures with their
 * borders, and the menu bar it puts in place of the frame's. openRules runs startAccepted and the
 * action, then finds the window. The paragraph checks split the caption on Gap, the double CR LF
 * that separates paragraphs. The last tests show that Exit unloads the window and restores the
 * frame's four menu entries, and that the action, run again while the window is loaded, leaves its
 * text, the active window and the stacking order unchanged.
 */
#include "app/MDIForm1.h"
#include "app/frmWelcome.h"
#include "info/Form2.h"
#include "info/frmAbout.h"
#include "runtime/Controls.h"
#include "runtime/Image.h"
#include "runtime/Label.h"
#include "runtime/Picture.h"
#include "tests/support/CommittedPicture.h"
#include "tests/support/RuntimeTest.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

// The rules window: its text, its pictures and its one menu entry.
class tst_Rules : public RuntimeTest {
    Q_OBJECT

private slots:
    void theTextIsEightParagraphsWithOneEmptyLineBetweenAndNoneAtTheEnd();
    void eachParagraphHasItsFixedText_data();
    void eachParagraphHasItsFixedText();
    void theWholeTextFitsTheLabelInTheDefaultFont();
    void theWindowIsBuiltAsDesigned();
    void thePicturesShowAtTheirOwnSizeInsideASingleLineBorder_data();
    void thePicturesShowAtTheirOwnSizeInsideASingleLineBorder();
    void whileActiveTheMenuBarHoldsOnlyExit();
    void exitThenGameRulesShowsTheSameTextOnce();
    void gameRulesWhileLoadedLeavesTheWindowInFrontInFront();

private:
    Form2 *openRules();
};

Form2 *tst_Rules::openRules() {
    MDIForm1 *frame = startAccepted();
    if (!frame)
        return nullptr;
    // Running the action loads the rules window before FindWindow looks.
    frame->xover->trigger();
    return Vb::FindWindow<Form2>();
}

namespace {

// One empty line between two paragraphs, as CR LF CR LF.
const QString Gap = QStringLiteral("\r\n\r\n");

// Runs of spaces, which the text uses to place its heading and picture names.
QString blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

} // namespace

void tst_Rules::theTextIsEightParagraphsWithOneEmptyLineBetweenAndNoneAtTheEnd() {
    Form2 *rules = openRules();
    QVERIFY(rules);
    const QString text = rules->Label1->caption();
    // 85 spaces push the heading along its line, and the first Gap follows it directly.
    QVERIFY(text.startsWith(blanks(85) + "THE RULES OF TORVEL\r\n\r\n"));
    QVERIFY(text.endsWith(QStringLiteral("After Converstion")));
    // Seven gaps for eight paragraphs, and 14 CRs and 14 LFs, exactly the gaps' own two each, so
    // no paragraph holds a line break and nothing trails the last one.
    QCOMPARE(text.count(Gap), 7);
    QCOMPARE(text.count(QLatin1Char('\r')), 14);
    QCOMPARE(text.count(QLatin1Char('\n')), 14);
    // No third break after a gap, so no paragraph is empty.
    QVERIFY(!text.contains(Gap + "\r\n"));
    const QStringList paragraphs = text.split(Gap);
    QCOMPARE(paragraphs.size(), 8);
    for (const QString &paragraph : paragraphs) {
        QVERIFY(!paragraph.isEmpty());
        QVERIFY2(!paragraph.contains(QLatin1Char('\r')) && !paragraph.contains(QLatin1Char('\n')),
                 qPrintable(paragraph));
    }
}

void tst_Rules::eachParagraphHasItsFixedText_data() {
    // A paragraph is checked whole through exact, or else by its lead; an empty exact selects the
    // lead check, and an empty lead means the paragraph opens straight with a sentence.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("exact"); // the whole paragraph, where it is fixed
    QTest::addColumn<QString>("lead");  // else its lead words and the blanks after them
    QTest::newRow("heading") << 0 << blanks(85) + "THE RULES OF TORVEL" << QString();
    QTest::newRow("object") << 1 << QString() << "OBJECT: ";
    QTest::newRow("procedure") << 2 << QString() << "PROCEDURE:  ";
    // The fourth paragraph has no lead word, so the test checks instead that its first word
    // carries no colon.
    QTest::newRow("hand-over, no lead word") << 3 << QString() << QString();
    QTest::newRow("converting") << 4 << QString() << "CONVERTING TERRITORY:  ";
    QTest::newRow("note") << 5 << "Note: Ignore the play counter when converting territory"
                          << QString();
    QTest::newRow("penalty") << 6 << QString() << "PENALTY:  ";
    // 31 and 103 spaces place the two picture names, which must stay on one line, as
    // theWholeTextFitsTheLabelInTheDefaultFont checks.
    QTest::newRow("picture names")
        << 7 << blanks(31) + "Before Conversion" + blanks(103) + "After Converstion" << QString();
}

void tst_Rules::eachParagraphHasItsFixedText() {
    QFETCH(int, index);
    QFETCH(QString, exact);
    QFETCH(QString, lead);
    Form2 *rules = openRules();
    QVERIFY(rules);
    // value() returns an empty string for a missing index, so a short text fails the comparisons
    // below instead of crashing.
    const QString paragraph = rules->Label1->caption().split(Gap).value(index);
    if (!exact.isEmpty()) {
        QCOMPARE(paragraph, exact);
        return;
    }
    QVERIFY2(paragraph.startsWith(lead), qPrintable(paragraph));
    // What follows the lead and its blanks; for the PENALTY row it starts at the first letter
    // after the two spaces.
    const QString rest = paragraph.mid(lead.size());
    // More than 40 characters, opening with a capital, with no double space and ending in a full
    // stop: a sentence, not blanks or a stray fragment.
    QVERIFY(rest.size() > 40);
    QVERIFY2(rest.at(0).isLetter() && rest.at(0).isUpper(), qPrintable(rest));
    if (lead.isEmpty()) {
        const QString firstWord = rest.section(QLatin1Char(' '), 0, 0);
        QVERIFY2(!firstWord.endsWith(QLatin1Char(':')), qPrintable(firstWord));
    }
    QVERIFY(!rest.contains(QStringLiteral("  ")));
    QVERIFY(rest.endsWith(QLatin1Char('.')));
}

void tst_Rules::theWholeTextFitsTheLabelInTheDefaultFont() {
    Form2 *rules = openRules();
    QVERIFY(rules);
    Vb::Label *label = rules->Label1;
    // Geometry in pixels, fixed by the design.
    QCOMPARE(label->geometry(), QRect(104, 16, 705, 321));
    QFont plain(QStringLiteral("MS Sans Serif"));
    plain.setPixelSize(11); // 8.25 points at 96 dots per inch
    QCOMPARE(label->font(), plain);
    const QFontMetrics metrics(label->font());
    // The height the whole text needs at the label's width; the 100000-pixel limit only bounds the
    // layout.
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, label->width(), 100000),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
    // On failure the message gives the height needed.
    QVERIFY2(needed.height() <= label->height(), qPrintable(QString::number(needed.height())));
    // The heading and the picture names are placed by their blanks, so each
    // must stay on one line.
    const QStringList paragraphs = label->caption().split(Gap);
    QVERIFY(metrics.horizontalAdvance(paragraphs.first()) < label->width());
    QVERIFY(metrics.horizontalAdvance(paragraphs.last()) < label->width());
}

void tst_Rules::theWindowIsBuiltAsDesigned() {
    Form2 *rules = openRules();
    QVERIFY(rules);
    MDIForm1 *frame = Vb::FindWindow<MDIForm1>();
    QCOMPARE(rules->windowTitle(), QStringLiteral("Directions"));
    QCOMPARE(frame->activeChild(), rules);
    // The window opens maximised, so the frame's title carries its caption in brackets.
    QVERIFY(frame->childArea()->activeSubWindow()->isMaximized());
    QCOMPARE(frame->windowTitle(), QStringLiteral("Torvel - [Directions]"));
    const Qt::WindowFlags flags = rules->windowFlags();
    // Even maximised, the window shows no close, system-menu, minimise or maximise buttons.
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint)));
    // The background colour only paints because autoFillBackground is on, checked next.
    QCOMPARE(rules->Label1->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0xFF));
    QVERIFY(rules->Label1->autoFillBackground());
    QVERIFY(rules->Label1->wordWrap());
    QCOMPARE(rules->Label1->frameShape(), QFrame::NoFrame);
    // The label ends above the pictures and shares its left edge with the first.
    QCOMPARE(rules->Image1->x(), rules->Label1->x());
    // 345 / 15 is 23, the rows between the label's last row and the image's first; bottom() is
    // inclusive, hence the extra 1.
    QCOMPARE(rules->Image1->y() - rules->Label1->geometry().bottom() - 1, 345 / 15);
    QVERIFY(Vb::FindWindow<frmWelcome>()); // it stays loaded behind
}

void tst_Rules::thePicturesShowAtTheirOwnSizeInsideASingleLineBorder_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("box");
    // Each box is the 304 by 325 picture plus 2 pixels on each side, 308 by 329.
    QTest::newRow("before, left") << "Image1"
                                  << "rules-before.jpg" << QRect(104, 360, 308, 329);
    QTest::newRow("after, right") << "Image2"
                                  << "rules-after.jpg" << QRect(504, 360, 308, 329);
}

void tst_Rules::thePicturesShowAtTheirOwnSizeInsideASingleLineBorder() {
    QFETCH(QString, control);
    QFETCH(QString, picture);
    QFETCH(QRect, box);
    Form2 *rules = openRules();
    QVERIFY(rules);
    auto *image = rules->findChild<Vb::Image *>(control);
    QVERIFY(image);
    QCOMPARE(image->geometry(), box);
    const QImage expected = CommittedPicture(picture);
    QCOMPARE(expected.size(), QSize(304, 325));
    QCOMPARE(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32), expected);

    // The grab must show the border colour on the outer row and column, another colour at (1,1),
    // and the picture unscaled from (2,2); the three sample points cover its top-left,
    // bottom-right and middle.
    const QImage shown = image->grab().toImage();
    QCOMPARE(shown.size(), box.size());
    const QColor border = image->palette().color(QPalette::WindowText);
    QCOMPARE(shown.pixelColor(0, 0), border);
    QCOMPARE(shown.pixelColor(box.width() - 1, box.height() / 2), border);
    QVERIFY(shown.pixelColor(1, 1) != border);
    for (const QPoint at : {QPoint(0, 0), QPoint(303, 324), QPoint(150, 160)})
        QCOMPARE(shown.pixelColor(at + QPoint(2, 2)), expected.pixelColor(at));
}

void tst_Rules::whileActiveTheMenuBarHoldsOnlyExit() {
    Form2 *rules = openRules();
    QVERIFY(rules);
    MDIForm1 *frame = Vb::FindWindow<MDIForm1>();
    // While the rules window is active, the frame's bar shows its Exit entry alone, a plain action
    // with no submenu or shortcut.
    const QList<QAction *> shown = frame->menuBar()->actions();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0]->text(), QStringLiteral("Exit"));
    QCOMPARE(shown[0]->objectName(), QStringLiteral("xexit"));
    QVERIFY(shown[0]->shortcut().isEmpty());
    QVERIFY(shown[0]->menu() == nullptr);

    // Exit unloads the rules window with nothing recorded in ends, makes the welcome screen active
    // and brings back the frame's four entries in their order.
    shown[0]->trigger();
    QCOMPARE(Vb::FindWindow<Form2>(), nullptr);
    QVERIFY(ends.isEmpty());
    QCOMPARE(frame->activeChild(), Vb::FindWindow<frmWelcome>());
    QCOMPARE(frame->menuBar()->actions(),
             (QList<QAction *>{frame->xover, frame->xstart, frame->xabout, frame->xexit}));
}

void tst_Rules::exitThenGameRulesShowsTheSameTextOnce() {
    Form2 *rules = openRules();
    QVERIFY(rules);
    const QString first = rules->Label1->caption();
    // Exit through the window's own action this time, not through the menu bar.
    rules->xexit->trigger();
    QCOMPARE(Vb::FindWindow<Form2>(), nullptr);

    Vb::FindWindow<MDIForm1>()->xover->trigger();
    Form2 *again = Vb::FindWindow<Form2>();
    QVERIFY(again);
    // The second Load writes the same text rather than adding to the old one: the heading occurs
    // once.
    QCOMPARE(again->Label1->caption(), first);
    QCOMPARE(again->Label1->caption().count(QStringLiteral("THE RULES OF TORVEL")), 1);
}

void tst_Rules::gameRulesWhileLoadedLeavesTheWindowInFrontInFront() {
    Form2 *rules = openRules();
    QVERIFY(rules);
    MDIForm1 *frame = Vb::FindWindow<MDIForm1>();
    // About over the rules window makes the box the active child.
    frame->xabout->trigger();
    auto *about = Vb::FindWindow<frmAbout>();
    QVERIFY(about);
    QCOMPARE(frame->activeChild(), about);
    // A Load that ran again would write the text anew.
    rules->Label1->setCaption(QStringLiteral("left as it was"));
    // Snapshot of the stacking order, to show that the second rules action raises nothing.
    const QList<QMdiSubWindow *> order = frame->childArea()->subWindowList(QMdiArea::StackingOrder);

    frame->xover->trigger();
    // The loaded window is reused, its edited caption is kept and the box stays active.
    QCOMPARE(Vb::FindWindow<Form2>(), rules);
    QCOMPARE(rules->Label1->caption(), QStringLiteral("left as it was"));
    QCOMPARE(frame->activeChild(), about);
    QCOMPARE(frame->childArea()->subWindowList(QMdiArea::StackingOrder), order);
    QVERIFY(notices.isEmpty() && ends.isEmpty());
}

// Builds a main that creates the application object and runs every private slot of tst_Rules as a
// test.
QTEST_MAIN(tst_Rules)
#include "tst_rules.moc"
