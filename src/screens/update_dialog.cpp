#include "screens/update_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UpdateDialog::UpdateDialog(const VersionInfo& info, QWidget* parent)
    : QDialog(parent)
    , _info(info)
{
    setObjectName(QStringLiteral("updateDialog"));
    setModal(true);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setMinimumWidth(360);
    setMaximumWidth(460);
    setStyleSheet(QStringLiteral("#updateDialog { background: #141E32; border-radius: 16px; }"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 22);
    column->setSpacing(14);

    auto* title = new QLabel(QStringLiteral("🔄 Atualização Obrigatória"));
    title->setStyleSheet(QStringLiteral("font-size: 19px; font-weight: 700; color: #FF9800;"));
    column->addWidget(title);

    auto* notice =
        new QLabel(QStringLiteral("ℹ️ A tua versão (%1) está desatualizada.\nPrecisas da versão %2 para continuar.")
                       .arg(info.currentVersion, info.latestVersion));
    notice->setObjectName(QStringLiteral("updateNotice"));
    notice->setWordWrap(true);
    notice->setStyleSheet(QStringLiteral("background: rgba(255,152,0,0.12); border: 1px solid rgba(255,152,0,0.4);"
                                         " border-radius: 12px; padding: 12px; color: #F0F4FF;"));
    column->addWidget(notice);

    if (!info.changelog.isEmpty()) {
        auto* heading = new QLabel(QStringLiteral("Novidades nesta versão:"));
        heading->setStyleSheet(QStringLiteral("font-weight: 700;"));
        column->addWidget(heading);
        for (const QString& line : info.changelog.mid(0, kMaxChangelogLines)) {
            auto* entry = new QLabel(QStringLiteral("<span style='color:#8B5CF6'>• </span>") + line.toHtmlEscaped());
            entry->setObjectName(QStringLiteral("changelogLine"));
            entry->setTextFormat(Qt::RichText);
            entry->setWordWrap(true);
            column->addWidget(entry);
        }
    }

    auto* download = new QPushButton(QStringLiteral("⬇️ Descarregar Atualização"));
    download->setObjectName(QStringLiteral("downloadButton"));
    download->setStyleSheet(
        QStringLiteral("QPushButton { background: #FF9800; } QPushButton:hover { background: #FFA726; }"));
    connect(download, &QPushButton::clicked, this,
            [this] { VersionService::instance().openDownloadUrl(_info.updateUrlWindows); });
    column->addWidget(download);
}

void UpdateDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void UpdateDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
