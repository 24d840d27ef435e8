/*
 * Drives the Vb run time from tests. Each test hands a handler to Runtime::dispatch, loads and
 * unloads frame, child and top-level windows inside it, and then checks the ends and notices lists
 * that tst_Runtime inherits from RuntimeTest. The windows count their Load calls in file-level
 * counters that setUp zeroes before each test, so a count above one shows the window was built
 * again. Later tests swap in the real notice hook to see a message box, and also check colour
 * values, version text, wholePart and the random numbers directly.
 */
#include "runtime/Colors.h"
#include "runtime/FrameWindow.h"
#include "runtime/Notice.h"
#include "runtime/Platform.h"
#include "runtime/VersionText.h"
#include "tests/support/RuntimeTest.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

namespace {

// Load counts for the three test window types. A second Load of the same type only happens when a
// new instance was built after an unload.
int framesLoaded = 0;
int plainLoads = 0;
int menuLoads = 0;

// A frame with a one-entry menu of its own, which its menu bar shows whenever the active child
// offers no menu entries.
class TestFrame : public Vb::FrameWindow {
public:
    // Each test type has a distinct name, because the run time can also find a window by this name
    // given as a std::string.
    static constexpr char Name[] = "TestFrame";
    const char *name() const override { return Name; }
    TestFrame() {
        own = new QAction(QStringLiteral("Own"), this);
        setOwnMenu({own});
    }
    void Load() override { ++framesLoaded; }
    QAction *own;
};

// A maximised child with no menu entries, so the frame keeps its own menu while this child is
// active.
class PlainChild : public Vb::ChildWindow {
public:
    static constexpr char Name[] = "PlainChild";
    const char *name() const override { return Name; }
    bool opensMaximised() const override { return true; }
    void Load() override { ++plainLoads; }
};

// A maximised child whose two actions replace the frame's menu while it is active. The actions are
// parented to the child, so Qt deletes them with it.
class MenuChild : public Vb::ChildWindow {
public:
    static constexpr char Name[] = "MenuChild";
    const char *name() const override { return Name; }
    bool opensMaximised() const override { return true; }
    MenuChild() {
        a = new QAction(QStringLiteral("Directions"), this);
        b = new QAction(QStringLiteral("Exit"), this);
    }
    QList<QAction *> menuEntries() const override { return {a, b}; }
    void Load() override { ++menuLoads; }
    QAction *a;
    QAction *b;
};

// A top-level window whose Load may unload itself.
class Gate : public Vb::WindowOf<QWidget> {
public:
    static constexpr char Name[] = "Gate";
    const char *name() const override { return Name; }
    static inline bool unloadInLoad = false;
    // With unloadInLoad set, the gate loads the frame and a child before unloading itself. A
    // window is therefore still loaded when the gate goes, and the program does not end.
    void Load() override {
        if (unloadInLoad) {
            Vb::LoadWindow<TestFrame>();
            Vb::LoadWindow<PlainChild>();
            Vb::UnloadWindow<Gate>();
        }
    }
};

// Children captioned by their names, for the frame's title bar: three that
// open maximised and one that does not, as a dialog would.
template <const char *ChildName, bool Maximised> class Captioned : public Vb::ChildWindow {
public:
    // Name is the template argument, so each instantiation is a distinct type that LoadWindow
    // treats as a separate window.
    static constexpr const char *Name = ChildName;
    const char *name() const override { return Name; }
    bool opensMaximised() const override { return Maximised; }
    // The caption is the name, which the frame's title shows in brackets while this child is
    // active and maximised, for example Frame - [Middle].
    Captioned() { setWindowTitle(QString::fromLatin1(Name)); }
};
// A pointer template argument cannot be a string literal, so the names are named arrays with
// static storage.
constexpr char BackName[] = "Back";
constexpr char MiddleName[] = "Middle";
constexpr char FrontName[] = "Front";
constexpr char DialogName[] = "Dialog";

// Maps each data-row name to the load of its Captioned type, so a row can list the children to
// load as strings. at throws on a name not in the map.
const std::map<QString, std::function<void()>> Loads = {
    {"Back", [] { Vb::LoadWindow<Captioned<BackName, true>>(); }},
    {"Middle", [] { Vb::LoadWindow<Captioned<MiddleName, true>>(); }},
    {"Front", [] { Vb::LoadWindow<Captioned<FrontName, true>>(); }},
    {"Dialog", [] { Vb::LoadWindow<Captioned<DialogName, false>>(); }},
};

// Returns an empty string when no child is active, which is what the last-one row expects.
QString activeName(Vb::FrameWindow *frame) {
    Vb::Window *child = frame->activeChild();
    return child ? QString::fromLatin1(child->name()) : QString();
}

// The bar's top-level action texts in order, for comparing against the menu that should be
// showing.
QStringList menuTexts(QMenuBar *bar) {
    QStringList texts;
    for (QAction *action : bar->actions())
        texts << action->text();
    return texts;
}

} // namespace

