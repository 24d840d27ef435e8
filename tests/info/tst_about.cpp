/*
 * Drives the About box through the frame's menu actions and checks it against its design: the
 * texts Load fills in, the sizes and colours of its labels, logo and separator, the flags of its
 * MDI holder, focus and keys on its two buttons, and what the link and System Info do. Most tests
 * open the box through openAbout, which runs startAccepted, triggers the frame's xabout action and
 * finds the loaded frmAbout. holderOf maps a form back to the QMdiSubWindow that wraps it. Several
 * tests follow how the box swaps with the welcome and rules windows through FindWindow and the MDI
 * stacking order, and check the base fixture's notices, opened and ends records.
 */
#include "app/MDIForm1.h"
#include "app/frmWelcome.h"
#include "info/Form2.h"
#include "info/frmAbout.h"
#include "runtime/Controls.h"
#include "runtime/Label.h"
#include "runtime/Line.h"
#include "runtime/Picture.h"
#include "runtime/PictureBox.h"
#include "tests/support/CommittedPicture.h"
#include "tests/support/RuntimeTest.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>

// The About box: its texts, its link, its buttons and the welcome screen it
// stands in for.
class tst_About : public RuntimeTest {
    Q_OBJECT

private slots:
    void everyTextIsFilledInByLoad();
    void theDescriptionHasFiveLinesTheSecondEmpty();
    void theDistributionNoticeRunsOntoASecondLine();
    void theLinkIsSizedToItsAddressBlueAndUnderlined();
    void theBoxIsAFixedDialogInsideTheFrame();
    void noChildWindowHasAWindowMenu();
    void theLogoSitsInASunkenBoxOfItsOwnSize();
    void theSeparatorIsAGreyLineOverAWhiteOne();
    void okHasTheFocusAndComesFirstInTheTabOrder();
    void theWelcomeScreenIsClosedWhileTheBoxIsOpen();
    void okClosesTheBoxAndBringsTheWelcomeScreenBackInFront();
    void aboutWhileTheBoxIsLoadedChangesNothing();
    void keysActOnTheButtons_data();
    void keysActOnTheButtons();
    void clickingTheLinkOpensTheAddressItShows();
    void aClickBesideTheLinksTextOpensNothing();
    void systemInfoWithoutARegistryShowsTheNotice();

private:
    // Returns null without touching the menu when startAccepted fails, so each caller's QVERIFY on
    // the result stops the test; otherwise the box is whatever frmAbout FindWindow finds once the
    // About action has run.
    frmAbout *openAbout();
    MDIForm1 *frame() const { return Vb::FindWindow<MDIForm1>(); }
    // Linear search of the frame's MDI sub-windows for the one whose widget is content; null when
    // none wraps it.
    QMdiSubWindow *holderOf(QWidget *content) const;
};

namespace {

// The height of a text wrapped in a label's width, and that of one line.
int wrappedHeight(const QLabel *label, const QString &text) {
    // The 10000-pixel-tall rect only bounds the layout, so the result is the height the text needs
    // when wrapped at the label's width; dividing it by lineHeight gives the number of drawn
    // lines.
    return QFontMetrics(label->font())
        .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, text)
        .height();
}

int lineHeight(const QLabel *label) {
    // A single character cannot wrap, so this is the height of one line in the label's font, the
    // unit the tests multiply by line counts.
    return wrappedHeight(label, QStringLiteral("X"));
}

// The class of any popup that opens while `action` runs; the popup is closed
// again at once, so that a menu that waits for a choice cannot hold the test.
QString popupDuring(const std::function<void()> &action) {
    // Empty when no popup appeared; if several appear, the class of the last one closed is kept.
    QString seen;
    // Lives on the stack, so it stops when the function returns and the lambda's reference to seen
    // cannot outlive it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&seen] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            seen = QString::fromLatin1(popup->metaObject()->className());
            popup->close();
        }
    });
    // Polls every 10 ms; the timer also fires inside any nested event loop that action starts,
    // which is how a menu waiting for a choice gets closed.
    closer.start(10);
    action();
    // Keeps polling for 50 ms after action returns, to catch a popup that opens late.
    QTest::qWait(50);
    return seen;
}

