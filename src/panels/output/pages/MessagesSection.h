#pragma once

#include <QString>
#include <QWidget>

class QButtonGroup;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

namespace ryx {

class KelvaneEngine;

// The page stack's MESSAGES page: puts a typed, preset or recent text on air as a quick
// screen for every output, the stage display or the audience outputs, and takes it down.
// Presets ("quickScreens/presets", each "name<TAB>text") and recent texts
// ("quickScreens/recents", newest first, ten kept) live in the settings store and are
// read and written on each action. The quick screen itself is the engine's; the page
// calls it and is refreshed by the panel when the engine announces a change. GUI thread
// only.
class MessagesSection : public QWidget {
    Q_OBJECT

public:
    // The engine is not owned and outlives the page.
    explicit MessagesSection(KelvaneEngine* engine, QWidget* parent = nullptr);

    // Rebuilds the presets and recents, or the live pill while a quick screen is on air,
    // and shows CLEAR exactly while one is.
    void refresh();

    // The route the next text goes on air with: 0 every output, 1 stage, 2 audience.
    int route() const { return m_route; }

    // SHOW, or Return in the message field: the typed text, trimmed; blank does nothing.
    void showTypedQuickScreen();
    // A preset chip or a recent entry: the text as stored.
    void showStoredQuickScreen(const QString& text);
    // Save in the preset-name row: name and message trimmed; either blank does nothing.
    void saveQuickScreenPreset();
    // Every stored entry equal to the whole entry ("name<TAB>text").
    void deleteQuickScreenPreset(const QString& entry);
    // Every recent equal to the text.
    void deleteQuickScreenRecent(const QString& text);

private:
    QWidget* buildHeaderRow();
    QWidget* buildRouteRow();
    QWidget* buildComposeRow();
    QWidget* buildPresetNameRow();
    void togglePresetNameRow();
    void clearAllRecents();
    // The recents with `text` moved to the front, ten at most, written back.
    void rememberRecent(const QString& text);
    void addPresets(const QStringList& presets);
    void addRecents(const QStringList& recents);
    void addLivePill();

    KelvaneEngine* m_engine = nullptr;
    int m_route = 1;
    QToolButton* m_clearButton = nullptr;
    QButtonGroup* m_routeGroup = nullptr;
    QLineEdit* m_messageField = nullptr;
    QWidget* m_presetNameRow = nullptr;
    QLineEdit* m_presetNameField = nullptr;
    QWidget* m_listBox = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
};

} // namespace ryx
