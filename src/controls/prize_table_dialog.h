#pragma once

#include "controls/dialog_frame.h"
#include "models/prize_breakdown.h"

#include <QDate>

class QLabel;

#include <optional>

// The prize table of one draw: per tier the match, the Europe-wide winners and
// the amount each got, what became of the jackpot, and the note that amounts
// are before tax and rounded as published. A draw whose breakdown is not
// published says so; `keptOnDevice` marks a breakdown read from the history
// kept on this computer (the service did not answer).
class PrizeTableDialog final : public DialogFrame {
    Q_OBJECT

public:
    // The jackpot the operator announced for the next draw, shown below the table when known.
    struct Announced {
        QDate drawDate;
        qint64 euros = 0;
    };
    PrizeTableDialog(QWidget* anchor, const QDate& drawDate, const std::optional<PrizeBreakdown>& prizes,
                     bool keptOnDevice);

    // Adds the announced jackpot of a later draw (it may come after the dialog opened).
    void showAnnounced(const Announced& nextJackpot);

    // The outcome line: "Jackpot won (1 × €15,000,000.00)." and the like; empty when unknown.
    static QString outcomeText(const PrizeBreakdown& prizes);

private:
    QDate _drawDate;
    QLabel* _announced = nullptr;
};
