/*
 * Checks the fonts a design asks for: Vb::makeFont turns a family, point size and style into a
 * QFont whose pixel size follows the points, and the face drawn is the named family where it is
 * installed and a face with the same metrics where it is not. Tests that need a family install a
 * BoxFont built for it from memory through install, which records the font's id so that tearDown
 * removes it once the base class has finished with the windows. The fallback test is skipped on
 * machines where the family exists.
 */
#include "app/MDIForm1.h"
#include "app/frmWelcome.h"
#include "board/Form1.h"
#include "runtime/Controls.h"
#include "runtime/Label.h"
#include "tests/support/BoxFont.h"
#include "tests/support/RuntimeTest.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

// The designs' fonts: the family a design names wherever it is installed, and a face with
// the same metrics where it is not.
class tst_Fonts : public RuntimeTest {
    Q_OBJECT

private slots:
    void aDesignedFamilyThatIsInstalledIsTheOneDrawn_data();
    void aDesignedFamilyThatIsInstalledIsTheOneDrawn();
    void theWindowsDrawInTheDesignedFamilies();
    void aMissingFamilyIsDrawnInTheFaceWithItsMetrics_data();
    void aMissingFamilyIsDrawnInTheFaceWithItsMetrics();

private:
    // The fonts a test installed go after the windows that drew with them.
    void tearDown() override;

    // Installs a font of the family, made for the test, until the test ends.
    bool install(const QString &family);

    // Application font ids from addApplicationFontFromData, removed and cleared in tearDown.
    QList<int> installed_;
};

namespace {

const QString SansSerif = QStringLiteral("MS Sans Serif");
const QString TimesNewRoman = QStringLiteral("Times New Roman");

} // namespace

bool tst_Fonts::install(const QString &family) {
    // A negative id means the font data was rejected and nothing was installed.
    const int id = QFontDatabase::addApplicationFontFromData(BoxFont(family));
    if (id < 0)
        return false;
    // Recorded before the family check, so a font whose family differs is still removed in
    // tearDown.
    installed_ << id;
    // True only when the data yields exactly the one family asked for.
    return QFontDatabase::applicationFontFamilies(id) == QStringList{family};
}

void tst_Fonts::tearDown() {
    RuntimeTest::tearDown();
    for (int id : std::as_const(installed_))
        QFontDatabase::removeApplicationFont(id);
    installed_.clear();
}

void tst_Fonts::aDesignedFamilyThatIsInstalledIsTheOneDrawn_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("pixels");
    // pixels is points at 96 dots per inch: 12 points give 16, 48 give 64 and 22.5 give 30.
    QTest::newRow("the default font") << SansSerif << 8.25 << false << false << 11;
    QTest::newRow("a bold heading") << SansSerif << 12.0 << true << false << 16;
    QTest::newRow("the welcome title") << TimesNewRoman << 48.0 << true << true << 64;
    QTest::newRow("the welcome version") << TimesNewRoman << 22.5 << true << true << 30;
}

void tst_Fonts::aDesignedFamilyThatIsInstalledIsTheOneDrawn() {
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(int, pixels);
    QVERIFY(install(family));
    const QFont font =
        Vb::makeFont({.family = family, .points = points, .bold = bold, .italic = italic});
    QCOMPARE(font.pixelSize(), pixels);
    // QFontInfo reports the face actually matched, whereas QFont::family echoes the request.
    QCOMPARE(QFontInfo(font).family(), family);
    // The glyphs come from the installed face: each of its characters is an em wide.
    QCOMPARE(QFontMetrics(font).horizontalAdvance(QStringLiteral("Hx")), 2 * pixels);
}

void tst_Fonts::theWindowsDrawInTheDesignedFamilies() {
    QVERIFY(install(SansSerif));
    QVERIFY(install(TimesNewRoman));
    auto *frame = startAccepted();
    QVERIFY(frame);
    auto *welcome = Vb::FindWindow<frmWelcome>();
    QVERIFY(welcome);
    QCOMPARE(QFontInfo(welcome->Label3->font()).family(), TimesNewRoman);
    frame->xstart->trigger();
    auto *board = Vb::FindWindow<Form1>();
    QVERIFY(board);
    QCOMPARE(QFontInfo(board->Label4->font()).family(), SansSerif);
    QCOMPARE(QFontInfo(board->Command1->font()).family(), SansSerif);
}

void tst_Fonts::aMissingFamilyIsDrawnInTheFaceWithItsMetrics_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("face");
    QTest::newRow("sans serif") << SansSerif << QStringLiteral("Liberation Sans");
    QTest::newRow("serif") << TimesNewRoman << QStringLiteral("Liberation Serif");
}

void tst_Fonts::aMissingFamilyIsDrawnInTheFaceWithItsMetrics() {
    QFETCH(QString, family);
    QFETCH(QString, face);
    // When the named family exists no substitute is used, so the test ends here.
    if (QFontDatabase::families().contains(family))
        QSKIP("the family is installed on this machine");
    QVERIFY2(QFontDatabase::families().contains(face), qPrintable(face + " is not installed"));
    const QFont font = Vb::makeFont({.family = family});
    // The font keeps the requested family name while the face drawn is the substitute.
    QCOMPARE(font.family(), family);
    QCOMPARE(QFontInfo(font).family(), face);
    QFont substitute(face);
    substitute.setPixelSize(font.pixelSize());
    // Same advance as the substitute at the same pixel size, so text laid out for the design keeps
    // its widths.
    QCOMPARE(QFontMetrics(font).horizontalAdvance(QStringLiteral("Hx")),
             QFontMetrics(substitute).horizontalAdvance(QStringLiteral("Hx")));
}

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
