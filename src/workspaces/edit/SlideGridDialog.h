#pragma once

#include <QDialog>
#include <QString>

namespace ryx {

class KelvaneEngine;

// "Slide Grid": every stored slide of one cue as a rendered thumbnail, three to a row. A
// click takes that slide live and leaves the grid open. The thumbnails are built once from
// the cue as it stands; each click looks the cue up by id again, since the running order
// may have been reordered (or the cue removed) while the modal grid was open.
class SlideGridDialog : public QDialog
{
    Q_OBJECT

public:
    SlideGridDialog(KelvaneEngine* engine, const QString& cueId, QWidget* parent = nullptr);
    ~SlideGridDialog() override;
};

} // namespace ryx
