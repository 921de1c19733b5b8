/*
 * Assembles the Preferences window and provides the small widget factories its pages share. The
 * constructor builds the pages one after another, and each page's position in the stack doubles as
 * the id of its sidebar button, so choosing a button only switches the stack to that index.
 * Controls made by the factories are tied straight to QSettings: they load their value first,
 * connect afterwards and store on every change. The advanced buttons sit in a block of their own,
 * which the switch at the foot of the sidebar shows or hides as one.
 */
#include "dialogs/PreferencesDialog.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/RyxSwitch.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

inline constexpr QColor kSidebarColor{20, 20, 20};

// Reading and writing both go through this prefix, so the name "ccli" is stored as "prefs/ccli".
// Changing the prefix or a name leaves values already saved under the old key unread.
QString prefsKey(const QString& name)
{
    return u"prefs/"_s + name;
}

QFont spacedMono(int pixelSize)
{
    return monoFontSpaced(pixelSize, 2);
}

QLabel* sidebarCaption(const QString& text, int pixelSize, const QString& styleSheet)
{
    auto* caption = new QLabel(text);
    caption->setFont(spacedMono(pixelSize));
    caption->setStyleSheet(styleSheet);
    return caption;
}

} // namespace

QLabel* prefsSectionHeading(const QString& text)
{
    return sidebarCaption(text.toUpper(), 11, u"color:%1;"_s.arg(defaultAccentColor().name(QColor::HexRgb)));
}

QLabel* prefsFieldLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(uiFont(11));
    label->setStyleSheet(u"color:rgba(255,255,255,0.7);"_s);
    return label;
}

QLabel* prefsNoteLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(uiFont(11));
    label->setWordWrap(true);
    label->setStyleSheet(u"color:rgba(255,255,255,0.55);"_s);
    return label;
}

QFrame* prefsDivider()
{
    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(u"background:%1;"_s.arg(kDialogOutlineColor.name(QColor::HexRgb)));
    return divider;
}

// The builder runs before this returns, so it may use what is alive only during the call.
QScrollArea* prefsScrollPage(const std::function<void(QVBoxLayout*)>& builder)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    // Calling an empty std::function throws, so a missing builder gives a blank page instead.
    if (builder)
        builder(layout);
    // Added after the builder's widgets, so a short page stays at the top instead of spreading
    // over the full height.
    layout->addStretch(1);
    // The content needs its layout before this call for the scroll area to size it properly; from
    // here the scroll area owns it.
    scroll->setWidget(content);
    return scroll;
}

// The slot keeps its own copy of the key, because the name reference may be gone by the time the
// user types. With the edit as context object, the connection ends when the edit is destroyed.
QLineEdit* prefsLineEdit(const QString& placeholder, const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(placeholder);
    // An absent key reads as empty text, which lets the placeholder show.
    edit->setText(QSettings().value(prefsKey(name)).toString());
    // textEdited, not textChanged: only the user's typing is written.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [key = prefsKey(name)](const QString& text) { QSettings().setValue(key, text); });
    return edit;
}

RyxSwitch* prefsCheckBox(const QString& text, const QString& name, bool defaultOn)
{
    auto* toggle = new RyxSwitch(text);
    toggle->setFont(uiFont(12));
    // The default counts only while the key is absent: with defaultOn true and false stored, the
    // switch shows off.
    toggle->setChecked(QSettings().value(prefsKey(name), defaultOn).toBool());
    // Connected after the initial state, so building the page writes nothing.
    QObject::connect(toggle, &QCheckBox::toggled, toggle,
                     [key = prefsKey(name)](bool on) { QSettings().setValue(key, on); });
    return toggle;
}

