#include "dialogs/VenuesDialog.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kProfilesKey = u"venues/profiles"_s;
const QString kActiveKey = u"venues/active"_s;
const QColor kVenueAccent(0xC8, 0x10, 0x2E);

QLabel* styledText(const QString& text, const QFont& font, const QString& style)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText); // venue names are typed by the operator
    label->setFont(font);
    label->setStyleSheet(style);
    return label;
}

QLabel* iconLabel(const QString& name, const QColor& color, int size)
{
    auto* label = new QLabel;
    label->setPixmap(tintedSvgPixmap(name, color, size));
    return label;
}

QPushButton* handButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    // Return in the name field creates a venue; no button may take the key after it.
    button->setAutoDefault(false);
    return button;
}

} // namespace

VenuesDialog::VenuesDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Venues"));
    setFixedSize(720, 480);
    setStyleSheet(dialogStyleSheet(kDialogBackground));

    QSettings settings;
    profiles_ = settings.value(kProfilesKey).toStringList();
    active_ = settings.value(kActiveKey).toString();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 12, 12, 12);
    headerRow->setSpacing(8);
    headerRow->addWidget(iconLabel(u"building.columns"_s, kVenueAccent, 15));
    QFont titleFont = monoFont(12);
    if (!isRightToLeftLanguage())
        titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    headerRow->addWidget(styledText(tr("VENUES"), titleFont, u"color:white;"_s));
    headerRow->addStretch();
    countLabel_ = styledText({}, monoFont(10), u"color:rgba(255,255,255,0.45);"_s);
    headerRow->addWidget(countLabel_);
    root->addWidget(header);
    root->addWidget(makeDivider(true));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);

    auto* left = new QWidget;
    left->setFixedWidth(240);
    left->setStyleSheet(u"background:#141414;"_s);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(0);
    auto* inputRow = new QWidget;
    auto* input = new QHBoxLayout(inputRow);
    input->setContentsMargins(8, 6, 8, 6);
    input->setSpacing(6);
    nameField_ = new QLineEdit;
    nameField_->setPlaceholderText(tr("New venue name…"));
    nameField_->setFont(uiFont(12));
    nameField_->setStyleSheet(
        u"background:#1a1a1a;border:1px solid #2a2a2a;border-radius:4px;color:white;padding:4px 6px;"_s);
    input->addWidget(nameField_, 1);
    auto* add = new QToolButton;
    add->setCursor(Qt::PointingHandCursor);
    add->setStyleSheet(u"border:none;background:transparent;"_s);
    add->setIcon(tintedSvgIcon(u"plus.circle.fill"_s, kVenueAccent, 16));
    add->setToolTip(tr("Create venue from current screen + output config"));
    input->addWidget(add);
    leftColumn->addWidget(inputRow);
    leftColumn->addWidget(makeDivider(true));
    list_ = new QListWidget;
    list_->setFrameShape(QFrame::NoFrame);
    list_->setStyleSheet(u"background:transparent;"_s);
    leftColumn->addWidget(list_, 1);
    body->addWidget(left);
    body->addWidget(makeDivider(false));

    pages_ = new QStackedWidget;
    auto* pick = new QWidget;
    auto* pickColumn = new QVBoxLayout(pick);
    pickColumn->setContentsMargins(24, 24, 24, 24);
    pickColumn->setSpacing(8);
    pickColumn->addWidget(iconLabel(u"building.columns"_s, QColor(255, 255, 255, 64), 28));
    pickColumn->addWidget(styledText(tr("Pick a venue"), semiBoldFont(18), u"color:rgba(255,255,255,0.7);"_s));
    QLabel* pickHint = styledText(
        tr("Or type a name on the left to capture the current screen + output configuration as a new venue profile."),
        uiFont(12), u"color:rgba(255,255,255,0.45);"_s);
    pickHint->setWordWrap(true);
    pickColumn->addWidget(pickHint);
    pickColumn->addStretch();
    pages_->addWidget(pick);

    auto* detail = new QWidget;
    auto* detailColumn = new QVBoxLayout(detail);
    detailColumn->setContentsMargins(16, 16, 16, 16);
    detailColumn->setSpacing(12);
    auto* titleRow = new QHBoxLayout;
    titleLabel_ = styledText({}, semiBoldFont(18), u"color:white;"_s);
    titleRow->addWidget(titleLabel_);
    titleRow->addStretch();
    QPushButton* rename = handButton(tr("Rename"));
    QPushButton* remove = handButton(tr("Delete"));
    titleRow->addWidget(rename);
    titleRow->addWidget(remove);
    detailColumn->addLayout(titleRow);
    detailColumn->addWidget(makeDivider(true));
    QPushButton* switchTo = handButton(tr("Switch to this venue"));
    switchTo->setObjectName(u"Primary"_s);
    switchTo->setStyleSheet(
        u"QPushButton#Primary{background:#C8102E;color:white;border:none;border-radius:8px;padding:7px 14px;}"_s);
    detailColumn->addWidget(switchTo, 0, Qt::AlignLeft);
    detailColumn->addStretch();
    pages_->addWidget(detail);
    body->addWidget(pages_, 1);
    root->addLayout(body, 1);

    root->addWidget(makeDivider(true));
    auto* footer = new QWidget;
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(12, 8, 12, 8);
    footerRow->addStretch();
    QPushButton* close = handButton(tr("Close"));
    footerRow->addWidget(close);
    root->addWidget(footer);

    connect(add, &QToolButton::clicked, this, [this] { createVenue(); });
    connect(nameField_, &QLineEdit::returnPressed, this, [this] { createVenue(); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { selectVenue(row); });
    connect(switchTo, &QPushButton::clicked, this, [this] { switchToVenue(); });
    connect(remove, &QPushButton::clicked, this, [this] { deleteVenue(); });
    connect(rename, &QPushButton::clicked, this, [this] { renameVenue(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    refreshList();
    selected_ = -1;
    pages_->setCurrentIndex(0);
}

VenuesDialog::~VenuesDialog() = default;

void VenuesDialog::refreshList()
{
    list_->clear();
    for (const QString& name : std::as_const(profiles_))
        list_->addItem((name == active_ ? u"● "_s : u"  "_s) + name);
    countLabel_->setText(tr("%1 profiles").arg(profiles_.size()));
    if (profiles_.isEmpty()) {
        auto* placeholder = new QListWidgetItem(tr("No venues yet.\nUse the field above to capture\nthe current setup."));
        placeholder->setForeground(QColor(255, 255, 255, 102));
        placeholder->setFlags(Qt::NoItemFlags);
        list_->addItem(placeholder);
    }
}

void VenuesDialog::saveProfiles()
{
    QSettings settings;
    settings.setValue(kProfilesKey, profiles_);
    settings.setValue(kActiveKey, active_);
}

void VenuesDialog::selectVenue(int row)
{
    if (row < 0 || row >= profiles_.size()) {
        selected_ = -1;
        pages_->setCurrentIndex(0);
        return;
    }
    selected_ = row;
    titleLabel_->setText(profiles_.at(row));
    pages_->setCurrentIndex(1);
}

void VenuesDialog::createVenue()
{
    const QString name = nameField_->text().trimmed();
    if (name.isEmpty())
        return;
    profiles_.append(name);
    nameField_->clear();
    saveProfiles();
    refreshList();
    list_->setCurrentRow(int(profiles_.size()) - 1);
}

void VenuesDialog::renameVenue()
{
    if (!hasSelection())
        return;
    const int row = selected_;
    const QString current = profiles_.at(row);
    bool ok = false;
    const QString answer =
        QInputDialog::getText(this, tr("Rename venue"), tr("Venue name"), QLineEdit::Normal, current, &ok).trimmed();
    if (!ok || answer.isEmpty() || answer == current)
        return;
    if (profiles_.contains(answer)) {
        QMessageBox box(QMessageBox::Warning, tr("Rename venue"), tr("There is already a venue called “%1”.").arg(answer),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    profiles_[row] = answer;
    if (active_ == current)
        active_ = answer;
    saveProfiles();
    refreshList();
    list_->setCurrentRow(row);
}

void VenuesDialog::switchToVenue()
{
    if (!hasSelection())
        return;
    active_ = profiles_.at(selected_);
    saveProfiles();
    refreshList();
}

void VenuesDialog::deleteVenue()
{
    if (!hasSelection())
        return;
    profiles_.removeAt(selected_);
    saveProfiles();
    refreshList();
    selected_ = -1;
    pages_->setCurrentIndex(0);
}

} // namespace ryx
