// Feeds arbitrary JSON to the theme reader and opens the theme in the theme editor: every
// template is shown and every object selected, which builds its whole inspector panel;
// then Front, Back, undo and Save. The panels write nothing while they are built, Front
// and Back saturate instead of wrapping, and the saved theme reads back to the same bytes.
#include "editors/theme/ThemeEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "model/theme/Theme.h"
#include "render/canvas/ObjectCanvasWidget.h"

#include "common/FuzzCheck.h"
#include "common/FuzzJson.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <climits>

using namespace Qt::StringLiterals;
using ryx::fuzz::check;

namespace {

// Enough to reach the reader's odd cases: a panel is some hundred widgets, which under the
// sanitizers take a tenth of a second or more to build.
constexpr qsizetype kMaxThemes = 1;
constexpr qsizetype kMaxTemplates = 4;
constexpr qsizetype kMaxObjects = 4;

QTemporaryDir* home = nullptr;
ryx::KelvaneEngine* engine = nullptr;
ryx::ThemeEditorDialog* dialog = nullptr;

QAbstractButton* panelButton(const QString& text)
{
    for (QAbstractButton* button : dialog->inspectorContent->findChildren<QAbstractButton*>()) {
        if (!button->isHidden() && button->text() == text)
            return button;
    }
    return nullptr;
}

// Selects the object (-1 for none), which rebuilds the inspector, and deletes the rows the
// rebuild let go, as the event loop would.
void select(ryx::ObjectCanvasWidget* canvas, int index)
{
    canvas->setSelection(index);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray objectsJson(const QList<ryx::CanvasObject>& objects)
{
    QJsonArray array;
    for (const ryx::ThemeObject& object : ryx::toThemeObjects(objects))
        array.append(ryx::themeObjectToJson(object));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

void editTheme(ryx::Theme theme)
{
    if (theme.slides.size() > kMaxTemplates)
        theme.slides.resize(kMaxTemplates);
    for (ryx::ContentTemplate& slide : theme.slides) {
        if (slide.objects.size() > kMaxObjects)
            slide.objects.resize(kMaxObjects);
    }
    dialog->loadTheme(theme);
    ryx::ObjectCanvasWidget* canvas = dialog->canvas;
    const int templates = int(dialog->editedTheme.slides.size());
    for (int shown = 0; shown < std::min<int>(templates, kMaxTemplates); ++shown) {
        dialog->showTemplate(shown);
        const QByteArray before = objectsJson(canvas->objects());
        const int count = int(std::min<qsizetype>(canvas->objects().size(), kMaxObjects));
        for (int index = 0; index < count; ++index)
            select(canvas, index);
        select(canvas, -1);
        // Building every panel wrote nothing.
        check(objectsJson(canvas->objects()) == before);
        if (count == 0)
            continue;

        select(canvas, 0);
        const int highest = canvas->maxZIndex();
        if (QAbstractButton* front = panelButton(u"Front"_s)) {
            front->click();
            const int z = canvas->objects().at(0).zIndex;
            check(z == (highest == INT_MAX ? INT_MAX : highest + 1));
        }
        const int lowest = canvas->minZIndex();
        if (QAbstractButton* back = panelButton(u"Back"_s)) {
            back->click();
            const int z = canvas->objects().at(0).zIndex;
            check(z == (lowest == INT_MIN ? INT_MIN : lowest - 1));
        }
        dialog->undo();
        dialog->undo();
        check(objectsJson(canvas->objects()) == before);
    }

    dialog->saveTheme();
    const ryx::Theme saved = dialog->buildThemeFromEditor();
    ryx::fuzz::stableRoundTrip(ryx::themeToJson(saved), ryx::themeFromJson, ryx::themeToJson);
    // The library keeps no fuzzed themes between runs.
    engine->removeTheme(saved.id);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    home = new QTemporaryDir;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home->path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end: torn down at exit, its font caches would read as leaks.
    static QApplication* app = new QApplication(*argc, *argv);
    QApplication::setOrganizationName(u"Morvath"_s);
    QApplication::setApplicationName(u"KelvaneFuzz"_s);
    Q_UNUSED(app);
    engine = new ryx::KelvaneEngine;
    // Never shown: the panels are built and their controls work as on screen, but no row is
    // polished by the style sheet, which under the sanitizers would cost a second a panel.
    dialog = new ryx::ThemeEditorDialog(engine);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    QList<QJsonObject> objects;
    if (document.isObject()) {
        objects.append(document.object());
    } else if (document.isArray()) {
        const QJsonArray array = document.array();
        for (qsizetype i = 0; i < array.size() && objects.size() < kMaxThemes; ++i)
            objects.append(array.at(i).toObject());
    }
    for (const QJsonObject& object : objects)
        editTheme(ryx::themeFromJson(object));
    // The rebuilt panels' old rows go now, not at exit.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
