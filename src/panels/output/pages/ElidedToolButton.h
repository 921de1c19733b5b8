#pragma once

#include <QToolButton>

namespace ryx {

// A text button for outside text of any length (a recent quick-screen message may be a
// pasted page): it shows the text on one line, elided to the width it gets, with "&"
// shown as typed, and asks for no more width than a short text would. Its clicks stand
// for the whole text, which it keeps. GUI thread only.
class ElidedToolButton : public QToolButton {
    Q_OBJECT

public:
    explicit ElidedToolButton(const QString& text, QWidget* parent = nullptr);

    const QString& fullText() const { return m_fullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString m_fullText;
    // The part that can ever show: the first few hundred characters on one line.
    QString m_shownSource;
};

} // namespace ryx
