#include "i18n/translations.h"

#include "services/settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <map>
#include <memory>

namespace {

const QString kFallback = QStringLiteral("en");

struct State {
    // Applies until setLanguage is first called with a supported code.
    QString current = QStringLiteral("pt");
    std::map<QString, std::unique_ptr<QTranslator>> catalogues;
    std::unique_ptr<QTranslator> stockTexts;
    QString systemLocaleOverride;
};

State& state()
{
    static State s;
    return s;
}

QTranslator* catalogue(const QString& code)
{
    auto& catalogues = state().catalogues;
    auto it = catalogues.find(code);
    if (it == catalogues.end()) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/quintara_%1.qm").arg(code))) {
            translator.reset();
        }
        // A catalogue that fails to load is kept as a null entry, so later lookups skip it without
        // trying again.
        it = catalogues.emplace(code, std::move(translator)).first;
    }
    return it->second.get();
}

QString lookUp(const QString& code, const QString& key)
{
    const QTranslator* translator = catalogue(code);
    if (!translator) {
        return {};
    }
    // The bytes need a named variable, because constData() points into them during the call. The
    // null context fits catalogues keyed by id alone.
    const QByteArray id = key.toUtf8();
    return translator->translate(nullptr, id.constData());
}

// Qt's own stock texts (dialog buttons and the like) follow the interface language.
void applyStockTexts(const QString& code)
{
    // Translators can only be installed on an existing application object. Before that the
    // language still changes, but the stock texts wait for the next setLanguage.
    if (!QCoreApplication::instance()) {
        return;
    }
    auto& stock = state().stockTexts;
    if (stock) {
        // The old translator is removed before it is deleted and before the new one loads. If no
        // file is found for the new language, Qt shows its built-in English texts instead of those
        // of the previous language.
        QCoreApplication::removeTranslator(stock.get());
        stock.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString name = code == u"pt" ? QStringLiteral("qtbase_pt_PT") : QStringLiteral("qtbase_") + code;
    // Portuguese prefers the European texts and accepts the Brazilian ones when those are absent.
    if (translator->load(name, folder) || (code == u"pt" && translator->load(QStringLiteral("qtbase_pt_BR"), folder))) {
        QCoreApplication::installTranslator(translator.get());
        stock = std::move(translator);
    }
}

} // namespace

const QStringList& AppTranslations::supportedCodes()
{
    static const QStringList codes{QStringLiteral("pt"), QStringLiteral("en"), QStringLiteral("fr"),
                                   QStringLiteral("de"), QStringLiteral("it"), QStringLiteral("es")};
    return codes;
}

bool AppTranslations::isSupported(const QString& code)
{
    return supportedCodes().contains(code);
}

QString AppTranslations::get(const QString& key)
{
    QString text = lookUp(state().current, key);
    if (text.isEmpty() && state().current != kFallback) {
        text = lookUp(kFallback, key);
    }
    return text.isEmpty() ? key : text;
}

QString AppTranslations::currentLanguage()
{
    return state().current;
}

void AppTranslations::setLanguage(const QString& code)
{
    // An unsupported code leaves the current language and the stock texts as they were.
    if (!isSupported(code)) {
        return;
    }
    state().current = code;
    applyStockTexts(code);
}

bool AppTranslations::setAndSaveLanguage(const QString& code)
{
    setLanguage(code);
    return _saveLanguage(code);
}

bool AppTranslations::_saveLanguage(const QString& code)
{
    return Settings::write(Settings::kPreferredLanguage, code);
}

std::optional<QString> AppTranslations::_loadSavedLanguage()
{
    return Settings::find(Settings::kPreferredLanguage);
}

void AppTranslations::initializeLanguage()
{
    const auto saved = _loadSavedLanguage();
    // The saved code is checked again because it may not be one of the supported ones. A language
    // taken from the system is not saved, so it is determined anew at the next start.
    if (saved && isSupported(*saved)) {
        setLanguage(*saved);
        return;
    }
    initializeFromSystem();
}

QString AppTranslations::languageCodeOf(const QString& localeName)
{
    // QLocale maps deprecated codes to their successors ("iw" → "he", "in" → "id").
    const QLocale locale(localeName);
    // QLocale turns a name it does not know into the C locale, so the code is then cut from the
    // name itself: "Xx-YY" gives "xx". A known name such as "pt_BR" takes the last line and gives
    // "pt".
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) {
        return localeName.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    }
    return QLocale::languageToCode(locale.language()).toLower();
}

void AppTranslations::initializeFromSystem()
{
    const QString code = languageCodeOf(systemLocaleName());
    // "fr_CA" selects French, while "ja_JP" gives "ja", which is not supported, and so selects
    // English.
    setLanguage(isSupported(code) ? code : kFallback);
}

QList<AppTranslations::Language> AppTranslations::availableLanguages()
{
    // Each name is written in its own language. The codes repeat those of supportedCodes in the
    // same order, so a new language has to be added to both lists.
    return {{QStringLiteral("pt"), QStringLiteral("Português")}, {QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("fr"), QStringLiteral("Français")},  {QStringLiteral("de"), QStringLiteral("Deutsch")},
            {QStringLiteral("it"), QStringLiteral("Italiano")},  {QStringLiteral("es"), QStringLiteral("Español")}};
}

QString AppTranslations::systemLocaleName()
{
    return state().systemLocaleOverride.isEmpty() ? QLocale::system().name() : state().systemLocaleOverride;
}

void AppTranslations::setSystemLocaleNameForTests(const QString& name)
{
    // An empty name removes the override and brings back the real system locale.
    state().systemLocaleOverride = name;
}
