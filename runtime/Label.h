#pragma once

#include <QLabel>
#include <QString>

namespace Vb {

// A label: opaque, no border, wraps its caption at blanks within its width,
// breaks at each CR LF and clips what does not fit. The caption reads back
// exactly as it was written.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);

    // With auto size on, the label takes the size of its caption on one line.
    void setAutoSize(bool on);
    void setForeColor(quint32 color);
    void setBackColor(quint32 color);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fitToText();

    QString caption_;
    bool autoSize_ = false;
};

} // namespace Vb
