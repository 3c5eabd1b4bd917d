#pragma once

#include "controls/dialog_frame.h"
#include "models/support_rules.h"

#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// A dialog's header: its icon, its title and a close button on the right.
QLabel* addClosableTitle(DialogFrame* dialog, const QString& title, const QString& icon, QRgb colour);

// The dialog shown while a message is on its way: a turning circle that cannot be dismissed.
class SendingDialog final : public DialogFrame {
    Q_OBJECT

public:
    SendingDialog(QRgb colour, QWidget* anchor);
};

// What the contact and bug-report forms share: checking, sending with a
// progress dialog, and the answer (green and the form closes, red and it stays).
class SupportForm : public DialogFrame {
    Q_OBJECT

public:
    // Sends a message and brings the service's answer (the page's use case passes it in).
    using Sender = std::function<QCoro::Task<SupportResult>(SupportOutgoing)>;
    // The request as it will be sent.
    using Outgoing = SupportOutgoing;

    SupportForm(QWidget* anchor, Sender send);

    bool isSending() const { return _sending; }

protected:
    // Runs the send: validation problem → message; else progress and the service's answer.
    QCoro::Task<> _send(std::optional<QString> problem, Outgoing outgoing, QRgb accent);
    // A counter under a field: "used / limit", red past the limit.
    static void showCount(QLabel* counter, qsizetype used, int limit);

private:
    Sender _sender;
    bool _sending = false;
};

class ContactDialog final : public SupportForm {
    Q_OBJECT

public:
    ContactDialog(QWidget* anchor, Sender send);

private:
    QComboBox* _topic = nullptr;
    QLineEdit* _subject = nullptr;
    QLabel* _subjectCount = nullptr;
    QPlainTextEdit* _message = nullptr;
    QLabel* _messageCount = nullptr;
};

class BugReportDialog final : public SupportForm {
    Q_OBJECT

public:
    // `diagnostics` is the attachment offered with the report.
    BugReportDialog(QWidget* anchor, QString diagnostics, Sender send);

    // The attachment exactly as it is shown and sent.
    const QString& diagnostics() const { return _diagnostics; }

private:
    QWidget* _buildAttachment();

    QString _diagnostics;
    QComboBox* _category = nullptr;
    QPlainTextEdit* _description = nullptr;
    QLabel* _descriptionCount = nullptr;
    QCheckBox* _attach = nullptr;
};
