#pragma once

#include "editors/theme/EditorSnapshot.h"
#include "model/theme/ContentLowerThirdSettings.h"
#include "model/theme/TextFit.h"
#include "model/theme/Theme.h"

#include <QDialog>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class QFontComboBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPoint;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace ryx {

class KelvaneEngine;
class ObjectCanvasWidget;
struct CanvasObject;
struct ObjectMotion;

// The theme editor: the engine's themes and the edited theme's slide templates on the left,
// one template's objects on the canvas in the middle, the OBJECTS list and the inspector on
// the right. Edits stay in the window (editedTheme and the canvas) until Save or Make
// Active; only deleting a theme reaches the engine at once. The window's parts (lists,
// inspector, canvas interaction) and its tests work on the members directly.
class ThemeEditorDialog : public QDialog {
    Q_OBJECT

public:
    ThemeEditorDialog(KelvaneEngine* engine, QWidget* parent = nullptr);
    ~ThemeEditorDialog() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The canvas object at the index, or a function-static default that is reset on every
    // such call, so writes to a missing object go nowhere.
    static CanvasObject& editableObject(ObjectCanvasWidget* canvas, int index);
    static bool hasObject(ObjectCanvasWidget* canvas, int index);

    // Undo history of the shown template, at most 100 steps.
    void pushUndoSnapshot();
    void undo();
    void redo();
    void restoreSnapshot(const EditorSnapshot& snapshot);

    void showTemplate(int index);
    void syncCanvasToTemplate();
    void loadTheme(const Theme& theme);

    // Writes the six background fields into the canvas, drops its cached image, repaints.
    static void setCanvasBackground(ObjectCanvasWidget* canvas, BackgroundMode mode, const QColor& gradientEnd,
                                    double angle, const QString& imagePath, BackgroundFit fit, double dim);
    // Calls `edit` with the canvas's background and writes the result back; no committed.
    void editCanvasBackground(
        const std::function<void(BackgroundMode&, QColor&, double&, QString&, BackgroundFit&, double&)>& edit);
    // Calls `edit` with the theme's content lower-third settings (or the defaults), keeps the
    // result in editedTheme and hands it to the canvas.
    void editContentLowerThirds(const std::function<void(ContentLowerThirdSettings&)>& edit);

    Theme buildThemeFromEditor();
    void updateActiveButton(bool isActive);
    void refreshTemplateTooltips();
    void saveTheme();
    void makeThemeActive();
    // The edited theme changed in the engine (another window, an import): the edits made
    // here are merged into it and the notice says so.
    void followOutsideChange();

    // Delete: THEMES deletes themes, a text-entry control keeps the key, anywhere else the
    // objects go.
    void deleteByFocus();
    void deleteObjects();

    // The inspector (ThemeEditorRebuild.cpp) and the OBJECTS list (ThemeEditorObjectList.cpp),
    // each rebuilt whole from the canvas.
    void rebuildInspector();
    void rebuildObjectList();

    // Inspector rows and sizing (ThemeEditorControls.cpp).
    // Appends "FOLLOW" with its colour tokens to inspectorLayout; a change calls onChange
    // with the token ("" for a fixed colour), repaints, commits and rebuilds the inspector.
    void addFollowColorRow(const QString& token, std::function<void(const QString&)> onChange);
    // Widens the inspector column to its content, never below 360 + 16.
    void fitInspectorWidth();

    // Theme lists, themes and slide templates (ThemeEditorLists.cpp, ThemeEditorTemplates.cpp).
    // The left column with its header rows, the three lists and the Delete button.
    QWidget* buildLeftColumn();
    void refreshThemeLists();
    void selectThemeRow(QListWidget* list, QListWidget* otherList, int row);
    void newTheme();
    void newLowerThirdTheme();
    void deleteCurrentTheme();
    void deleteSelectedThemes();
    void rebuildTemplateList();
    void renameTemplate(QListWidgetItem* item);
    void populateTemplateMenu();
    void addTemplateByName(const QString& name);
    void addTemplateFromLook(const ContentTemplate& look);
    void addLowerThirdPresetTemplate(const QString& presetId);
    void addCompareLowerThirdTemplate(int translations);
    void showTemplateMenu(const QPoint& position);
    void resetTemplateLayout();

    KelvaneEngine* engine = nullptr;
    ObjectCanvasWidget* canvas = nullptr;
    QVBoxLayout* inspectorLayout = nullptr;
    std::function<void(bool)> activeStateUpdater;
    std::function<Theme()> themeBuilder;
    std::function<void()> templateTooltipUpdater;
    QVBoxLayout* objectListLayout = nullptr;
    QSet<QString> selectedObjectIds;
    QString selectionAnchorId;
    QScrollArea* inspectorScroll = nullptr;
    QWidget* inspectorColumn = nullptr;
    QWidget* inspectorContent = nullptr;
    QString editedThemeId;
    Theme editedTheme;
    int currentTemplateIndex = -1;
    QListWidget* templateList = nullptr;
    QListWidget* themeList = nullptr;
    QListWidget* lowerThirdThemeList = nullptr;
    bool pendingNewTheme = false;
    bool suppressRemovedNotice = false;
    QList<EditorSnapshot> undoHistory;
    int undoPosition = -1;
    // The edited theme as the engine held it when loaded or saved here, in the form the
    // editor builds, so unedited parts compare equal.
    QJsonObject loadedRecord;
    QLabel* outsideNotice = nullptr;

