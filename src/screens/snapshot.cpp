#include "screens/snapshot.h"

#include "controls/dialog_frame.h"
#include "i18n/translations.h"
#include "theme/app_theme.h"
#include "theme/tokens.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// Keeps handling events while it waits, so timers, loading and animations go on; a plain sleep
// would freeze them.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

} // namespace

int Snapshot::run(const QString& folder, const QList<Entry>& entries)
{
    QDir().mkpath(folder);
    // QUINTARA_SNAPSHOT_ONLY=word[,word...] renders only the entries whose name contains one of the words.
    const QStringList only = qEnvironmentVariable("QUINTARA_SNAPSHOT_ONLY").split(QLatin1Char(','), Qt::SkipEmptyParts);
    const auto chosen = [&only](const QString& name) {
        return only.isEmpty() ||
               std::any_of(only.begin(), only.end(), [&name](const QString& word) { return name.contains(word); });
    };
    // QUINTARA_SNAPSHOT_STEP=language shows each entry on screen in that language at
    // 1280×800, says "snapshot-ready <name> <page|dialog>" on standard output and
    // waits for a line on standard input: a checker walks the screen meanwhile.
    const QString step = qEnvironmentVariable("QUINTARA_SNAPSHOT_STEP");
    // QUINTARA_SNAPSHOT_LANGUAGES=pt,fr,de picks the languages (Portuguese and English
    // unless told), QUINTARA_SNAPSHOT_THEMES=dark,light the themes (dark unless told).
    const auto list = [](const char* name, const QString& fallback) {
        const QString value = qEnvironmentVariable(name);
        return (value.isEmpty() ? fallback : value).split(QLatin1Char(','), Qt::SkipEmptyParts);
    };
    QStringList languages = list("QUINTARA_SNAPSHOT_LANGUAGES", QStringLiteral("pt,en"));
    const QStringList themes = list("QUINTARA_SNAPSHOT_THEMES", QStringLiteral("dark"));
    QList<QSize> sizes{QSize(1280, 800), QSize(480, 800)};
    if (!step.isEmpty()) {
        languages = {step};
        sizes = {QSize(1280, 800)};
    }
    // QUINTARA_SNAPSHOT_SIZE=640x368 renders at that size only (with QT_SCALE_FACTOR=2: a
    // 1280×800 screen at 200 %, less the title bar).
    const QStringList fixedSize = qEnvironmentVariable("QUINTARA_SNAPSHOT_SIZE").split(QLatin1Char('x'));
    if (fixedSize.size() == 2 && fixedSize[0].toInt() > 0 && fixedSize[1].toInt() > 0) {
        sizes = {QSize(fixedSize[0].toInt(), fixedSize[1].toInt())};
    }
    QTextStream input(stdin);
    const bool wasLight = Theme::isLight();
    int failures = 0;
    for (const QString& theme : themes) {
        AppTheme::setLight(theme == u"light");
        const QString suffix = theme == u"light" ? QStringLiteral("_light") : QString();
        for (const QString& language : languages) {
            for (const QSize size : sizes) {
                for (const Entry& entry : entries) {
                    if (!chosen(entry.name)) {
                        continue;
                    }
                    AppTranslations::setLanguage(language);
                    QWidget* window = entry.create();
                    if (step.isEmpty()) {
                        window->setAttribute(Qt::WA_DontShowOnScreen);
                    }
                    window->resize(size);
                    window->show();
                    if (entry.prepare) {
                        settle(100);
                        entry.prepare(window);
                    }
                    settle(entry.settleMs);
                    if (!step.isEmpty()) {
                        const bool dialog = DialogFrame::current(window) != nullptr;
                        std::printf("snapshot-ready %s %s\n", qPrintable(entry.name), dialog ? "dialog" : "page");
                        std::fflush(stdout);
                        // The checker asks over the accessibility bus: keep answering while waiting.
                        QSocketNotifier notifier(0, QSocketNotifier::Read);
                        QEventLoop wait;
                        QObject::connect(&notifier, &QSocketNotifier::activated, &wait, &QEventLoop::quit);
                        wait.exec();
                        input.readLine();
                    }
                    const QString file = QStringLiteral("%1/%2_%3_%4%5.png")
                                             .arg(folder, entry.name, language)
                                             .arg(size.width())
                                             .arg(suffix);
                    // What is waiting to be laid out is laid out first: a text changed during the
                    // last events shows in its new size, as it does on screen at the next frame.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                    // Dialogs are children of the window: the grab shows them as users see them.
                    if (!window->grab().save(file)) {
                        qWarning().noquote() << "Cannot write" << file;
                        ++failures;
                    }
                    delete window;
                    settle(50);
                }
            }
        }
    }
    AppTheme::setLight(wasLight);
    return failures == 0 ? 0 : 1;
}
