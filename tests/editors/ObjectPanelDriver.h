#pragma once

// The theme editor window on a real engine, shown and driven like a person would: the
// shown template and selection, the object panel's rows found by their captions, combo
// boxes chosen in their popup, numbers typed into boxes and sliders dragged by the handle.
// The same moves also come as free functions for controls a test found by other means.
#include "editors/theme/SlideTemplateRules.h"
#include "editors/theme/ThemeEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "render/canvas/ObjectCanvasWidget.h"

#include "common/SliderHandle.h"
#include "engine/EngineTestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace ryx::test {

inline ThemeObject panelObject(const QString& id, int kind, int z = 0, const QString& label = {})
{
    ThemeObject object;
    object.id = id;
    object.kind = static_cast<ThemeObjectKind>(kind);
    object.label = label;
    object.text = QStringLiteral("{{lyrics}}");
    object.zIndex = z;
    object.rect = QRectF(0.1 + 0.25 * kind, 0.1, 0.2, 0.2);
    return object;
}

inline ContentTemplate panelTemplate(const QString& name, const QList<ThemeObject>& objects, const QString& role = {},
                                     const QString& content = {})
{
    ContentTemplate result;
    result.id = newUuidText();
    result.name = name;
    result.objects = objects;
    result.role = role;
    result.lowerThirdContent = content;
    return result;
}

// The open popup walked with the keys from its current entry to `row`, taken with Return.
inline void takeFromPopup(QComboBox* combo, int row)
{
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const int from = view->currentIndex().row();
    for (int i = from; i < row; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    for (int i = from; i > row; --i)
        QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
}

// Opens the popup from the keyboard, walks to the entry and takes it with Return, so only
// the entry chosen reaches the combo box.
inline void chooseByKeys(QComboBox* combo, const QString& entry)
{
    QVERIFY(combo);
    const int row = combo->findText(entry);
    QVERIFY2(row >= 0, qPrintable(entry));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    takeFromPopup(combo, row);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentIndex(), row);
}

