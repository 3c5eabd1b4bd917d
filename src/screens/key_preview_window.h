/*
 * Declares a window whose constructor builds its rows once, after which showKey redraws only the
 * balls and the target line.
 */
#pragma once

#include "models/generated_key.h"

#include <QWidget>

class QLabel;
class QHBoxLayout;
class QPushButton;

// A first window: the brand, a locally generated key and the language choice.
class KeyPreviewWindow final : public QWidget {
    Q_OBJECT

public:
    explicit KeyPreviewWindow(QWidget* parent = nullptr);

    void showKey(const GeneratedKey& key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _build();
    QWidget* _buildHeader();
    QWidget* _buildKeyCard();
    QWidget* _buildLanguageRow();
    void _retranslate();

    QLabel* _title = nullptr;
    QLabel* _subtitle = nullptr;
    QLabel* _keyCaption = nullptr;
    QLabel* _targetLine = nullptr;
    QHBoxLayout* _balls = nullptr;
    QPushButton* _generate = nullptr;
    QLabel* _languageLabel = nullptr;
    // The key on show, kept so that resizeEvent can draw it again in the other ball size.
    GeneratedKey _key;
    bool _compact = false;
};