class tst_Runtime : public RuntimeTest {
    Q_OBJECT

private slots:
    // Each private slot is a test that QTest runs. A slot ending in _data supplies the rows for
    // the slot of the same name.
    void loadingBuildsRunsLoadAndShowsTheChildActive();
    void loadingALoadedWindowDoesNothingAtAll();
    void unloadingDiscardsAndReloadingRebuilds();
    void aHandlerThatUnloadsItsOwnWindowRunsOn();
    void theProgramEndsWhenNoWindowIsLeft();
    void endProgramStopsTheHandlerWithStatusZero();
    void anUntrappedFailureShowsItsNoticeAndEndsWithNonZeroStatus();
    void nothingRunsAfterTheEnd();
    void theActiveChildsMenuReplacesTheFramesOwn();
    void unloadingAChildActivatesTheOneNextBehindIt_data();
    void unloadingAChildActivatesTheOneNextBehindIt();
    void closingTheFrameUnloadsEverything();
    void noticesCarryAppTitle();
    void aRealNoticeIsAModalBoxWithOneOkButton_data();
    void aRealNoticeIsAModalBoxWithOneOkButton();
    void aColourIsBgrOrASystemColourFromThePalette_data();
    void aColourIsBgrOrASystemColourFromThePalette();
    void versionNumbersAreWrittenAtTheirNaturalWidth();
    void wholePartAndRandomNumbersStayInRange();

private:
    // The test windows count their loads, and the gate may unload itself.
    void setUp() override {
        // The base setUp runs first. The counters and the gate's flag are file-level and static
        // state that survives from one test to the next, so they are cleared here.
        RuntimeTest::setUp();
        framesLoaded = plainLoads = menuLoads = 0;
        Gate::unloadInLoad = false;
    }
};

void tst_Runtime::loadingBuildsRunsLoadAndShowsTheChildActive() {
    Vb::Runtime::get().dispatch([] {
        auto *frame = Vb::LoadWindow<TestFrame>();
        QVERIFY(!frame->isVisible()); // the frame waits for its first child
        // The child's Load runs once. It becomes the active child and shows maximised, because
        // opensMaximised returns true.
        auto *child = Vb::LoadWindow<PlainChild>();
        QCOMPARE(plainLoads, 1);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->activeChild(), child);
        QVERIFY(frame->childArea()->activeSubWindow()->isMaximized());
    });
    // An empty ends list means dispatch returned without the program ending.
    QVERIFY(ends.isEmpty());
}

void tst_Runtime::loadingALoadedWindowDoesNothingAtAll() {
    Vb::Runtime::get().dispatch([] {
        auto *frame = Vb::LoadWindow<TestFrame>();
        auto *plain = Vb::LoadWindow<PlainChild>();
        auto *menu = Vb::LoadWindow<MenuChild>();
        QCOMPARE(frame->activeChild(), menu);
        // Loading either type again returns the existing object without running Load, and does not
        // reorder the children.
        QCOMPARE(Vb::LoadWindow<PlainChild>(), plain);
        QCOMPARE(Vb::LoadWindow<TestFrame>(), frame);
        QCOMPARE(plainLoads, 1);
        QCOMPARE(framesLoaded, 1);
        QCOMPARE(frame->activeChild(), menu); // not brought to the front
    });
}

