#pragma once

#include "controls/card.h"
#include "controls/xai_number_display.h"
#include "models/generated_key.h"

class QPushButton;
class XAINumberDisplay;

// One key the service's engines made, as the generate page lists it: where it
// came from and when, its balls with their explanations, its anti-crowding bar,
// what it hit when known, and the button that keeps it among the personal keys.
class GeneratedKeyCard final : public Card {
    Q_OBJECT

public:
    // `engineId`: the engine the key was asked from, which explains it.
    // `explain` says why each ball came out (see XAINumberDisplay).
    GeneratedKeyCard(const GeneratedKey& key, const QString& engineId, XAINumberDisplay::Explainer explain,
                     QWidget* parent = nullptr);

    const GeneratedKey& key() const { return _key; }
    XAINumberDisplay* numberDisplay() const { return _display; }
    QPushButton* saveButton() const { return _save; }

    // "3/5 Números + 1/2 ⭐".
    static QString hitsText(int numbers, int stars);

signals:
    void saveRequested(const GeneratedKey& key);

private:
    QWidget* _buildTopRow();
    QWidget* _buildHitsChip();
    QPushButton* _buildSaveFavoriteButton();

    GeneratedKey _key;
    XAINumberDisplay* _display = nullptr;
    QPushButton* _save = nullptr;
};