// The exact text the System Info notice must carry, in both the key test and the click test.
const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");
const QString WebAddress = QStringLiteral("https://www.example.com/torvel");

// The maker's texts as the box shows them, line by line.
const QStringList Description{"Copyright (c) 2026 Hollinvane", "", "HOLLINVANE SOFTWARE",
                              "17 Example Row", "Sampleton, EX 00000"};

} // namespace

frmAbout *tst_About::openAbout() {
    if (!startAccepted())
        return nullptr;
    // trigger runs the action's handler before returning, so the box is already loaded when
    // FindWindow looks.
    frame()->xabout->trigger();
    return Vb::FindWindow<frmAbout>();
}

QMdiSubWindow *tst_About::holderOf(QWidget *content) const {
    for (QMdiSubWindow *sub : frame()->childArea()->subWindowList())
        if (sub->widget() == content)
            return sub;
    return nullptr;
}

void tst_About::everyTextIsFilledInByLoad() {
    frmAbout *about = openAbout();
    QVERIFY(about);
    QCOMPARE(about->lblTitle->caption(), QStringLiteral("Torvel"));
    QCOMPARE(about->windowTitle(), QStringLiteral("About Torvel"));
    // The MDI holder must carry the same title as the form it wraps.
    QCOMPARE(holderOf(about)->windowTitle(), QStringLiteral("About Torvel"));
    QCOMPARE(about->lblVersion->caption(), QStringLiteral("Version 2.0.0"));
    QCOMPARE(about->lblDisclaimer->caption(),
             QStringLiteral("Torvel is free to copy and to give away, as long as it is passed on "
                            "whole and not sold."));
    QCOMPARE(about->lblLink->caption(), WebAddress);
    QCOMPARE(about->cmdOK->text(), QStringLiteral("OK"));
    // The ampersand makes S the button's mnemonic, which the Alt+S row of keysActOnTheButtons
    // relies on.
    QCOMPARE(about->cmdSysInfo->text(), QStringLiteral("&System Info..."));
    QCOMPARE(about->lblTitle->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(about->lblDescription->palette().color(QPalette::WindowText), QColor(Qt::black));
    // Loading alone must neither raise a notice nor open an address.
    QVERIFY(notices.isEmpty() && opened.isEmpty());
}

void tst_About::theDescriptionHasFiveLinesTheSecondEmpty() {
    frmAbout *about = openAbout();
    QVERIFY(about);
    Vb::Label *label = about->lblDescription;
    // text() is what the widget draws, with bare LF between lines, while caption() gives the same
    // lines back CR LF separated, as checked next.
    QCOMPARE(label->text().split(QLatin1Char('\n')), Description);
    // The caption reads back with CR LF between the lines and none after the last.
    QCOMPARE(label->caption(), Description.join(QStringLiteral("\r\n")));
    // All five lines show in the label's box, none of them wrapped.
    const int needed = wrappedHeight(label, label->text());
    // Exactly five line heights: four text lines and the empty second one, with none wrapping into
    // a sixth.
    QCOMPARE(needed, 5 * lineHeight(label));
    QVERIFY(needed <= label->height());
}

void tst_About::theDistributionNoticeRunsOntoASecondLine() {
    frmAbout *about = openAbout();
    QVERIFY(about);
    Vb::Label *notice = about->lblDisclaimer;
    // The notice holds no line break of its own, so its second line must come from word wrap at
    // the label's width.
    QVERIFY(!notice->caption().contains(QLatin1Char('\n')));
    QFont plain(QStringLiteral("MS Sans Serif"));
    plain.setPixelSize(11); // 8.25 points at 96 dots per inch
    QCOMPARE(notice->font(), plain);
    QCOMPARE(wrappedHeight(notice, notice->text()), 2 * lineHeight(notice));
    QVERIFY(2 * lineHeight(notice) <= notice->height());
    // Under the separator, left of the buttons.
    QVERIFY(notice->y() > about->Line1[0]->geometry().bottom());
    QVERIFY(notice->geometry().right() < about->cmdOK->x());
    QVERIFY(notice->geometry().bottom() < about->height());
}

void tst_About::theLinkIsSizedToItsAddressBlueAndUnderlined() {
    frmAbout *about = openAbout();
    QVERIFY(about);
    Vb::Label *link = about->lblLink;
    // Placed in pixels; the size is exactly that of the address in the label's font, so the label
    // is fitted to its text rather than kept at its designed box.
    QCOMPARE(link->pos(), QPoint(104, 160));
    const QSize text = QFontMetrics(link->font()).size(0, WebAddress);
    QCOMPARE(link->size(), text);
    // 3135 / 15 is 209, from the same 3135 that gives the designed width in
    // aClickBesideTheLinksTextOpensNothing; the fitted label must be narrower than that.
    QVERIFY(link->width() < 3135 / 15);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(link->font().underline());
    QVERIFY(!link->font().bold() && !link->font().italic());
    // The cursor stays the plain arrow even though the label reacts to clicks.
    QCOMPARE(link->cursor().shape(), Qt::ArrowCursor);
}

void tst_About::theBoxIsAFixedDialogInsideTheFrame() {
    frmAbout *about = openAbout();
    QVERIFY(about);
    QMdiSubWindow *holder = holderOf(about);
    QVERIFY(holder);
    // The box becomes the frame's active child as soon as it opens.
    QCOMPARE(frame()->activeChild(), about);
    QVERIFY(holder->isVisible());
    QVERIFY(!holder->isMaximized());
    QCOMPARE(about->size(), QSize(391, 275));
    // Equal minimum and maximum sizes pin the holder so it cannot be resized.
    QCOMPARE(holder->minimumSize(), holder->maximumSize());
    // The holder is larger than the form in both directions because of its own frame and title
    // bar.
    QVERIFY(holder->width() > about->width() && holder->height() > about->height());
    const Qt::WindowFlags flags = holder->windowFlags();
    // A title bar but no close, system-menu, minimise or maximise buttons; the box is left through
    // its own buttons and keys, as keysActOnTheButtons checks.
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint)));
    // The box has no menu of its own: the frame's stays.
    QCOMPARE(frame()->menuBar()->actions().size(), 4);
}