// Types the text into a number box or a line edit over what it holds and presses Return.
template <class Box>
void typeInto(Box* box, const QString& text)
{
    QVERIFY(box);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// A real drag of the slider's handle by `by` pixels, in two moves.
inline void dragHandle(QSlider* slider, int by)
{
    QVERIFY(slider);
    const QPoint handle = sliderHandleRect(slider).center();
    QTest::mousePress(slider, Qt::LeftButton, {}, handle);
    QTest::mouseMove(slider, handle + QPoint(by / 2, 0));
    QTest::mouseMove(slider, handle + QPoint(by, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, handle + QPoint(by, 0));
}

struct ObjectPanelDriver {
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<ThemeEditorDialog> dialog;

    explicit ObjectPanelDriver(const Theme& theme) : ObjectPanelDriver(QList<Theme>{theme}) {}
    // The engine holds these themes alone; the first is the one edited.
    explicit ObjectPanelDriver(const QList<Theme>& themes)
    {
        enginetest::resetLibrary();
        engine = std::make_unique<KelvaneEngine>();
        QStringList keep;
        for (const Theme& theme : themes) {
            engine->upsertTheme(theme);
            keep.append(theme.id);
        }
        const QList<Theme> before = engine->themes;
        for (const Theme& other : before) {
            if (!keep.contains(other.id))
                engine->removeTheme(other.id);
        }
        engine->setActiveTheme(themes.first().id);
        dialog = std::make_unique<ThemeEditorDialog>(engine.get());
        dialog->resize(1400, 1000);
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    ~ObjectPanelDriver() { dialog.reset(); }

    ObjectCanvasWidget* canvas() const { return dialog->canvas; }
    const CanvasObject& object(int index = 0) const { return canvas()->objects().at(index); }
    int templateIndex(const QString& name) const
    {
        for (int i = 0; i < dialog->editedTheme.slides.size(); ++i) {
            if (dialog->editedTheme.slides.at(i).name == name)
                return i;
        }
        return -1;
    }
    void show(const QString& name, int selection)
    {
        dialog->showTemplate(templateIndex(name));
        canvas()->setSelection(selection);
        settle();
    }
    // Lets the layouts place the rebuilt rows (the old ones are deleted then).
    void settle() { QTest::qWait(20); }
    qsizetype undoSteps() const { return dialog->undoHistory.size(); }

    QWidget* panel() const { return dialog->inspectorLayout->parentWidget(); }
    template <class W>
    QList<W*> shown() const
    {
        QList<W*> result;
        for (W* widget : panel()->findChildren<W*>()) {
            if (!widget->isHidden())
                result.append(widget);
        }
        return result;
    }
    // Labels and button texts the panel shows.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (QWidget* widget : shown<QWidget>()) {
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts.append(label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty())
                texts.append(button->text());
        }
        return texts;
    }
    template <class W = QAbstractButton>
    W* button(const QString& text) const
    {
        for (W* b : shown<W>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }
    template <class W>
    W* withTip(const QString& tooltip) const
    {
        for (W* w : shown<W>()) {
            if (w->toolTip() == tooltip)
                return w;
        }
        return nullptr;
    }
    QToolButton* toolButton(const QString& tooltip) const { return withTip<QToolButton>(tooltip); }
    // The first shown combo box holding an entry with this text.
    QComboBox* comboWith(const QString& entry) const
    {
        for (QComboBox* combo : shown<QComboBox>()) {
            if (combo->findText(entry) >= 0)
                return combo;
        }
        return nullptr;
    }
    // The spin box of the spin field with this caption below it.
    QSpinBox* spin(const QString& caption) const
    {
        for (QLabel* label : shown<QLabel>()) {
            if (label->text() == caption && label->parentWidget() != panel()) {
                if (auto* box = label->parentWidget()->findChild<QSpinBox*>())
                    return box;
            }
        }
        return nullptr;
    }
    // The widgets of the row (searched through nested layouts) whose first widget is the
    // caption.
    QList<QWidget*> row(const QString& caption) const
    {
        const std::function<QList<QWidget*>(QLayout*)> search = [&](QLayout* layout) -> QList<QWidget*> {
            QList<QWidget*> widgets;
            for (int i = 0; i < layout->count(); ++i) {
                if (QWidget* w = layout->itemAt(i)->widget())
                    widgets.append(w);
            }
            if (!widgets.isEmpty()) {
                if (auto* label = qobject_cast<QLabel*>(widgets.first()); label && label->text() == caption)
                    return widgets;
            }
            for (int i = 0; i < layout->count(); ++i) {
                if (QLayout* nested = layout->itemAt(i)->layout()) {
                    const QList<QWidget*> found = search(nested);
                    if (!found.isEmpty())
                        return found;
                }
            }
            return {};
        };
        return search(dialog->inspectorLayout);
    }
    bool hasRow(const QString& caption) const { return !row(caption).isEmpty(); }
    template <class W>
    W* inRow(const QString& caption) const
    {
        for (QWidget* w : row(caption)) {
            if (auto* found = qobject_cast<W*>(w))
                return found;
        }
        return nullptr;
    }
    // The checked option of a choice row, "" when none is.
    QString checkedIn(const QString& caption) const
    {
        for (QWidget* w : row(caption)) {
            if (auto* b = qobject_cast<QToolButton*>(w); b && b->isChecked())
                return b->text();
        }
        return {};
    }
    void clickIn(const QString& caption, const QString& option)
    {
        for (QWidget* w : row(caption)) {
            if (auto* b = qobject_cast<QToolButton*>(w); b && b->text() == option) {
                QTest::mouseClick(b, Qt::LeftButton);
                settle();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no option %1 in %2").arg(option, caption)));
    }
    // Opens the combo's popup with a click and walks to the item with the keys, so one
    // choice is one change.
    void choose(const QString& caption, const QString& text)
    {
        QComboBox* combo = inRow<QComboBox>(caption);
        QVERIFY2(combo, qPrintable(caption));
        const int target = combo->findText(text);
        QVERIFY2(target >= 0, qPrintable(text));
        QTest::mouseClick(combo, Qt::LeftButton);
        takeFromPopup(combo, target);
        if (QTest::currentTestFailed())
            return;
        settle();
    }
    // Types the number into the row's number box and presses Return.
    void typeIn(const QString& caption, const QString& number)
    {
        auto* box = inRow<QAbstractSpinBox>(caption);
        QVERIFY2(box, qPrintable(caption));
        typeInto(box, number);
        settle();
    }
    // A real drag of the row's slider handle by `by` pixels, in two moves.
    void drag(const QString& caption, int by)
    {
        QSlider* slider = inRow<QSlider>(caption);
        QVERIFY2(slider, qPrintable(caption));
        dragHandle(slider, by);
        settle();
    }
};

} // namespace ryx::test
