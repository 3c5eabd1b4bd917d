#include "presence/support_desk.h"

#include "app/server_config.h"
#include "http/api_error.h"
#include "mail/outbox.h"
#include "storage/database.h"

namespace server {

qint64 SupportDesk::receive(const Message& message, std::int64_t nowUs, const QString& nowIso)
{
    qint64 id = 0;
    _db.transaction([&] {
        auto insert =
            _db.prepare("INSERT INTO support_messages (topic, subject, message, user_email, user_name, device_id, "
                        "received_at, diagnostics, user_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id");
        insert.bind(1, message.topic).bind(2, message.subject).bind(3, message.text).bind(4, message.userEmail);
        insert.bind(5, message.userName).bind(6, message.deviceId).bind(7, nowIso).bind(8, message.diagnostics);
        insert.bind(9, message.userId ? std::optional<std::int64_t>(*message.userId) : std::nullopt);
        if (!insert.step())
            throw DbError("the stored message has no id");
        id = insert.int64(0);

        MailMessage mail;
        mail.from = _config.mailFrom;
        mail.to = _config.supportEmail;
        mail.replyTo = message.userEmail;
        mail.kind = QStringLiteral("support");
        mail.subject = QStringLiteral("[Quintara #%1][%2] %3").arg(id).arg(message.topic, message.subject);
        mail.body = QStringLiteral("Tema: %1\nDe: %2 <%3>\nDispositivo: %4\nRecebida: %5\n\n%6\n")
                        .arg(message.topic, message.userName.value_or(QStringLiteral("-")),
                             message.userEmail.value_or(QStringLiteral("-")),
                             message.deviceId.value_or(QStringLiteral("-")), nowIso, message.text);
        if (message.diagnostics)
            mail.body += QStringLiteral("\n-- Anexo do relatório --\n%1\n").arg(*message.diagnostics);
        if (!_outbox.write(mail, nowUs))
            throw ApiError(503, QStringLiteral("Não foi possível registar a mensagem. Tenta novamente."),
                           kStorageRetrySeconds);
    });
    return id;
}

} // namespace server