    // Header buttons and the "Add slide template" menu, which the parts above reach.
    QToolButton* playButton = nullptr;
    QPushButton* activeButton = nullptr;
    QMenu* templateMenu = nullptr;

    // OBJECTS list (ThemeEditorObjectList.cpp). One row as shown: rebuildObjectList leaves
    // the rows alone when the rows it would build equal these, so a drag, which announces
    // every move, rebuilds nothing.
    struct ObjectListRow {
        int index = -1;
        QString id;
        int kind = 0;
        QString name;
        bool visible = true;
        bool multiSelected = false;
        bool current = false;
        bool operator==(const ObjectListRow&) const = default;
    };
    // Canvas indices topmost first: zIndex descending, canvas order among equal ones.
    static QList<int> objectListOrder(const QList<CanvasObject>& objects);
    // The label, else the first 20 characters of a text ("Text" when empty), "Shape", "Image".
    static QString objectListName(const CanvasObject& object);
    // Row actions; an index without an object does nothing.
    void bringObjectForward(int index);
    void sendObjectBackward(int index);
    void toggleObjectVisibility(int index);
    void renameObject(int index);
    std::optional<QList<ObjectListRow>> shownObjectRows;

    static constexpr int kUndoLimit = 100;

    // Inspector panels (ThemeEditorRebuild.cpp, ThemeEditorBackground.cpp).
    // The shown template is a content template with lower-third content ("lyrics", "scripture").
    bool isContentDesignShown() const;
    // The object a control was built for, looked up again when the control applies: by its
    // id, the index it had being only the first place to look. -1 when it is gone, for
    // instance after a reload during a modal colour or file dialog.
    int controlObjectIndex(const QString& id, int index) const;
    // editableObject at controlObjectIndex: the scratch object when it is gone.
    CanvasObject& controlObject(const QString& id, int index);
    // A captioned ON/OFF switch for a bool field of the object: appended to the row.
    void addObjectSwitch(QHBoxLayout* row, const QString& caption, const QString& id, int index,
                         bool CanvasObject::*field);
    void addObjectPanel(int index, bool lowerThirdTemplate);
    void addBackgroundPanel();
    void addLowerThirdPanel();
    void chooseBackgroundImage();

    // Text sections of the object panel (ThemeEditorTextSection.cpp, ThemeEditorTextEffects.cpp).
    // The scaling a text follows: the stored one, else down for a content token and none
    // otherwise, between 18 and 400.
    static TextFit effectiveScaling(const CanvasObject& object);
    // CONTENT and TEXT for the text object the panel shows.
    void addTextSection(const QString& id, int index, bool lowerThirdTemplate);
    // Alignment, LINE, LETTER, stroke and shadow.
    void addTextEffectsSection(const QString& id, int index);
    // The font files the operator chooses are installed in order; the first family of the
    // first one that brings any becomes the object's font and fontBox's current font.
    void importFonts(QFontComboBox* fontBox, const QString& id, int index);

    // The object panel's rows after the text sections: image, layer, place and build
    // (ThemeEditorObjectSection.cpp), motion (ThemeEditorMotionSection.cpp) and shape
    // (ThemeEditorShapeSection.cpp). Each add* appends to inspectorLayout for the object at
    // the index; its controls find the object again by its id.
    void addImageSection(int index);
    // OPACITY, Z-ORDER, POSITION with its align buttons, X, Y, W, H and ROTATE.
    void addLayoutSection(int index);
    // BUILD (ENTRANCE): the style and, unless it is "None", DURATION and DELAY.
    void addBuildSection(int index);
    void addDeleteObjectButton(int index);
    // The platform file dialog for the selected image object; a cancelled dialog, or an
    // object gone meanwhile, changes nothing.
    void chooseObjectImage();
    // Repaints and records an undo step when the control's object is still there.
    void commitObjectEdit(const QString& id, int index);
    // Nothing when the canvas has no object at the index.
    void addMotionSection(int index);
    // Calls `edit` with a copy of the object's motion (a default one when it has none) and
    // keeps the result only when it holds an animation; false when the object is gone.
    bool editMotion(const QString& id, int index, const std::function<void(ObjectMotion&)>& edit);
    // The flag says the shown template is a lower-third template.
    void addShapeSection(int index, bool lowerThirdTemplate);

protected:
    void showEvent(QShowEvent* event) override;
};

// Opens the editor on the engine's active theme, or brings the open one forward (window
// name "theme").
QWidget* openThemeEditor(KelvaneEngine* engine, QWidget* parent);

} // namespace ryx
