/*
 * Turns a message into the text of an e-mail and stores it as one file. write draws a random id,
 * uses it in the file name and hands it to render as the Message-ID, so a file and its header can
 * be matched. Free-text header values pass through headerText.
 */
#include "mail/outbox.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

#include <sodium.h>

namespace server {

namespace {

// Header values never carry line breaks (no header injection); non-ASCII
// text is written as an RFC 2047 encoded word.
QByteArray headerText(const QString& text)
{
    QString flat = text;
    flat.replace(u'\r', u' ').replace(u'\n', u' ');
    // A control character such as a tab also clears the flag, so a text with a tab is sent as an
    // encoded word.
    bool ascii = true;
    for (const QChar c : flat)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (ascii)
        return flat.toLatin1();
    return "=?UTF-8?B?" + flat.toUtf8().toBase64() + "?=";
}

QString randomHex(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    randombytes_buf(raw.data(), static_cast<std::size_t>(bytes));
    return QString::fromLatin1(raw.toHex());
}

} // namespace

QByteArray Outbox::render(const MailMessage& message, std::int64_t nowMicros, const QString& messageId)
{
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(nowMicros / 1000, Qt::UTC);
    QByteArray text;
    text += "From: " + headerText(message.from) + "\r\n";
    text += "To: " + headerText(message.to) + "\r\n";
    if (message.replyTo)
        text += "Reply-To: " + headerText(*message.replyTo) + "\r\n";
    text += "Subject: " + headerText(message.subject) + "\r\n";
    text += "Date: " + date.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    text += "Message-ID: <" + messageId.toLatin1() + "@quintara-server>\r\n";
    text += "MIME-Version: 1.0\r\n";
    text += "Content-Type: text/plain; charset=UTF-8\r\n";
    text += "Content-Transfer-Encoding: 8bit\r\n\r\n";
    QString body = message.body;
    // Line ends are first reduced to \n, so that an existing \r\n does not grow into \r\r\n.
    body.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\n', QLatin1String("\r\n"));
    text += body.toUtf8();
    // An empty body adds nothing here, since the blank line after the headers already ends in
    // \r\n.
    if (!text.endsWith("\r\n"))
        text += "\r\n";
    return text;
}

std::optional<QString> Outbox::write(const MailMessage& message, std::int64_t nowMicros) const
{
    const QString id = randomHex(8);
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(nowMicros / 1000, Qt::UTC);
    // The counter is padded to six digits (7 gives 000007), so that names with the same second
    // sort in the order of writing.
    const QString name = QStringLiteral("%1-%2-%3-%4.eml")
                             .arg(date.toString(QStringLiteral("yyyyMMdd-HHmmss")))
                             .arg(++_sequence % 1000000, 6, 10, QLatin1Char('0'))
                             .arg(message.kind, id);
    const QString path = QDir(_folder).filePath(name);
    QSaveFile file(path);
    const QByteArray text = render(message, nowMicros, id);
    // Permissions are narrowed before the text is written. QSaveFile works on a temporary file
    // until commit, so a failed step leaves no partial .eml under the final name.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(text) != text.size() || !file.commit())
        return std::nullopt;
    return path;
}

} // namespace server