void tst_About::noChildWindowHasAWindowMenu() {
    frmAbout *about = openAbout();
    QVERIFY(about);
    QMdiSubWindow *holder = holderOf(about);
    QVERIFY(holder);
    // Waits until the frame is on screen so that mapToGlobal and the style's title-bar metric
    // refer to a real window.
    QVERIFY(QTest::qWaitForWindowExposed(frame()));
    // A right click on the title bar, and the call that the window-menu key
    // and icon make.
    const QPoint onTitle(holder->width() / 2,
                         holder->style()->pixelMetric(QStyle::PM_TitleBarHeight) / 2);
    // A context-menu event at the middle of the title bar must open no popup.
    QCOMPARE(popupDuring([&] {
                 QContextMenuEvent click(QContextMenuEvent::Mouse, onTitle,
                                         holder->mapToGlobal(onTitle));
                 QApplication::sendEvent(holder, &click);
             }),
             QString());
    QCOMPARE(popupDuring([&] { holder->showSystemMenu(); }), QString());
    // Neither attempt may have closed or replaced the box.
    QCOMPARE(Vb::FindWindow<frmAbout>(), about);

    // Nor have the three windows that open maximised.
    QTest::mouseClick(about->cmdOK, Qt::LeftButton);
    frame()->xstart->trigger();
    frame()->xover->trigger();
    const QList<QMdiSubWindow *> holders = frame()->childArea()->subWindowList();
    QCOMPARE(holders.size(), 3);
    for (QMdiSubWindow *sub : holders) {
        // A null systemMenu means the holder has no window menu to show; the object name
        // identifies the form in a failure message.
        QVERIFY2(sub->systemMenu() == nullptr, qPrintable(sub->widget()->objectName()));
        QCOMPARE(popupDuring([&] { sub->showSystemMenu(); }), QString());
    }
}

