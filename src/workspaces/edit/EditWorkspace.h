#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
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
struct Theme;
enum class CueKind;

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

    // What one slide tile shows. A pane whose tiles would all show the same keeps them.
    struct SlideTileView {
        QString caption;
        QRgb captionColor = 0;
        QRgb border = 0;
        QString summary;
        bool disabled = false;
        bool tooLong = false;
        bool photo = false;
        bool video = false;
        bool pencil = false;
        bool operator==(const SlideTileView&) const = default;
    };

private:
    // What one cue row shows besides its LIVE state. A row whose look is unchanged is kept.
    struct CueRowLook {
        QString cueId;
        QString title;
        int kind = 0;
        QString kindText;
        qsizetype slides = 0;
        QString labelColor;
        bool selected = false;
        bool operator==(const CueRowLook&) const = default;
    };

    // One row of the rail, with what a live change needs to restyle it without a rebuild.
    struct CueRowView {
        CueRowLook look;
        bool live = false;
        QToolButton* row = nullptr;
        QHBoxLayout* layout = nullptr;
        QLabel* kindIcon = nullptr;
        QLabel* liveBadge = nullptr; // only while live
        int badgeIndex = 0;          // where the badge goes in the row's layout
    };

    // The rail.
    void rebuildCueList();
    CueRowLook cueRowLook(int position) const;
    CueRowView makeCueRow(const CueRowLook& look, bool live);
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
    static QScrollArea* makeDetailArea(QWidget* parent);
    void replaceDetailArea(QScrollArea* area);
    QWidget* makeDetailHeader(const QString& cueId, const QString& title, int kind);
    bool tooLongForLowerThird(const Slide& slide, CueKind kind, const Theme& judge);
    void fillSlideTiles(QWidget* tiles, const QString& cueId, const QList<SlideTileView>& views);
    void editSlide(const QString& cueId, int position);
    void showSlideMenu(const QString& cueId, int position, QWidget* tile, bool hasMedia, const QPoint& pos);
    void changeSlide(const QString& cueId, int position, const std::function<void(Slide&)>& change);

    KelvaneEngine* engine = nullptr;
    QWidget* railContainer = nullptr;
    QLabel* countLabel = nullptr;
    QWidget* detailHolder = nullptr;
    QScrollArea* detailArea = nullptr; // the one shown; each new pane comes in a new one
    QString selectedCueId;

    // What the slide pane shows, to tell a change that leaves it as it is.
    QString paneCueId; // empty while the placeholder shows
    QString paneTitle;
    int paneKind = -1;
    QList<SlideTileView> paneTiles;
    QWidget* paneHeader = nullptr; // a child of the pane, replaced on every change

    // The too-long verdicts already given, by lower-third text, for the judging theme as
    // stored: asking the shared overflow cache writes its template out for every slide, which
    // for a long song costs more than the rest of a rebuild that changes nothing.
    QByteArray verdictTheme;
    QHash<QString, bool> tooLongVerdicts;

    QList<CueRowView> rows; // the rail's rows, in running order
    QString railLiveId;     // the live cue id the rows show
};

} // namespace ryx
