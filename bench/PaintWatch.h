#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Sees a widget being painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *widget);
    // Forgets earlier paints.
    void arm() { painted_ = false; }
    // Handles the waiting events until the widget has been painted since arm().
    void waitForPaint();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool painted_ = false;
};

// Runs `action` and waits for `watch` to see the repaint it caused; the time
// taken in microseconds. Whatever else is left waiting is handled afterwards,
// outside the measured time, so that no measurement pays for another.
double timeToRepaint(PaintWatch &watch, const std::function<void()> &action);
