#pragma once

#include "model/service/LowerThird.h"
#include "model/theme/ContentTemplate.h"

#include <QDialog>
#include <QList>

#include <memory>

namespace ryx {

class LowerThirdPreview;

// Edits a copy of one lower third: texts, design (a grid of thumbnails of this lower third
// in every design), auto-hide, placement, sizes and colours, shown live in a preview. It
// never talks to the engine; the host reads `lowerThird` after `accepted` (Save). Every
// change updates `lowerThird` at once; the thumbnails are redrawn at most once per frame.
class LowerThirdForm : public QDialog {
    Q_OBJECT

public:
    LowerThirdForm(const LowerThird& lowerThird, QWidget* parent, const QList<ContentTemplate>& templates);
    ~LowerThirdForm() override;

    LowerThird lowerThird;
    LowerThirdPreview* preview = nullptr;

    // How many times the design thumbnails have been drawn; for tests and benchmarks.
    int thumbnailRedraws() const;

private:
    struct State;

    void applyControls();
    void refreshDesignThumbnails();
    void scheduleDesignThumbnails();
    double designFontSize(const QString& token, double fallback) const;
    void onDesignChosen(int id);
    void pickAccentColor();
    void pickTextColor();

    std::shared_ptr<State> state;
};

} // namespace ryx
