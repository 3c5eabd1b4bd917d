#include "screens/auth/biometric_prompt.h"

#include "screens/auth/auth_widgets.h"
#include "services/biometric_service.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <coroutine>

namespace {

// Resumes the awaiting coroutine when the dialog finishes, with its result, or
// when it is destroyed unanswered (Rejected). The resumption is queued so that
// it never runs inside the dialog's own teardown.
class DialogAnswer {
public:
    explicit DialogAnswer(QDialog* dialog)
        : _dialog(dialog)
    {
    }

    bool await_ready() const noexcept { return !_dialog; }

    void await_suspend(std::coroutine_handle<> waiter)
    {
        const auto answer = [this, waiter](int result) {
            QObject::disconnect(_finished);
            QObject::disconnect(_destroyed);
            _result = result;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
        };
        _finished = QObject::connect(_dialog, &QDialog::finished, answer);
        _destroyed = QObject::connect(_dialog, &QObject::destroyed, [answer] { answer(QDialog::Rejected); });
    }

    int await_resume() const noexcept { return _result; }

private:
    QPointer<QDialog> _dialog;
    int _result = QDialog::Rejected;
    QMetaObject::Connection _finished;
    QMetaObject::Connection _destroyed;
};

class BiometricPromptDialog final : public AuthDialog {
public:
    BiometricPromptDialog(const QString& name, QWidget* parent)
        : AuthDialog(parent)
    {
        setObjectName(QStringLiteral("biometricPromptDialog"));
        setFixedWidth(360);
        setStyleSheet(
            QStringLiteral("QDialog { background: transparent; }"
                           "QLabel#biometricPromptBadge { background: rgba(76,175,80,40); border-radius: 40px; }"
                           "QLabel#biometricPromptTitle { color: white; font-size: 20px; font-weight: 700; }"
                           "QLabel#biometricPromptText { color: rgba(255,255,255,200); font-size: 14px; }"
                           "QLabel#biometricPromptNote { color: rgba(255,255,255,120); font-size: 12px; }"
                           "QPushButton#biometricPromptLater { background: transparent; color: rgba(255,255,255,200);"
                           "  border: 1px solid rgba(255,255,255,60); border-radius: 10px; padding: 10px; }"
                           "QPushButton#biometricPromptLater:hover { border-color: rgba(255,255,255,140); }"
                           "QPushButton#biometricPromptActivate { background: #4CAF50; color: white; border: none;"
                           "  border-radius: 10px; padding: 10px; font-weight: 700; }"
                           "QPushButton#biometricPromptActivate:hover { background: #5CBF60; }"));

        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 28, 24, 20);
        column->setSpacing(12);

        auto* badge = new QLabel;
        badge->setObjectName(QStringLiteral("biometricPromptBadge"));
        badge->setFixedSize(80, 80);
        badge->setAlignment(Qt::AlignCenter);
        badge->setPixmap(authPixmap(AuthGlyph::Fingerprint, QColor::fromRgba(AuthColors::kGreen), 44));
        column->addWidget(badge, 0, Qt::AlignHCenter);

        const auto text = [&](const QString& content, const char* objectName) {
            auto* label = new QLabel(content);
            label->setObjectName(QLatin1String(objectName));
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            column->addWidget(label);
        };
        text(QStringLiteral("Activar ") + name + QLatin1Char('?'), "biometricPromptTitle");
        text(QStringLiteral("Usa ") + name + QStringLiteral(" para entrar mais rápido na próxima vez."),
             "biometricPromptText");
        text(QStringLiteral("Podes alterar isto nas Definições."), "biometricPromptNote");
        column->addSpacing(8);

        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        const auto button = [&](const QString& label, const char* objectName, int result) {
            auto* answer = new QPushButton(label);
            answer->setObjectName(QLatin1String(objectName));
            answer->setAutoDefault(false);
            answer->setMinimumHeight(44);
            connect(answer, &QPushButton::clicked, this, [this, result] { done(result); });
            row->addWidget(answer, 1);
        };
        button(QStringLiteral("Agora não"), "biometricPromptLater", QDialog::Rejected);
        button(QStringLiteral("Activar"), "biometricPromptActivate", QDialog::Accepted);
        column->addLayout(row);
    }
};

} // namespace

QCoro::Task<bool> showBiometricSetupPrompt(QWidget* page, QString email, QString token)
{
    const QPointer<QWidget> shownPage(page);
    if (!co_await BiometricService::instance().isSupported()) {
        co_return false;
    }
    if (BiometricService::instance().isEnabled()) {
        co_return false;
    }
    const QString name = co_await BiometricService::instance().getBiometricName();
    if (!shownPage) {
        co_return false;
    }
    QPointer<QDialog> dialog = new BiometricPromptDialog(name, shownPage);
    dialog->open();
    const int answer = co_await DialogAnswer(dialog);
    if (dialog) {
        dialog->deleteLater();
    }
    if (answer != QDialog::Accepted || !shownPage) {
        co_return false;
    }
    co_return co_await BiometricService::instance().enable(email, token);
}
