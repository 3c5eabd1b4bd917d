#pragma once

#include "controls/dialog_frame.h"

#include <QDate>

class QDateEdit;
class QLabel;

// Asks for a range of draw dates: from and to, both included, from the first
// draw to today. Accepted only with from on or before to.
class StatsRangeDialog final : public DialogFrame {
    Q_OBJECT

public:
    StatsRangeDialog(QWidget* anchor, const QDate& from, const QDate& to);

    QDate from() const;
    QDate to() const;

private:
    void _confirm();

    QDateEdit* _from = nullptr;
    QDateEdit* _to = nullptr;
    QLabel* _error = nullptr;
};