void tst_Runtime::unloadingDiscardsAndReloadingRebuilds() {
    Vb::Runtime::get().dispatch([] {
        Vb::LoadWindow<TestFrame>();
        auto *first = Vb::LoadWindow<PlainChild>();
        // The changed title marks the first instance, so the empty title after reloading proves a
        // new one was built.
        first->setWindowTitle(QStringLiteral("changed"));
        // QPointer turns null once the widget is deleted, which shows whether deletion waits until
        // the handler has finished.
        QPointer<QWidget> old(first);
        Vb::UnloadWindow<PlainChild>();
        QCOMPARE(Vb::FindWindow<PlainChild>(), nullptr);
        Vb::UnloadWindow<PlainChild>(); // not loaded: left alone
        auto *second = Vb::LoadWindow<PlainChild>();
        QVERIFY(second->windowTitle().isEmpty());
        QCOMPARE(plainLoads, 2);
        QVERIFY(!old.isNull()); // still alive while the handler runs
    });
    // Runs the deferred deletion of the unloaded child now, so it does not linger into the next
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_Runtime::aHandlerThatUnloadsItsOwnWindowRunsOn() {
    bool ranOn = false;
    Vb::Runtime::get().dispatch([&] {
        Vb::LoadWindow<TestFrame>();
        auto *child = Vb::LoadWindow<MenuChild>();
        // Unloading the child does not stop the handler that did it.
        Vb::UnloadWindow<MenuChild>();
        child->a->setText(QStringLiteral("still here")); // its objects outlive the handler
        ranOn = true;
    });
    QVERIFY(ranOn);
    QVERIFY(ends.isEmpty()); // the frame is still loaded
}

void tst_Runtime::theProgramEndsWhenNoWindowIsLeft() {
    Gate::unloadInLoad = false;
    Vb::Runtime::get().dispatch([] {
        Vb::LoadWindow<Gate>();
        // Unloading the only loaded window ends the program with status 0, but the handler still
        // runs to its end.
        Vb::UnloadWindow<Gate>();
        QVERIFY(!Vb::Runtime::get().anyLoaded()); // but the handler still runs
    });
    QCOMPARE(ends, QList<int>{0});

    // A gate that hands over to the frame in its own Load leaves the program
    // running.
    Vb::Runtime::get().reset();
    ends.clear();
    Gate::unloadInLoad = true;
    Vb::Runtime::get().dispatch([] { Vb::LoadWindow<Gate>(); });
    QVERIFY(ends.isEmpty());
    QVERIFY(Vb::FindWindow<TestFrame>() != nullptr);
    QCOMPARE(Vb::FindWindow<Gate>(), nullptr);
}

void tst_Runtime::endProgramStopsTheHandlerWithStatusZero() {
    bool after = false;
    Vb::Runtime::get().dispatch([&] {
        Vb::LoadWindow<TestFrame>();
        Vb::LoadWindow<PlainChild>();
        // EndProgram leaves the handler at once, so after stays false. FindWindow still returns
        // the frame, which is only hidden.
        Vb::EndProgram();
        after = true;
    });
    QVERIFY(!after);
    QCOMPARE(ends, QList<int>{0});
    QVERIFY(Vb::Runtime::get().ended());
    QVERIFY(notices.isEmpty());
    QVERIFY(!Vb::FindWindow<TestFrame>()->isVisible());
}

void tst_Runtime::anUntrappedFailureShowsItsNoticeAndEndsWithNonZeroStatus() {
    int done = 0;
    Vb::Runtime::get().dispatch([&] {
        Vb::LoadWindow<TestFrame>();
        ++done;
        // The untrapped RunTimeError escapes the handler into dispatch. Dispatch then shows one
        // error notice containing the message, path and reason, and ends with status 1.
        throw Vb::RunTimeError(QStringLiteral("Cannot load the picture"),
                               QStringLiteral("/x/y.bmp"), QStringLiteral("File not found"));
    });
    QCOMPARE(done, 1); // what was done before stays done
    QCOMPARE(ends, QList<int>{1});
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].kind, Vb::NoticeKind::Error);
    for (const char *part : {"Cannot load the picture", "/x/y.bmp", "File not found"})
        QVERIFY2(notices[0].text.contains(QLatin1String(part)), part);
}

void tst_Runtime::nothingRunsAfterTheEnd() {
    Vb::Runtime::get().dispatch([] { Vb::EndProgram(); });
    bool ran = false;
    // Once the program has ended, dispatch runs no further handler and records no second end.
    Vb::Runtime::get().dispatch([&] { ran = true; });
    QVERIFY(!ran);
    QCOMPARE(ends, QList<int>{0});

    // A handler that waits for events is unwound too when one run meanwhile ends
    // the program.
    Vb::Runtime::get().reset();
    ends.clear();
    bool afterWait = false;
    // The yield hook runs a nested dispatch that ends the program, so the end happens while the
    // outer handler is inside yieldToEvents.
    Vb::Runtime::get().outside.yieldToEvents = [] {
        Vb::Runtime::get().dispatch([] { Vb::EndProgram(); });
    };
    Vb::Runtime::get().dispatch([&] {
        Vb::LoadWindow<TestFrame>();
        Vb::yieldToEvents();
        afterWait = true;
    });
    // The outer handler does not resume after the yield, and the end is recorded only once.
    QVERIFY(!afterWait);
    QCOMPARE(ends, QList<int>{0});
}

