#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QVBoxLayout;

namespace ryx {

// Edits the logo laid over the program ("overlay/logo"). Every change is stored at once
// and announced on the overlay bus, so there is nothing to apply and nothing to cancel.
class PropOverlayEditorDialog : public QDialog {
    Q_OBJECT

public:
    // Asks for an image file; "" when nothing was chosen.
    using ImageChooser = std::function<QString(QWidget* parent)>;

    explicit PropOverlayEditorDialog(QWidget* parent = nullptr);

    // Replaces the platform's open-file dialog (tests); an empty function restores it.
    static void setImageChooser(ImageChooser chooser);

private:
    void refreshPreview();
    void chooseImage();
    void saveSettings();
    QSlider* addSliderRow(QVBoxLayout* column, const QString& label, int minimum, int maximum, double fraction);

    QString m_imagePath;
    QCheckBox* m_enabled = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_fileName = nullptr;
    QComboBox* m_corner = nullptr;
    QSlider* m_size = nullptr;
    QSlider* m_opacity = nullptr;
    QSlider* m_margin = nullptr;
};

} // namespace ryx
