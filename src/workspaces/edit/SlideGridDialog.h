#pragma once

#include "model/service/Slide.h"

#include <QDialog>
#include <QList>
#include <QString>

class QGridLayout;
class QLabel;

namespace ryx {

class KelvaneEngine;

// "Slide Grid": every stored slide of one cue as a rendered thumbnail, three to a row. A
// click takes that slide live and leaves the grid open. The grid follows the cue while
// open: a song saved elsewhere (a phone, the song editor) rebuilds its slides, so the
// tiles are built again with a notice, and each click finds its slide by id, never by a
// position that may now hold another slide.
class SlideGridDialog : public QDialog
{
    Q_OBJECT

public:
    SlideGridDialog(KelvaneEngine* engine, const QString& cueId, QWidget* parent = nullptr);
    ~SlideGridDialog() override;

private:
    void buildTiles();
    void followCue();

    KelvaneEngine* m_engine = nullptr;
    QString m_cueId;
    QList<Slide> m_shown;
    QGridLayout* m_grid = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_notice = nullptr;
};

} // namespace ryx
