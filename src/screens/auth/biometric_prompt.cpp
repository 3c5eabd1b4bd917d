#include "screens/auth/biometric_prompt.h"

#include "controls/dialog_frame.h"
#include "i18n/app_texts.h"
#include "theme/icons.h"
#include "usecases/sign_in.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class BiometricPromptDialog final : public DialogFrame {
public:
    BiometricPromptDialog(const QString& name, QWidget* anchor)
        : DialogFrame(anchor)
    {
        setObjectName(QStringLiteral("biometricPromptDialog"));
        setDismissible(false);
        setCardWidth(380);
        card()->setPadding(Space::kXXL, Space::kXXL);

        auto* badge = Icons::label(QStringLiteral("fingerprint"), Colour::kSuccess, 44);
        badge->setObjectName(QStringLiteral("biometricPromptBadge"));
        badge->setFixedSize(80, 80);
        badge->setAlignment(Qt::AlignCenter);
        // The selector works through the object name set above; a radius of 40 on an 80 by 80
        // label gives a full circle.
        badge->setStyleSheet(QStringLiteral("QLabel#biometricPromptBadge { background: %1; border-radius: 40px; }")
                                 .arg(Theme::css(Colour::kSuccessBadge)));
        body()->addWidget(badge, 0, Qt::AlignHCenter);

        const auto text = [&](const QString& content, const char* objectName, const TextStyle& style, QRgb colour) {
            auto* label = new QLabel(content);
            label->setObjectName(QLatin1String(objectName));
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            Theme::setText(label, style, colour);
            body()->addWidget(label);
        };
        text(AppTexts::get("signin_biometric_title", {{"name", name}}), "biometricPromptTitle", Font::kTitle,
             Colour::kTextStrong);
        text(AppTexts::get("signin_biometric_text", {{"name", name}}), "biometricPromptText", Font::kBody,
             Colour::kTextSoft);
        text(AppTexts::get("signin_biometric_note"), "biometricPromptNote", Font::kCaption, Colour::kTextSecondary);

        QHBoxLayout* row = addButtonRow();
        // Each button ends the dialog with its own result code, which is what the waiting
        // coroutine receives. The equal stretch gives both the same share of the row.
        const auto button = [&](const QString& label, const char* objectName, const char* kind, int result) {
            auto* answer = new QPushButton(label);
            answer->setObjectName(QLatin1String(objectName));
            Theme::setKind(answer, kind);
            answer->setMinimumHeight(44);
            connect(answer, &QPushButton::clicked, this, [this, result] { done(result); });
            row->addWidget(answer, 1);
        };
        button(AppTexts::get("signin_biometric_later"), "biometricPromptLater", "outline", Rejected);
        button(AppTexts::get("signin_biometric_activate"), "biometricPromptActivate", "success", Accepted);
    }
};

} // namespace

QCoro::Task<bool> showBiometricSetupPrompt(QWidget* page, QString email, QString token)
{
    const QPointer<QWidget> shownPage(page);
    const std::optional<QString> name = co_await SignIn::biometricSetupOffer();
    if (!name || !shownPage) {
        co_return false;
    }
    // The dialog ends, unanswered, if the page goes away.
    const int answer = co_await DialogFrame::ask(new BiometricPromptDialog(*name, shownPage));
    if (answer != DialogFrame::Accepted || !shownPage) {
        co_return false;
    }
    co_return co_await SignIn::rememberForBiometrics(email, token);
}
