#include "screens/snapshot.h"

#include "i18n/translations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>

namespace {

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
    int failures = 0;
    for (const QString& language : {QStringLiteral("pt"), QStringLiteral("en")}) {
        for (const QSize size : {QSize(1280, 800), QSize(480, 800)}) {
            for (const Entry& entry : entries) {
                if (!chosen(entry.name)) {
                    continue;
                }
                AppTranslations::setLanguage(language);
                QWidget* window = entry.create();
                window->setAttribute(Qt::WA_DontShowOnScreen);
                window->resize(size);
                window->show();
                if (entry.prepare) {
                    settle(100);
                    entry.prepare(window);
                }
                settle(entry.settleMs);
                const QString file =
                    QStringLiteral("%1/%2_%3_%4.png").arg(folder, entry.name, language).arg(size.width());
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
    return failures == 0 ? 0 : 1;
}