void tst_Runtime::theActiveChildsMenuReplacesTheFramesOwn() {
    Vb::Runtime::get().dispatch([] {
        auto *frame = Vb::LoadWindow<TestFrame>();
        QMenuBar *bar = frame->menuBar();
        Vb::LoadWindow<PlainChild>();
        // PlainChild has no entries, so the frame's own menu stays. MenuChild's two entries then
        // replace it. Unloading MenuChild activates PlainChild, which brings Own back, and Own
        // also stays once no child is left.
        QCOMPARE(menuTexts(bar), QStringList{"Own"});
        Vb::LoadWindow<MenuChild>();
        QCOMPARE(menuTexts(bar), (QStringList{"Directions", "Exit"}));
        Vb::UnloadWindow<MenuChild>();
        QCOMPARE(frame->activeChild(), Vb::FindWindow<PlainChild>());
        QCOMPARE(menuTexts(bar), QStringList{"Own"});
        Vb::UnloadWindow<PlainChild>();
        QCOMPARE(menuTexts(bar), QStringList{"Own"});
    });
}

void tst_Runtime::unloadingAChildActivatesTheOneNextBehindIt_data() {
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QString>("unloaded");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("title");
    // The title bar names the active child while it is maximised.
    QTest::newRow("the front of three")
        << QStringList{"Back", "Middle", "Front"} << QString("Front") << QString("Middle")
        << QString("Frame - [Middle]");
    QTest::newRow("the front of two") << QStringList{"Back", "Front"} << QString("Front")
                                      << QString("Back") << QString("Frame - [Back]");
    // The dialog does not open maximised, so when it becomes active the frame title has no
    // bracketed name.
    QTest::newRow("the front, over a dialog")
        << QStringList{"Back", "Dialog", "Front"} << QString("Front") << QString("Dialog")
        << QString("Frame");
    QTest::newRow("a dialog") << QStringList{"Back", "Dialog"} << QString("Dialog")
                              << QString("Back") << QString("Frame - [Back]");
    // Unloading a child that is not in front leaves the front one active.
    QTest::newRow("one behind the front")
        << QStringList{"Back", "Middle", "Front"} << QString("Middle") << QString("Front")
        << QString("Frame - [Front]");
    // With no child left, nothing is active and the title is the frame's caption alone.
    QTest::newRow("the last one") << QStringList{"Back"} << QString("Back") << QString()
                                  << QString("Frame");
}

void tst_Runtime::unloadingAChildActivatesTheOneNextBehindIt() {
    QFETCH(QStringList, loaded);
    QFETCH(QString, unloaded);
    QFETCH(QString, active);
    QFETCH(QString, title);
    TestFrame *frame = nullptr;
    Vb::Runtime::get().dispatch([&] {
        frame = Vb::LoadWindow<TestFrame>();
        frame->setCaption(QStringLiteral("Frame"));
        for (const QString &name : loaded)
            Loads.at(name)();
        // The row names the child as text, so the child is unloaded through find, which takes the
        // name as a std::string.
        Vb::Runtime::get().unload(Vb::Runtime::get().find(unloaded.toStdString()));
    });
    QVERIFY(ends.isEmpty());
    QCOMPARE(activeName(frame), active);
    QCOMPARE(frame->windowTitle(), title);
    // StackingOrder lists the subwindows back to front. After one unload there is one holder
    // fewer, and the active one is last.
    const QList<QMdiSubWindow *> stack = frame->childArea()->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(stack.size(), loaded.size() - 1);
    if (!active.isEmpty())
        QCOMPARE(stack.last(), frame->childArea()->activeSubWindow()); // in front

    // The holder that goes is deleted later; that changes nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // processEvents lets any activation caused by the deletion run before the same checks are
    // repeated.
    QCoreApplication::processEvents();
    QCOMPARE(activeName(frame), active);
    QCOMPARE(frame->windowTitle(), title);
    QCOMPARE(frame->childArea()->subWindowList(QMdiArea::StackingOrder), stack);
}

