/*
 * Lays out a fixed-size form, from top to bottom a header, a brief field, two actions and a
 * suggestions section. The constructor does all the work, and both actions pass through
 * dimUnavailable with the same explanatory text. No signal is connected here and no widget is kept
 * in a member, so the parts are reached only through the Qt object tree.
 */
#include "dialogs/SetlistSuggesterDialog.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/WidgetFactories.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

SetlistSuggesterDialog::SetlistSuggesterDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Suggest Setlist"));
    setFixedSize(640, 540);
    setStyleSheet(dialogStyleSheet(kDialogBackground));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(makeDialogHeader(u"sparkles"_s, u"SUGGEST SETLIST"_s, this, u"0 suggestions"_s));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 0, 12, 12);
    body->setSpacing(8);
    body->addWidget(makeMonoLabel(tr("BRIEF"), 11, 2, defaultAccentColor()));
    // Held by the layout alone: the text typed here lives and dies with the widget.
    auto* brief = new QPlainTextEdit;
    brief->setMinimumHeight(80);
    brief->setStyleSheet(dialogFieldStyleSheet());
    body->addWidget(brief);

    auto* actions = new QHBoxLayout;
    auto* fromTranscript = new QPushButton(tr("From recent transcript"));
    fromTranscript->setCursor(Qt::PointingHandCursor);
    // The layout receives what dimUnavailable returns, so that call has to wrap the button before
    // it is added.
    actions->addWidget(dimUnavailable(fromTranscript, notImplementedText()));
    actions->addStretch();
    actions->addWidget(dimUnavailable(makePrimaryButton(u"Suggest"_s), notImplementedText()));
    body->addLayout(actions);

    body->addWidget(makeCaptionLabel(tr("Sermon scripture, theme or keywords. Kelvane compares them with the tags, "
                                        "titles and lyrics in your library."),
                                     11, QColor(255, 255, 255, 120), true));
    body->addWidget(makeDivider(true));
    body->addWidget(makeMonoLabel(tr("SUGGESTIONS"), 11, 2, defaultAccentColor()));
    body->addWidget(makeCaptionLabel(tr("No suggestions yet — type a brief and tap Suggest."), 11,
                                     QColor(255, 255, 255, 110), false));
    // Takes up the height left over in the fixed-size window, so the sections stay together at the
    // top.
    body->addStretch();
    root->addLayout(body, 1);
}

} // namespace ryx
