#pragma once

#include <QDialog>
#include <QPixmap>

namespace ryx {

// The start-up card: floats frameless above other windows while the main window is being
// built, fades in, and fades out by itself a while after the main window is up, or at a
// click. It deletes itself when closed.
class SplashOverlay : public QDialog {
    Q_OBJECT

public:
    explicit SplashOverlay(QWidget* parent = nullptr);

    // Restarts the fade-in from transparent and arms the self-dismiss timer; does nothing
    // once the card is fading out.
    void fadeIn();
    // Fades out from the current opacity, then closes; later calls do nothing.
    void dismiss();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void animateOpacity(double from, double to, bool outCubic);

    bool dismissing_ = false;
};

// The application mark, size logical pixels square, at the device pixel ratio.
QPixmap appMarkPixmap(int size, double devicePixelRatio);

} // namespace ryx