void tst_About::theLogoSitsInASunkenBoxOfItsOwnSize() {
    frmAbout *about = openAbout();
    QVERIFY(about);
    Vb::PictureBox *icon = about->picIcon;
    // 87 by 75 is the 83 by 71 picture plus the 2-pixel sunken frame on each side, so the box is
    // exactly the picture's size.
    QCOMPARE(icon->geometry(), QRect(8, 16, 87, 75));
    QCOMPARE(icon->picture().size(), QSize(83, 71));
    // Both sides are compared as RGB32, so a difference only in pixel format cannot fail the test.
    QCOMPARE(icon->picture().toImage().convertToFormat(QImage::Format_RGB32),
             CommittedPicture(QStringLiteral("about-logo.bmp")));
    QCOMPARE(icon->frameShadow(), QFrame::Sunken);
    QCOMPARE(icon->frameWidth(), 2);
    QCOMPARE(icon->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    // Pixel (2,2) of the grabbed box, just inside the 2-pixel frame, must be the picture's
    // top-left pixel: the picture is drawn unscaled from the frame's inner corner.
    QCOMPARE(icon->grab().toImage().pixelColor(2, 2), icon->picture().toImage().pixelColor(0, 0));
}

void tst_About::theSeparatorIsAGreyLineOverAWhiteOne() {
    frmAbout *about = openAbout();
    QVERIFY(about);
    // The two members of the control array are named with their index after an underscore.
    QCOMPARE(about->Line1[0]->objectName(), QStringLiteral("Line1_0"));
    QCOMPARE(about->Line1[1]->objectName(), QStringLiteral("Line1_1"));
    QCOMPARE(about->Line1[0]->from(), QPoint(16, 184));
    QCOMPARE(about->Line1[1]->from(), QPoint(15, 184));
    QCOMPARE(about->Line1[1]->to(), QPoint(377, 184));
    const QImage shown = about->grab().toImage();
    // Along row 184 the drawn colour is mid grey and row 185 under it is white; rows 183 and 186
    // are neither, so each line is one pixel thick.
    QCOMPARE(shown.pixelColor(200, 184), QColor(0x80, 0x80, 0x80));
    QCOMPARE(shown.pixelColor(200, 185), QColor(Qt::white));
    // At x 15 there is grey but no white under it: only the line that starts at 15 reaches that
    // column.
    QCOMPARE(shown.pixelColor(15, 184), QColor(0x80, 0x80, 0x80));
    QVERIFY(shown.pixelColor(15, 185) != QColor(Qt::white));
    QVERIFY(shown.pixelColor(200, 183) != QColor(0x80, 0x80, 0x80));
    QVERIFY(shown.pixelColor(200, 186) != QColor(Qt::white));
    // Lines take no clicks and no focus.
    QVERIFY(about->Line1[0]->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(about->Line1[1]->focusPolicy(), Qt::NoFocus);
}

void tst_About::okHasTheFocusAndComesFirstInTheTabOrder() {
    frmAbout *about = openAbout();
    QVERIFY(about);
    // Focus only reaches a widget once its top-level window is active, so the next check retries
    // until it does.
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(about->cmdOK));
    QVERIFY(about->cmdOK->isDefault());
    QList<QWidget *> order;
    // Walks the whole focus chain once, from the widget after OK round to OK again, keeping only
    // widgets inside the box that take Tab; System Info must be the only one, so Tab from OK goes
    // straight to it.
    for (QWidget *w = about->cmdOK->nextInFocusChain(); w != about->cmdOK;
         w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && about->isAncestorOf(w))
            order << w;
    QCOMPARE(order, QList<QWidget *>{about->cmdSysInfo});
}

void tst_About::theWelcomeScreenIsClosedWhileTheBoxIsOpen() {
    QVERIFY(startAccepted());
    QVERIFY(Vb::FindWindow<frmWelcome>());
    frame()->xabout->trigger();
    QVERIFY(Vb::FindWindow<frmAbout>());
    // Opening the box unloads the welcome screen, so FindWindow no longer finds it.
    QCOMPARE(Vb::FindWindow<frmWelcome>(), nullptr);
    // Opening another window over the box does not bring it back.
    frame()->xover->trigger();
    QCOMPARE(Vb::FindWindow<frmWelcome>(), nullptr);
}

void tst_About::okClosesTheBoxAndBringsTheWelcomeScreenBackInFront() {
    QVERIFY(startAccepted());
    frame()->xover->trigger(); // a maximised window behind the box
    frame()->xabout->trigger();
    frmAbout *about = Vb::FindWindow<frmAbout>();
    QVERIFY(about);

    QTest::mouseClick(about->cmdOK, Qt::LeftButton);
    // OK unloads the box and loads the welcome screen again, with its version label filled in
    // anew.
    QCOMPARE(Vb::FindWindow<frmAbout>(), nullptr);
    auto *welcome = Vb::FindWindow<frmWelcome>();
    QVERIFY(welcome);
    QCOMPARE(welcome->Label5->caption(), QStringLiteral("Version 2.0.0"));
    QCOMPARE(frame()->activeChild(), welcome);
    // The welcome holder is last in stacking order, so it is on top, and maximised, in front of
    // the rules window that stays loaded.
    QCOMPARE(frame()->childArea()->subWindowList(QMdiArea::StackingOrder).last(),
             holderOf(welcome));
    QVERIFY(holderOf(welcome)->isMaximized());
    QVERIFY(Vb::FindWindow<Form2>());
    // Closing the box records nothing in ends and raises no notice.
    QVERIFY(ends.isEmpty() && notices.isEmpty());

    // And the box opens again as before.
    frame()->xabout->trigger();
    QVERIFY(Vb::FindWindow<frmAbout>());
    QCOMPARE(Vb::FindWindow<frmAbout>()->lblTitle->caption(), QStringLiteral("Torvel"));
    QCOMPARE(Vb::FindWindow<frmWelcome>(), nullptr);
}

void tst_About::aboutWhileTheBoxIsLoadedChangesNothing() {
    frmAbout *about = openAbout();
    QVERIFY(about);
    frame()->xover->trigger(); // the rules now cover the box
    QCOMPARE(frame()->activeChild(), Vb::FindWindow<Form2>());
    about->lblTitle->setCaption(QStringLiteral("left as it was")); // a second Load would reset it
    // Snapshot of the stacking order, to show that a second About neither raises nor reorders any
    // window.
    const QList<QMdiSubWindow *> order =
        frame()->childArea()->subWindowList(QMdiArea::StackingOrder);

    frame()->xabout->trigger();
    // The same box is found, not a new one, and the rules window stays active.
    QCOMPARE(Vb::FindWindow<frmAbout>(), about);
    QCOMPARE(about->lblTitle->caption(), QStringLiteral("left as it was"));
    QCOMPARE(frame()->activeChild(), Vb::FindWindow<Form2>());
    QCOMPARE(frame()->childArea()->subWindowList(QMdiArea::StackingOrder), order);
    QCOMPARE(Vb::FindWindow<frmWelcome>(), nullptr);
}

void tst_About::keysActOnTheButtons_data() {
    // Each row gives where focus starts, the key and modifiers pressed, whether the box must close
    // and whether System Info must run.
    QTest::addColumn<bool>("focusOnSysInfo");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("startsSysInfo");
    // Modifiers are carried as int so that they fit the data table; the test casts them back.
    const int none = Qt::NoModifier;
    QTest::newRow("Return on OK") << false << int(Qt::Key_Return) << none << true << false;
    QTest::newRow("keypad Enter on OK")
        << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << false;
    QTest::newRow("Esc on OK") << false << int(Qt::Key_Escape) << none << true << false;
    QTest::newRow("Return on System Info") << true << int(Qt::Key_Return) << none << false << true;
    // Esc closes the box even with focus on System Info, while Return there acts on the focused
    // button instead of OK.
    QTest::newRow("Esc on System Info") << true << int(Qt::Key_Escape) << none << true << false;
    // Alt+S works with focus on OK through the mnemonic in System Info's caption.
    QTest::newRow("Alt+S on OK") << false << int(Qt::Key_S) << int(Qt::AltModifier) << false
                                 << true;
    QTest::newRow("Space on System Info") << true << int(Qt::Key_Space) << none << false << true;
    // A key bound to nothing must leave the box open and raise no notice.
    QTest::newRow("another key") << false << int(Qt::Key_A) << none << false << false;
}

void tst_About::keysActOnTheButtons() {
    QFETCH(bool, focusOnSysInfo);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    QFETCH(bool, startsSysInfo);
    frmAbout *about = openAbout();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(about->cmdOK));
    if (focusOnSysInfo) {
        // Tab from OK reaches System Info, the only other stop in the box's tab order.
        QTest::keyClick(about->cmdOK, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(about->cmdSysInfo));
    }
    // The key goes to whichever widget has focus, as a real key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // A shortcut clicks its button after a moment, as if pressed.
    if (startsSysInfo)
        QTRY_COMPARE(notices.size(), 1);
    else
        QTest::qWait(200);
    // Closing and the welcome screen's return go together: the box's absence and the welcome
    // screen's presence must both equal closes.
    QCOMPARE(Vb::FindWindow<frmAbout>() == nullptr, closes);
    QCOMPARE(Vb::FindWindow<frmWelcome>() != nullptr, closes);
    QCOMPARE(notices.size(), startsSysInfo ? 1 : 0);
    if (startsSysInfo)
        QCOMPARE(notices[0].text, Unavailable);
    QVERIFY(ends.isEmpty());
}