void tst_Runtime::closingTheFrameUnloadsEverything() {
    TestFrame *frame = nullptr;
    Vb::Runtime::get().dispatch([&] {
        frame = Vb::LoadWindow<TestFrame>();
        Vb::LoadWindow<PlainChild>();
        Vb::LoadWindow<MenuChild>();
    });
    // close returns false because the close event is not accepted. The run time instead unloads
    // all windows and ends with status 0 and no notice.
    QVERIFY(frame->close() == false); // the run time handles the close box
    QVERIFY(!Vb::Runtime::get().anyLoaded());
    QCOMPARE(ends, QList<int>{0});
    QVERIFY(notices.isEmpty());
}

void tst_Runtime::noticesCarryAppTitle() {
    // The notice recorded in notices carries the app title set here as its title, and its kind is
    // Notice.
    Vb::SetAppTitle(QStringLiteral("Torvel"));
    Vb::ShowNotice(QStringLiteral("Next Player"));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].title, QStringLiteral("Torvel"));
    QCOMPARE(notices[0].text, QStringLiteral("Next Player"));
    QCOMPARE(notices[0].kind, Vb::NoticeKind::Notice);
}

namespace {

// What a real message box showed, read while it was up.
struct ShownBox {
    bool seen = false;
    bool messageBox = false;
    QString title;
    QString text;
    // icon, buttons, text and standardButtons are filled only when the modal widget is a
    // QMessageBox. Otherwise they keep these defaults.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QMessageBox::StandardButtons standardButtons;
    bool modal = false;
    // width and style feed titleFits, which redoes the title-bar layout after the box is gone.
    int width = 0;
    QStyle *style = nullptr;
};

// Waits for the next modal box, notes what it shows and presses its OK, or
// closes it if it has none: a box left open would hold the test for ever, so
// the checks come after the box is gone, as in Qt's own message-box tests.
void answerNextBox(QObject *context, ShownBox *shown) {
    // A zero-delay timer fires inside the modal box's own event loop, which the show call enters.
    // If context is destroyed first, the functor never runs.
    QTimer::singleShot(0, context, [shown] {
        // qWaitFor keeps processing events until a modal widget appears or its default timeout
        // passes. On timeout nothing is recorded and seen stays false.
        if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }))
            return;
        QWidget *modal = QApplication::activeModalWidget();
        shown->seen = true;
        shown->modal = modal->isModal();
        shown->title = modal->windowTitle();
        shown->width = modal->width();
        shown->style = modal->style();
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            modal->close();
            return;
        }
        shown->messageBox = true;
        shown->text = box->text();
        shown->icon = box->icon();
        shown->buttons = box->buttons().size();
        shown->standardButtons = box->standardButtons();
        // A mouse click on OK dismisses the box the way a user would. A box without OK is rejected
        // instead.
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
    });
}

// Whether a title bar as wide as the window, with a window menu and all three
// buttons, shows the whole title rather than cutting it short.
bool titleFits(const ShownBox &shown) {
    QStyleOptionTitleBar bar;
    bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    // The height comes from the style's title-bar metric, so the label rect is laid out as the
    // style would lay it out.
    bar.rect = QRect(0, 0, shown.width, shown.style->pixelMetric(QStyle::PM_TitleBarHeight));
    const int room =
        shown.style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel).width();
    // The font is looked up under the MDI subwindow title-bar class name and set bold before
    // measuring.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    // elidedText returns the title unchanged only if it fits in room pixels.
    return QFontMetrics(font).elidedText(shown.title, Qt::ElideRight, room) == shown.title;
}

} // namespace

void tst_Runtime::aRealNoticeIsAModalBoxWithOneOkButton_data() {
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");
    QTest::newRow("a short notice")
        << false << "Torvel" << int(QMessageBox::NoIcon) << "Next Player";
    QTest::newRow("a one-letter notice") << false << "Torvel" << int(QMessageBox::NoIcon) << "!";
    // This title is longer than the others, so the box must be wide enough for its whole title,
    // not just for the text.
    QTest::newRow("a long title") << false << "Torvel, the territory game for two"
                                  << int(QMessageBox::NoIcon) << "Next Player";
    // Only the error notice carries the Critical icon. The others show no icon.
    QTest::newRow("an error notice")
        << true << "Torvel" << int(QMessageBox::Critical) << "Cannot load the picture";
}

