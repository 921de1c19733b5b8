/*
 * Brings a slide deck to page images in up to two stages: an office deck goes through a
 * LibreOffice child process to a PDF, and renderPdfPages turns that PDF, or one given directly,
 * into pictures. Each stage runs only if the one before it succeeded, and the first failure ends
 * the call with its message. The suffix tests share one list, and the program is searched for anew
 * on each call, so an installation made meanwhile is found.
 */
#include "import/decks/OfficeDecks.h"

#include "import/decks/PdfPages.h"
#include "import/decks/SofficeRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace ryx {

namespace {

// Entries must be lower case, since isDeckSuffix lowers its argument before it looks here.
const QStringList& deckSuffixes()
{
    static const QStringList suffixes = {
        QStringLiteral("pdf"), QStringLiteral("pptx"), QStringLiteral("ppt"), QStringLiteral("ppsx"),
        QStringLiteral("pps"), QStringLiteral("key"),  QStringLiteral("odp"), QStringLiteral("otp"),
    };
    return suffixes;
}

} // namespace

bool isDeckSuffix(const QString& suffix)
{
    return deckSuffixes().contains(suffix.toLower());
}

// Judges by the text after the last dot alone, so "talk.v2.PPTX" counts; the file need not exist.
bool isDeckFile(const QString& path)
{
    return isDeckSuffix(QFileInfo(path).suffix());
}

QString findSoffice()
{
    // A value that names no existing file is passed over without an error, and the search goes on.
    const QString chosen = qEnvironmentVariable("RYX_SOFFICE");
    if (!chosen.isEmpty() && QFileInfo::exists(chosen))
        return chosen;
    for (const QString& name : {QStringLiteral("soffice"), QStringLiteral("soffice.com"), QStringLiteral("soffice.exe")}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    for (const QString& path : {QStringLiteral("C:/Program Files/LibreOffice/program/soffice.exe"),
                               QStringLiteral("C:/Program Files (x86)/LibreOffice/program/soffice.exe")}) {
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

bool isLibreOfficeAvailable()
{
    return !findSoffice().isEmpty();
}

QStringList convertDeckToSlideImages(const QString& path, const QString& outputFolder, QString* errorText,
                                     const SofficeTimeouts& timeouts)
{
    // Every failure leaves through here, so the message and the empty list go together; a null
    // errorText is allowed.
    const auto fail = [errorText](const QString& text) {
        if (errorText)
            *errorText = text;
        return QStringList();
    };
    if (errorText)
        errorText->clear();
    const QFileInfo deck(path);
    if (!deck.exists())
        return fail(QStringLiteral("File not found: %1").arg(path));
    // Checked again after mkpath because the code below needs a folder at this path, not a file.
    if (!QDir().mkpath(outputFolder) || !QFileInfo(outputFolder).isDir())
        return fail(QStringLiteral("Could not create the output folder."));
    // A PDF needs no LibreOffice, so this comes before the search for it. Of the timeouts only
    // cancel matters on this path.
    if (deck.suffix().toLower() == QLatin1String("pdf"))
        return renderPdfPages(path, outputFolder, errorText, timeouts.cancel);

    const QString soffice = findSoffice();
    if (soffice.isEmpty())
        return fail(QStringLiteral("LibreOffice is required to import %1 files. Install it from "
                                   "https://www.libreoffice.org/download/, then re-import.")
                        .arg(deck.suffix().toUpper()));

    // Only a PDF this run writes may count.
    const QString outputPath = QFileInfo(outputFolder).absoluteFilePath();
    // Has to be the name LibreOffice gives its output: the deck's name with only the last suffix
    // replaced, so "talk.v2.pptx" becomes "talk.v2.pdf".
    const QString pdf = QDir(outputPath).filePath(deck.completeBaseName() + QStringLiteral(".pdf"));
    QFile::remove(pdf);
    // exists() follows links and is false for a dangling one, hence the extra test for a link left
    // at this name.
    if (QFileInfo::exists(pdf) || QFileInfo(pdf).isSymLink())
        return fail(QStringLiteral("LibreOffice did not produce a PDF for this deck."));

    // A profile of its own for every run (QTemporaryDir makes it owner-only), seeded so
    // that no macro of the deck runs.
    QTemporaryDir profile;
    // The profile folder lives until this function returns, so it outlasts the child process. If
    // it could not be made, the run goes ahead without the profile argument.
    QStringList arguments;
    if (profile.isValid()) {
        seedSofficeProfile(profile.path());
        arguments << QStringLiteral("-env:UserInstallation=%1")
                         .arg(QUrl::fromLocalFile(profile.path()).toString(QUrl::FullyEncoded));
    }
    // The absolute path always starts with "/", so a deck named like an option is none.
    arguments << QStringLiteral("--headless") << QStringLiteral("--convert-to") << QStringLiteral("pdf")
              << QStringLiteral("--outdir") << outputPath << deck.absoluteFilePath();

    // Blocks until the process ends, a limit passes or cancel is set.
    switch (runInOwnGroup(soffice, arguments, timeouts.startMs, timeouts.finishMs, timeouts.cancel)) {
    case SofficeOutcome::NotStarted:
        return fail(QStringLiteral("Could not launch LibreOffice."));
    case SofficeOutcome::TimedOut:
        return fail(QStringLiteral("LibreOffice timed out converting the deck."));
    case SofficeOutcome::Cancelled:
        return fail(QStringLiteral("The conversion was cancelled."));
    case SofficeOutcome::Finished:
        break;
    }
    // A finished process is not proof of a result; the file is, which is why any old one was
    // removed beforehand.
    if (!QFileInfo::exists(pdf))
        return fail(QStringLiteral("LibreOffice did not produce a PDF for this deck."));
    return renderPdfPages(pdf, outputFolder, errorText, timeouts.cancel);
}

} // namespace ryx
