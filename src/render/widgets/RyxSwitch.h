#pragma once

#include <QCheckBox>
#include <QColor>

namespace ryx {

// A toggle switch: a 28 x 16 track with a sliding knob, and the label text to its right.
// The whole widget is clickable; everything else is the check box's own behaviour.
class RyxSwitch : public QCheckBox {
    Q_OBJECT

public:
    explicit RyxSwitch(const QString& text, QWidget* parent = nullptr);
    explicit RyxSwitch(QWidget* parent = nullptr);
    ~RyxSwitch() override;

    // The checked track's colour (the accent by default); repaints.
    void setAccentColor(const QColor& color);
    QColor accentColor() const { return accent_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    void setUp();

    QColor accent_;
};

} // namespace ryx
