#include "controls/block_window_dialog.h"

#include "i18n/translations.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* styledLabel(const QString& text, const QString& objectName, const QString& style)
{
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    label->setStyleSheet(QStringLiteral("background: transparent; ") + style);
    return label;
}

// An orange clock face.
class ClockIcon final : public QWidget {
public:
    ClockIcon() { setFixedSize(24, 24); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0xFF, 0x98, 0x00), 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawEllipse(QRectF(2.5, 2.5, 19, 19));
        painter.drawLine(QPointF(12, 12), QPointF(12, 6.5));
        painter.drawLine(QPointF(12, 12), QPointF(16, 14));
    }
};

} // namespace

BlockWindowDialog::BlockWindowDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("blockWindowDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QString title = AppTranslations::get(QStringLiteral("block_window_title"));
    setWindowTitle(title);
    setMinimumWidth(360);
    setMaximumWidth(460);
    setStyleSheet(QStringLiteral("QDialog#blockWindowDialog { background: #141E32; }"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 20);
    column->setSpacing(14);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    titleRow->addWidget(new ClockIcon);
    titleRow->addWidget(styledLabel(title, QStringLiteral("blockWindowTitle"),
                                    QStringLiteral("color: white; font-size: 18px; font-weight: 700;")),
                        1);
    column->addLayout(titleRow);

    auto* message =
        styledLabel(AppTranslations::get(QStringLiteral("block_window_msg")), QStringLiteral("blockWindowMessage"),
                    QStringLiteral("color: #F0F4FF; font-size: 14px;"));
    message->setWordWrap(true);
    column->addWidget(message);

    auto* info = new QFrame;
    info->setObjectName(QStringLiteral("blockWindowInfo"));
    info->setStyleSheet(QStringLiteral("QFrame#blockWindowInfo { background: rgba(99, 102, 241, 28); "
                                       "border: 1px solid rgba(99, 102, 241, 90); border-radius: 12px; }"));
    auto* infoRow = new QHBoxLayout(info);
    infoRow->setContentsMargins(12, 12, 12, 12);
    infoRow->setSpacing(10);
    infoRow->addWidget(
        styledLabel(QStringLiteral("💡"), QStringLiteral("blockWindowBulb"), QStringLiteral("font-size: 18px;")), 0,
        Qt::AlignTop);
    auto* reason = styledLabel(AppTranslations::get(QStringLiteral("block_window_reason")),
                               QStringLiteral("blockWindowReason"), QStringLiteral("color: #C8D0E8; font-size: 13px;"));
    reason->setWordWrap(true);
    infoRow->addWidget(reason, 1);
    column->addWidget(info);

    auto* ok = new QPushButton(AppTranslations::get(QStringLiteral("ok")));
    ok->setObjectName(QStringLiteral("blockWindowOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(ok, 0, Qt::AlignRight);
}
