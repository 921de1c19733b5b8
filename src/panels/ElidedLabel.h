#pragma once

#include <QLabel>

namespace ryx {

// A one-line label for outside text of any length (a song title, a lyric line): its text is
// the whole text as typed, drawn elided to the width it gets, with the whole text as its
// tooltip while cut; it asks for no more width than a short text would. GUI thread only.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // Sets the text and the tooltip it needs at the present width.
    void setFullText(const QString& text);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString shownText() const;
    void updateTip();

    QString m_fullText;
};

} // namespace ryx
