#pragma once

#include <QObject>
#include <QString>

// Watches for the first paint of a widget with the given object name, then
// prints the process's peak memory and ends the event loop. Both programs of
// the start-up benchmark use it, so that they are measured alike.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QString widgetName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString widgetName_;
    bool seen_ = false;
};
