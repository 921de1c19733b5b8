#include "dialogs/OpenSourceLicensesDialog.h"

#include "resources/Resources.h"

#include <QFile>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kNoticesPath = u":/licenses/OpenSourceLicenses.txt"_s;
// The accent is the render library's; this library sits beside it, so it is spelled here.
const QString kAccent = u"#c8102e"_s;

QFont geist(int pixelSize, const QString& family = u"Geist"_s, QFont::StyleHint hint = QFont::SansSerif)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleHint(hint);
    return font;
}

} // namespace

OpenSourceLicensesDialog::OpenSourceLicensesDialog(QWidget* parent)
    : QDialog(parent)
{
    linkBundledResources();
    setWindowTitle(tr("Open Source Licenses"));
    setMinimumSize(640, 540);
    resize(720, 620);
    setStyleSheet(u"QDialog{background:%1;}"_s.arg(u"#0f0f0f"_s));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* heading = new QWidget(this);
    auto* headingLayout = new QVBoxLayout(heading);
    headingLayout->setContentsMargins(24, 16, 24, 12);
    headingLayout->setSpacing(4);
    auto* title = new QLabel(tr("Open Source Licenses"), heading);
    QFont titleFont = geist(22);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setStyleSheet(u"color:white;background:transparent;"_s);
    auto* subtitle = new QLabel(tr("Kelvane includes the following third-party software."), heading);
    subtitle->setFont(geist(12));
    subtitle->setWordWrap(true);
    subtitle->setStyleSheet(u"color:rgba(255,255,255,140);background:transparent;"_s);
    headingLayout->addWidget(title);
    headingLayout->addWidget(subtitle);
    root->addWidget(heading);

    auto* rule = new QFrame(this);
    rule->setFixedHeight(1);
    rule->setStyleSheet(u"background:#2a2a2a;border:none;"_s);
    root->addWidget(rule);

    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 24, 24, 24);
    auto* panel = new QFrame(body);
    panel->setObjectName(u"licensesPanel"_s);
    panel->setStyleSheet(u"QFrame#licensesPanel{background:%1;border-radius:%2px;}"_s.arg(u"#1a1a1a"_s).arg(8));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(12, 12, 12, 12);
    panelLayout->setSpacing(8);
    text_ = new QPlainTextEdit(panel);
    text_->setObjectName(u"licensesText"_s);
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setFont(geist(11, u"Geist Mono"_s, QFont::Monospace));
    text_->setCursorWidth(0);
    text_->setStyleSheet(u"QPlainTextEdit{background:transparent;color:rgba(255,255,255,204);border:none;}"_s);
    text_->document()->setDocumentMargin(4);
    text_->setPlainText(noticesText(kNoticesPath));
    panelLayout->addWidget(text_, 1);
    bodyLayout->addWidget(panel, 1);
    root->addWidget(body, 1);

    auto* footer = new QWidget(this);
    footer->setStyleSheet(u"background:%1;"_s.arg(u"#080808"_s));
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->addStretch();
    done_ = new QPushButton(tr("Done"), footer);
    done_->setObjectName(u"licensesDone"_s);
    done_->setCursor(Qt::PointingHandCursor);
    done_->setFont(geist(13));
    done_->setStyleSheet(
        u"QPushButton{background:%1;color:white;border:none;border-radius:6px;padding:6px 16px;}"_s.arg(kAccent));
    done_->setDefault(true);
    done_->setAutoDefault(true);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
    footerLayout->addWidget(done_);
    root->addWidget(footer);

    text_->setFocus();
}

OpenSourceLicensesDialog::~OpenSourceLicensesDialog() = default;

QString OpenSourceLicensesDialog::noticesText(const QString& resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return u"The licence notices are missing from this copy of Kelvane — reinstall it to restore them."_s;
    return QString::fromUtf8(file.readAll());
}

} // namespace ryx