void tst_About::clickingTheLinkOpensTheAddressItShows() {
    frmAbout *about = openAbout();
    QVERIFY(about);
    QTest::mouseClick(about->lblLink, Qt::LeftButton);
    // opened lists each address passed on by a click, in order.
    QCOMPARE(opened, QStringList{WebAddress});
    QCOMPARE(Vb::FindWindow<frmAbout>(), about);

    // The address is read from the link each time.
    about->lblLink->setCaption(QStringLiteral("https://example.org/elsewhere"));
    // The second click lands 2 pixels inside the label's right edge, after the caption has been
    // changed.
    QTest::mouseClick(about->lblLink, Qt::LeftButton, {},
                      QPoint(about->lblLink->width() - 2, about->lblLink->height() / 2));
    // The second address recorded is the new caption, so the click handler does not keep the
    // address Load set.
    QCOMPARE(opened, (QStringList{WebAddress, "https://example.org/elsewhere"}));
    QVERIFY(notices.isEmpty() && ends.isEmpty());
}

void tst_About::aClickBesideTheLinksTextOpensNothing() {
    frmAbout *about = openAbout();
    QVERIFY(about);
    const QRect link = about->lblLink->geometry();
    // The label's designed box, given in twips and converted to pixels; the fitted label is
    // narrower, which leaves room beside the text.
    const QRect designed = Vb::Twips{1560, 2400, 3135, 255}.toPixels();
    // Six pixels right of the text at its middle height: inside the designed box but outside the
    // fitted label.
    const QPoint beside(link.right() + 6, link.center().y());
    QVERIFY(designed.contains(beside));
    QVERIFY(!link.contains(beside));
    // No child sits there, so the click goes to the form itself.
    QCOMPARE(about->childAt(beside), nullptr);
    QTest::mouseClick(about, Qt::LeftButton, {}, beside);
    QVERIFY(opened.isEmpty());
    QCOMPARE(Vb::FindWindow<frmAbout>(), about);
}

void tst_About::systemInfoWithoutARegistryShowsTheNotice() {
    frmAbout *about = openAbout();
    QVERIFY(about);
    // With no registry to read, the button raises one notice of Notice kind, titled like
    // lblTitle's caption, and the box stays loaded.
    QTest::mouseClick(about->cmdSysInfo, Qt::LeftButton);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].kind, Vb::NoticeKind::Notice);
    QCOMPARE(notices[0].title, QStringLiteral("Torvel"));
    QCOMPARE(notices[0].text, Unavailable);
    QCOMPARE(Vb::FindWindow<frmAbout>(), about);
    QVERIFY(ends.isEmpty());
}

// Builds a main that creates the application object and runs every private slot of tst_About as a
// test.
QTEST_MAIN(tst_About)
#include "tst_about.moc"