// The order matters: pages and buttons first, then the saved advanced state, then the connections,
// and last the initial selection, which needs button 0 to exist.
PreferencesDialog::PreferencesDialog(QWidget* parent, DetectionController* detection)
    : QDialog(parent), detection_(detection)
{
    setWindowTitle(tr("Preferences"));
    setFixedSize(760, 540);
    setStyleSheet(dialogStyleSheet(kDialogBackground));

    auto* mainLayout = new QHBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    auto* sidebar = new QWidget;
    sidebar->setFixedWidth(200);
    sidebar->setStyleSheet(u"background:%1;"_s.arg(kSidebarColor.name(QColor::HexRgb)));
    auto* sidebarLayout = new QVBoxLayout(sidebar);
    sidebarLayout->setContentsMargins(12, 12, 12, 12);
    sidebarLayout->setSpacing(2);
    sidebarLayout->addWidget(sidebarCaption(
        tr("PREFERENCES"), 10, u"color:%1;"_s.arg(defaultAccentColor().name(QColor::HexRgb))));
    sidebarLayout->addSpacing(8);

    pages_ = new QStackedWidget;
    pageButtons_ = new QButtonGroup(this);
    pageButtons_->setExclusive(true);

    // The lambda below captures this pointer by reference, so reassigning it later sends the
    // following buttons into another layout.
    QVBoxLayout* currentLayout = sidebarLayout;
    auto addPage = [&](const QString& text, const QString& icon, QWidget* page) {
        auto* button = new QToolButton;
        // The selectors in the button's style sheet match on this object name.
        button->setObjectName(u"PrefNav"_s);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIcon(tintedSvgIcon(icon, QColor(255, 255, 255, 140), 15));
        button->setText(text);
        button->setFont(uiFont(12));
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setStyleSheet(
            u"QToolButton#PrefNav{background:transparent;color:rgba(255,255,255,0.75);border:none;"
            "border-radius:4px;padding:6px 8px;text-align:left;}"
            "QToolButton#PrefNav:checked{background:rgba(200,16,46,0.18);color:white;}"_s);
        // The count is read before the page is added, so the id equals the index the page is about
        // to get: Account 0, General 1, up to Updates 9.
        pageButtons_->addButton(button, pages_->count());
        pages_->addWidget(page);
        currentLayout->addWidget(button);
    };

    // The call order fixes the ids. The build methods run as arguments here, so all the pages
    // exist once the dialog is constructed, not when they are first chosen.
    addPage(tr("Account"), u"person.crop.circle"_s, buildAccount());
    sidebarLayout->addWidget(prefsDivider());
    addPage(tr("General"), u"gearshape"_s, buildGeneral());
    addPage(tr("Audio"), u"speaker.wave.2"_s, buildAudio());
    addPage(tr("Bible"), u"book.closed"_s, buildBible());
    addPage(tr("ATEM"), u"tv"_s, buildAtem());
    addPage(tr("Hotkeys"), u"keyboard"_s, buildHotkeys());

    // Holds the divider, the caption and the four advanced buttons, so one setVisible call covers
    // them all. Their pages stay in the stack even while the block is hidden.
    advancedBlock_ = new QWidget;
    auto* advancedLayout = new QVBoxLayout(advancedBlock_);
    advancedLayout->setContentsMargins(0, 0, 0, 0);
    advancedLayout->setSpacing(2);
    advancedLayout->addWidget(prefsDivider());
    advancedLayout->addWidget(sidebarCaption(tr("ADVANCED"), 8, u"color:rgba(255,255,255,0.4);"_s));
    sidebarLayout->addWidget(advancedBlock_);
    currentLayout = advancedLayout;
    // Six pages come before this one, so it gets id 6, which must equal kFirstAdvancedId. A page
    // inserted above shifts the ids, and the constant has to move with them.
    addPage(tr("Detection"), u"waveform"_s, buildDetection());
    addPage(tr("Network"), u"network"_s, buildNetwork());
    addPage(tr("NDI"), u"antenna.radiowaves.left.and.right"_s, buildNdi());
    addPage(tr("Updates"), u"arrow.down.circle"_s, buildUpdates());

    sidebarLayout->addStretch();
    sidebarLayout->addWidget(prefsDivider());
    showAdvanced_ = new RyxSwitch(tr("Show advanced"));
    showAdvanced_->setFont(monoFont(10));
    showAdvanced_->setStyleSheet(u"color:rgba(255,255,255,0.7);"_s);
    sidebarLayout->addWidget(showAdvanced_);
    sidebarLayout->addWidget(prefsDivider());
    auto* closeButton = new QPushButton(tr("Close"));
    closeButton->setCursor(Qt::PointingHandCursor);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    sidebarLayout->addWidget(closeButton);

    mainLayout->addWidget(sidebar);
    auto* rule = new QFrame;
    rule->setFixedWidth(1);
    rule->setStyleSheet(u"background:%1;"_s.arg(kDialogOutlineColor.name(QColor::HexRgb)));
    mainLayout->addWidget(rule);
    mainLayout->addWidget(pages_, 1);

    // Restored before the toggled signal is connected, so opening the window does not write the
    // value back. The block's visibility is therefore set by hand here.
    const bool advanced = QSettings().value(u"prefs/showAdvanced"_s, false).toBool();
    showAdvanced_->setChecked(advanced);
    advancedBlock_->setVisible(advanced);
    connect(showAdvanced_, &QCheckBox::toggled, this, &PreferencesDialog::onShowAdvancedToggled);

    // A change of page emits this twice, once for the button released and once for the one
    // checked; only the latter carries the page to show.
    connect(pageButtons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            pages_->setCurrentIndex(id);
    });
    pageButtons_->button(0)->setChecked(true);
}

PreferencesDialog::~PreferencesDialog() = default;

// Turning the switch off while an advanced page is open would leave a page showing without a
// visible button. On Network (7 >= 6) it therefore checks General, id 1, and the idToggled handler
// changes the page; on Bible (3) the page stays as it is.
void PreferencesDialog::onShowAdvancedToggled(bool on)
{
    QSettings().setValue(u"prefs/showAdvanced"_s, on);
    advancedBlock_->setVisible(on);
    if (!on && pageButtons_->checkedId() >= kFirstAdvancedId)
        pageButtons_->button(1)->setChecked(true);
}

QWidget* PreferencesDialog::buildAtem()
{
    return prefsScrollPage([](QVBoxLayout* layout) { layout->addWidget(prefsSectionHeading(tr("ATEM"))); });
}

QWidget* PreferencesDialog::buildHotkeys()
{
    return prefsScrollPage([](QVBoxLayout* layout) { layout->addWidget(prefsSectionHeading(tr("Hotkeys"))); });
}

QWidget* PreferencesDialog::buildNetwork()
{
    return prefsScrollPage([](QVBoxLayout* layout) { layout->addWidget(prefsSectionHeading(tr("Network"))); });
}

QWidget* PreferencesDialog::buildNdi()
{
    return prefsScrollPage([](QVBoxLayout* layout) { layout->addWidget(prefsSectionHeading(tr("NDI"))); });
}

} // namespace ryx
