/*
 * Checks that a child window with its own layout is laid out again when its content grows. A bare
 * frame is loaded first, then a 300-pixel-square child whose vertical layout holds a label, a
 * button below it and a trailing stretch, both through Vb::LoadWindow.
 */
#include "runtime/FrameWindow.h"
#include "tests/support/RuntimeTest.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

class Frame : public Vb::FrameWindow {
public:
    static constexpr char Name[] = "Frame";
    const char *name() const override { return Name; }
};

class LaidOutChild : public Vb::ChildWindow {
public:
    static constexpr char Name[] = "LaidOutChild";
    const char *name() const override { return Name; }
    // The trailing stretch keeps the label and button at the top, so the button's position depends
    // only on the label's height.
    LaidOutChild() {
        resize(300, 300);
        auto *layout = new QVBoxLayout(this);
        label = new QLabel(QStringLiteral("one line"), this);
        below = new QPushButton(QStringLiteral("below"), this);
        layout->addWidget(label);
        layout->addWidget(below);
        layout->addStretch();
    }
    QLabel *label;
    QPushButton *below;
};

} // namespace

// Child windows of the frame: those without a layout place their controls by
// design, and a child that has a layout still gets it redone.
class tst_FrameChildren : public RuntimeTest {
    Q_OBJECT

private slots:
    void aChildWithALayoutHasItRedone();
};

void tst_FrameChildren::aChildWithALayoutHasItRedone() {
    Vb::LoadWindow<Frame>();
    auto *child = Vb::LoadWindow<LaidOutChild>();
    QVERIFY(child->isVisible());
    // Retries until the first layout pass has placed the button under the label.
    QTRY_VERIFY(child->below->geometry().top() > child->label->geometry().bottom());
    const int belowWas = child->below->geometry().top();
    // Five lines make the label taller, so the button must move down if the layout is redone.
    child->label->setText(QStringLiteral("one\ntwo\nthree\nfour\nfive"));
    QTRY_VERIFY(child->below->geometry().top() > belowWas);
    QVERIFY(child->below->geometry().top() > child->label->geometry().bottom());
}

QTEST_MAIN(tst_FrameChildren)
#include "tst_framechildren.moc"
