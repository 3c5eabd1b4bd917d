#pragma once

#include "theme/tokens.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoroTask>

#include <functional>

class Card;
class QLabel;
class QPropertyAnimation;
class QPushButton;

// The guided tour: four pages side by side with example content, shown over
// the whole window. The arrows (buttons, or the Left and Right keys, or a
// sideways drag) turn the pages; "skip", Escape or the last page's button
// complete it, which stores that it was seen.
class WalkthroughScreen final : public QWidget {
    Q_OBJECT

public:
    struct TourPage {
        QString titleKey;       // main catalogue
        QString descriptionKey; // main catalogue, or this tour's own text (AppTexts) when it starts with "tour_"
        Token colour;           // page dot, example accents
        Token fillStart;        // next button gradient
        Token fillEnd;
        Token buttonText;
    };

    // `onComplete` runs once the tour is completed; without one the tour closes itself.
    explicit WalkthroughScreen(std::function<void()> onComplete = {}, QWidget* parent = nullptr);

    // Shows a tour over `anchor`'s whole window; it deletes itself when closed.
    static WalkthroughScreen* openOver(QWidget* anchor, std::function<void()> onComplete);

    static const QList<TourPage>& pages();
    int currentPage() const { return _currentPage; }

    void _nextPage();
    void _previousPage();
    void _skipWalkthrough();
    void _completeWalkthrough();

signals:
    void pageChanged(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab stays among the tour's own buttons while it covers the window.
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* _buildTopRow();
    QWidget* _buildPages();
    QWidget* _buildBottomRow();
    QWidget* _buildPage(int index, QWidget* example);
    QPushButton* _buildNextButton();

    void _goTo(int index, bool animate);
    void _placeStrip();
    void _refreshControls();

    std::function<void()> _onComplete;
    QPointer<QWidget> _anchor;
    int _currentPage = 0;
    bool _completing = false;
    QWidget* _viewport = nullptr;
    QWidget* _strip = nullptr;
    QList<QWidget*> _pages;
    QPointer<QPropertyAnimation> _slide;
    QLabel* _position = nullptr;
    QPushButton* _back = nullptr;
    QWidget* _backSpace = nullptr;
    QList<QWidget*> _dots;
    QPushButton* _next = nullptr;
    QPoint _dragStart;
    bool _dragging = false;
};

// The tour question: yes (true) or no (false). A click beside it does not answer.
QCoro::Task<bool> showWalkthroughPrompt(QWidget* anchor);
