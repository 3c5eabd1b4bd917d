#include "screens/snapshot.h"

#include "i18n/translations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>

namespace {

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The window with any dialogs it opened drawn over it, as the user sees them.
QImage compose(QWidget* window)
{
    QImage image = window->grab().toImage();
    QPainter painter(&image);
    for (QDialog* dialog : window->findChildren<QDialog*>()) {
        if (!dialog->isVisible()) {
            continue;
        }
        painter.fillRect(image.rect(), QColor(0, 0, 0, 120));
        const QPixmap shot = dialog->grab();
        const QPoint at((image.width() - shot.width()) / 2, (image.height() - shot.height()) / 2);
        painter.drawPixmap(at, shot);
    }
    return image;
}

} // namespace

int Snapshot::run(const QString& folder, const QList<Entry>& entries)
{
    QDir().mkpath(folder);
    int failures = 0;
    for (const QString& language : {QStringLiteral("pt"), QStringLiteral("en")}) {
        for (const QSize size : {QSize(1280, 800), QSize(480, 800)}) {
            for (const Entry& entry : entries) {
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
                if (!compose(window).save(file)) {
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
