#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;

namespace ryx {

class KelvaneEngine;
struct Slide;

// The Edit page of the centre stage: a rail of every cue of the running order on the left,
// the slides of the picked cue on the right. Picking, adding and recolouring cues change
// only the selection and the cues themselves, never the live cursor. The workspace keeps no
// cue: every action looks its cue up by id when it runs and changes it through one engine
// call, whose change signal rebuilds what shows it. Rebuilt widgets are hidden and deleted
// later, so a rebuild may start from a row's or tile's own handler or menu.
class EditWorkspace : public QWidget {
    Q_OBJECT

public:
    explicit EditWorkspace(KelvaneEngine* engine, QWidget* parent = nullptr);
    ~EditWorkspace() override;

private:
    // What a live change needs of one row to restyle it without a rebuild.
    struct CueRowView {
        QString cueId;
        int kind = 0;
        bool live = false;
        QToolButton* row = nullptr;
        QHBoxLayout* layout = nullptr;
        QLabel* kindIcon = nullptr;
        QLabel* liveBadge = nullptr; // only while live
        int badgeIndex = 0;          // where the badge goes in the row's layout
    };

    // The rail.
    void rebuildCueList();
    void addCueRow(int position, const QString& liveId);
    void setRowLive(CueRowView& view, bool live);
    void followLive();
    void showRowMenu(const QString& cueId, QToolButton* row, const QPoint& pos);
    void selectCue(const QString& cueId);
    void addCue();
    // Opens the Add/Edit Cue dialog on the cue with that id, once control is back in the
    // event loop, so no row, tile or menu that asked for it is on the stack while it runs.
    // Nothing opens when the cue is gone by then.
    void openCueEditor(const QString& cueId);

    // The slide detail.
    void showDetail();
    void editSlide(const QString& cueId, int position);
    void showSlideMenu(const QString& cueId, int position, QWidget* tile, bool hasMedia, const QPoint& pos);
    void changeSlide(const QString& cueId, int position, const std::function<void(Slide&)>& change);

    KelvaneEngine* engine = nullptr;
    QWidget* railContainer = nullptr;
    QLabel* countLabel = nullptr;
    QScrollArea* detailArea = nullptr;
    QString selectedCueId;

    QList<CueRowView> rows; // the rail's rows, in running order
    QString railLiveId;     // the live cue id the rows show
};

} // namespace ryx