void tst_Runtime::aRealNoticeIsAModalBoxWithOneOkButton() {
    QFETCH(bool, error);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(QString, text);
    // Swaps in the real notice hook from Outside::real, so the notice appears as an actual box.
    Vb::Runtime::get().outside.notice = Vb::Outside::real().notice;
    Vb::SetAppTitle(title);
    // context lives until the test returns, so the timer in answerNextBox can still fire while the
    // box is up.
    QObject context;
    ShownBox shown;
    answerNextBox(&context, &shown);
    if (error) // returns once the box is dismissed
        Vb::ShowErrorNotice(text);
    else
        Vb::ShowNotice(text);
    // No modal widget is left, so the box was dismissed before the show call returned.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(shown.seen);
    QVERIFY(shown.messageBox);
    QVERIFY(shown.modal);
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.text, text);
    QCOMPARE(int(shown.icon), icon);
    QCOMPARE(shown.buttons, 1);
    QCOMPARE(shown.standardButtons, QMessageBox::Ok);
    QVERIFY2(titleFits(shown), qPrintable(QStringLiteral("%1 px").arg(shown.width)));
}

void tst_Runtime::aColourIsBgrOrASystemColourFromThePalette_data() {
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("colour");
    // Without the high bit, the low byte is red, the next is green and the one above is blue. So
    // 0x00FFFFC0 gives red C0, green FF and blue FF.
    QTest::newRow("pale cyan BGR") << quint32(0x00FFFFC0) << QColor(0xC0, 0xFF, 0xFF);
    QTest::newRow("yellow BGR") << quint32(0x0000FFFF) << QColor(0xFF, 0xFF, 0x00);
    QTest::newRow("blue BGR") << quint32(0x00FF0000) << QColor(0x00, 0x00, 0xFF);
    // Values with the high bit set name a system colour. Some give a fixed colour, and others are
    // read from the application palette, as the expected column does at run time.
    QTest::newRow("caption text, no palette role") << quint32(0x80000009) << QColor(Qt::white);
    QTest::newRow("app workspace, no palette role")
        << quint32(0x8000000C) << QColor(0x80, 0x80, 0x80);
    QTest::newRow("button face from the palette")
        << quint32(0x8000000F) << QApplication::palette().color(QPalette::Button);
    QTest::newRow("button text from the palette")
        << quint32(0x80000012) << QApplication::palette().color(QPalette::ButtonText);
}

void tst_Runtime::aColourIsBgrOrASystemColourFromThePalette() {
    QFETCH(quint32, value);
    QFETCH(QColor, colour);
    QCOMPARE(Vb::color(value), colour);
}

void tst_Runtime::versionNumbersAreWrittenAtTheirNaturalWidth() {
    // With no arguments the text reads Version 2.0.0. Each part is written with exactly its own
    // digits, so 12 and 305 appear unpadded.
    QCOMPARE(Vb::VersionText(), QStringLiteral("Version 2.0.0"));
    QCOMPARE(Vb::VersionText(2, 12, 0), QStringLiteral("Version 2.12.0"));
    QCOMPARE(Vb::VersionText(10, 0, 305), QStringLiteral("Version 10.0.305"));
}

void tst_Runtime::wholePartAndRandomNumbersStayInRange() {
    QCOMPARE(Vb::wholePart(2.999), 2);
    // wholePart rounds toward minus infinity, so -0.5 gives -1 rather than 0.
    QCOMPARE(Vb::wholePart(-0.5), -1);
    QCOMPARE(Vb::wholePart(1.0), 1);
    // Seeding with 7 makes the draws repeatable. A hundred thousand draws must stay in [0, 1) and
    // come within 0.001 of both ends.
    Vb::randomize(7);
    double low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = Vb::rnd();
        QVERIFY(r >= 0.0 && r < 1.0);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    QVERIFY(low < 0.001 && high > 0.999);
    // Seeding again with the same value restarts the sequence, so the first draw comes back.
    Vb::randomize(7);
    const double first = Vb::rnd();
    Vb::randomize(7);
    QCOMPARE(Vb::rnd(), first);
}

// Creates the QApplication the widgets need and runs each test slot.
QTEST_MAIN(tst_Runtime)
#include "tst_runtime.moc"
