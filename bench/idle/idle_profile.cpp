// Prepares a user profile for the idle measurement: a stored session (so that
// the program opens its shell, offline, without a sign-in) and a key on the
// generate page that is still fresh. Usage:
//   idle_profile DATA_DIR DOCUMENTS_DIR
#include "models/generated_key.h"
#include "platform/app_config.h"
#include "platform/data_protection.h"
#include "platform/preferences_store.h"
#include "services/local_database.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quintara Pro"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quintara"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: idle_profile DATA_DIR DOCUMENTS_DIR\n");
        return 2;
    }
    AppConfig config = AppConfig::instance();
    config.appDataDir = args.at(1);
    config.documentsDir = args.at(2);
    QDir().mkpath(config.appDataDir);
    QDir().mkpath(config.documentsDir);
    AppConfig::setInstance(config);

    PreferencesStore& preferences = PreferencesStore::instance();
    const QString token = DataProtection::instance().protectText(QStringLiteral("idle-measurement-session"));
    if (token.isEmpty()) {
        std::fprintf(stderr, "the session could not be protected\n");
        return 1;
    }
    preferences.setString(QStringLiteral("auth_token"), token);
    preferences.setString(QStringLiteral("auth_user"), QStringLiteral(R"({"email":"idle@example.org"})"));
    preferences.setBool(QStringLiteral("has_seen_motor_popup"), true);

    GeneratedKey::Fields f;
    f.numbers = {3, 15, 22, 41, 50};
    f.stars = {2, 9};
    f.source = QStringLiteral("cloud");
    f.date = DateTime::now().toDateString();
    f.targetDrawDate = GeneratedKey::getNextDrawDate();
    preferences.setString(QStringLiteral("generated_keys_cache"),
                          QStringLiteral("[") + QString::fromUtf8(GeneratedKey(std::move(f)).toJson().toJsonText()) +
                              QStringLiteral("]"));

    // The first-launch dialogs have been seen.
    LocalDatabase& database = LocalDatabase::instance();
    database.init();
    database.setWalkthroughSeen();
    database.setOnboardingSeen();
    return 0;
}
