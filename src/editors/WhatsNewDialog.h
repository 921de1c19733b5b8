#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

namespace ryx {

// One entry of the release notes.
struct WhatsNewItem {
    QString iconName;
    QString title;
    QString body;
    QColor color;
};

// The notes of a version, compared exactly; an unknown version gets one generic entry.
// The texts are the release's own and stay untranslated.
QList<WhatsNewItem> whatsNewItems(const QString& version);

// The release notes of the running version in a scrolling list, closed by "Got it".
class WhatsNewDialog : public QDialog {
    Q_OBJECT

public:
    explicit WhatsNewDialog(QWidget* parent = nullptr);

    // The one rule for offering the notes at start-up: allowed, a known running version,
    // and not the version they were last shown for.
    static bool shouldShow(const QString& shownFor, const QString& current, bool eligible = true);
};

} // namespace ryx
