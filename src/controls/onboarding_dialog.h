#pragma once

#include "controls/dialog_frame.h"
#include "theme/tokens.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

// The three cards a new user sees first: what the program does, that the
// lottery is random, and that it is ready. It cannot be dismissed; its button
// turns the pages and, on the last, runs the completion action and closes.
class OnboardingDialog final : public DialogFrame {
    Q_OBJECT

public:
    struct _OnboardingPage {
        QString icon;
        Token colour;
        QString titleKey;
        QString descriptionKey;
    };

    // `keptDraws` tells how many draws this computer keeps (for the first card).
    OnboardingDialog(std::function<int()> keptDraws, std::function<void()> onComplete, QWidget* anchor);

    int currentPage() const { return _currentPage; }
    static const QList<_OnboardingPage>& pages();
    // The first card's text: what the program does, with the number of draws
    // kept on this computer when it has them.
    static QString welcomeText(int keptDraws);

    void _next();

private:
    void _showPage();

    std::function<int()> _keptDraws;
    std::function<void()> _onComplete;
    int _currentPage = 0;
    QList<QWidget*> _dots;
    QLabel* _icon = nullptr;
    QLabel* _title = nullptr;
    QLabel* _description = nullptr;
    QPushButton* _button = nullptr;
};
