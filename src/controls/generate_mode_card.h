#pragma once

#include "controls/card.h"

#include <QString>

#include <functional>

// The glass card of one way of generating on the generate page: its icon, its
// title and a line on what it does, over what the page adds to its body.
class GenerateModeCard final : public Card {
    Q_OBJECT

public:
    GenerateModeCard(const QString& icon, const QString& title, const QString& description, QWidget* parent = nullptr);

    // The enterprise teaser: "coming soon", the three features to come and a
    // contact button that calls `contact`.
    static GenerateModeCard* enterpriseTeaser(const std::function<void()>& contact);
};
