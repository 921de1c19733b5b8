#include "app/update/WinSparkleUpdater.h"

#include "render/widgets/UiLanguage.h"
#include "app/update/UpdateFeed.h"

#include <QLoggingCategory>
#include <QUrl>

#include <string>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcUpdater, "ryx.updater")

namespace ryx {

namespace {

constexpr wchar_t kCompany[] = L"Morvath";
constexpr wchar_t kApplication[] = L"Kelvane";

// Ed25519, base64. Only this public half lives in the program; releases are signed apart.
constexpr char kEddsaPublicKey[] = "ePxPk3dSHRZm2exBNBxtwXOeD9hPLLOOY+pmvbLNres=";

UpdaterFactory& updaterFactory()
{
    static UpdaterFactory factory;
    return factory;
}

QByteArray libraryLanguage()
{
    const QString code = resolveUiLanguage(savedUiLanguage());
    return code == u"zh-Hans" ? "zh_CN"_ba : code.toLatin1();
}

} // namespace

WinSparkleUpdater::WinSparkleUpdater(const UpdateLibrary& library)
    : library_(library)
{
}

WinSparkleUpdater::~WinSparkleUpdater()
{
    if (initialised_)
        library_.cleanup();
}

const char* WinSparkleUpdater::eddsaPublicKey()
{
    return kEddsaPublicKey;
}

void WinSparkleUpdater::setFeedUrl(const QString& url)
{
    QString feed = url;
    if (!isAcceptableFeedUrl(QUrl(url, QUrl::StrictMode))) {
        feed = defaultUpdateFeedUrl();
        qCWarning(lcUpdater).noquote() << "Update feed" << url << "is not an https address; using" << feed;
    }
    library_.set_appcast_url(feed.toUtf8().constData());
}

void WinSparkleUpdater::checkForUpdates(bool withUi)
{
    if (!ensureInitialised())
        return;
    if (withUi)
        library_.check_update_with_ui();
    else
        library_.check_update_without_ui();
}

bool WinSparkleUpdater::ensureInitialised()
{
    if (initialised_)
        return true;
    const std::wstring version = QStringLiteral(KELVANE_VERSION).toStdWString();
    library_.set_app_details(kCompany, kApplication, version.c_str());
    library_.set_lang(libraryLanguage().constData());
    // Without the key the library could not tell a signed installer from any other one,
    // so it is not started at all.
    if (library_.set_eddsa_public_key(kEddsaPublicKey) != 1) {
        qCWarning(lcUpdater) << "The update library refused the signing key; updates stay off";
        return false;
    }
    library_.init();
    initialised_ = true;
    return true;
}

std::unique_ptr<Updater> makeUpdater()
{
    if (const UpdaterFactory& factory = updaterFactory())
        return factory();
    return std::make_unique<WinSparkleUpdater>();
}

void setUpdaterFactory(UpdaterFactory factory)
{
    updaterFactory() = std::move(factory);
}

} // namespace ryx
