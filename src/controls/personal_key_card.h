#pragma once

#include "controls/card.h"
#include "controls/key_check_panel.h"
#include "models/draw_record.h"
#include "models/favorite_key.h"

#include <optional>

// One personal key on its page: its name, its balls, what it hit in the latest
// draw (when that draw is known), whether it has ever won, and when it was
// kept, with buttons to rename and delete it. A tap on the card renames it.
class PersonalKeyCard final : public Card {
    Q_OBJECT

public:
    // `check` checks the key against the kept history (see KeyCheckPanel).
    PersonalKeyCard(const FavoriteKey& key, const std::optional<DrawRecord>& latestDraw, KeyCheckPanel::Checker check,
                    QWidget* parent = nullptr);

    const FavoriteKey& key() const { return _key; }
    KeyCheckPanel* checkPanel() const { return _check; }

    // "2 Números + 1 Estrela": the hits with their translated units.
    static QString hitsText(int numbers, int stars);
    // The date of the key's creation, local time, as the language writes it.
    static QString _formatDate(const DateTime& moment);

signals:
    void editRequested(const FavoriteKey& key);
    void deleteRequested(const FavoriteKey& key);

private:
    QWidget* _buildLastDrawResult(const DrawRecord& draw);
    QWidget* _buildBottomRow();

    FavoriteKey _key;
    KeyCheckPanel* _check = nullptr;
};
