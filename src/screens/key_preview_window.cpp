/*
 * Shows one generated key as a row of coloured balls, with a button for a new key and a language
 * box. The constructor creates the widgets without text, fills in the texts and then draws a first
 * key. From then on a new key and a change of ball size both pass through showKey, which remembers
 * the key, empties the row and fills it again. A language change passes through _retranslate,
 * which rewrites the fixed texts and leaves the balls alone.
 */
#include "screens/key_preview_window.h"

#include "i18n/translations.h"
#include "services/key_generator.h"
#include "theme/app_theme.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Below this width the key is drawn with the compact ball size.
constexpr int kCompactWidth = 600;

// The value is padded to two digits, so 7 reads "07". A star's corner radius is a quarter of its
// side (52 gives 13, a rounded square), a number's is half of it (52 gives 26, a full circle).
QLabel* ball(int value, bool star, bool compact)
{
    const int side = compact ? 36 : 52;
    auto* label = new QLabel(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(side, side);
    // Each fragment also closes the gradient's bracket, which the template below opens, before it
    // sets the text colour.
    const QString fill = star ? QStringLiteral("stop:0 #FF7EB3, stop:0.5 #EC4899, stop:1 #BE185D); color: white;")
                              : QStringLiteral("stop:0 #FFE066, stop:0.5 #FFD700, stop:1 #E6A100); color: #1A1A2E;");
    label->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0,y1:0,x2:0,y2:1, %1"
                                        "border-radius: %2px; font-size: %3px; font-weight: 900;")
                             .arg(fill)
                             .arg(star ? side / 4 : side / 2)
                             .arg(compact ? 14 : 20));
    return label;
}

} // namespace

KeyPreviewWindow::KeyPreviewWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("keyPreviewWindow"));
    setAutoFillBackground(true);
    setMinimumSize(360, 480);
    resize(1280, 800);
    // The rows must exist before showKey, which fills _balls and _targetLine. The resize above
    // does not reach resizeEvent yet: Qt holds the event back until a hidden widget is shown.
    _build();
    showKey(KeyGenerator::generateSimple());
}

void KeyPreviewWindow::_build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(24);
    layout->addWidget(_buildHeader());
    layout->addWidget(_buildKeyCard());
    layout->addStretch(1);
    layout->addWidget(_buildLanguageRow());
    // Comes last because it writes to labels and a button that the builders above create.
    _retranslate();
}

QWidget* KeyPreviewWindow::_buildHeader()
{
    auto* header = new QWidget;
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    _title = new QLabel;
    _title->setStyleSheet(QStringLiteral("font-size: 32px; font-weight: 800; color: white;"));
    _subtitle = new QLabel;
    _subtitle->setWordWrap(true);
    _subtitle->setStyleSheet(QStringLiteral("font-size: 15px; color: #8892B0;"));
    column->addWidget(_title);
    column->addWidget(_subtitle);
    return header;
}

QWidget* KeyPreviewWindow::_buildKeyCard()
{
    auto* card = new QFrame;
    // The style below selects by this name, so its border and background do not spread to the
    // labels inside the card.
    card->setObjectName(QStringLiteral("keyCard"));
    card->setStyleSheet(QStringLiteral("#keyCard { background: #141E32; border-radius: 20px; "
                                       "border: 1px solid rgba(255,215,0,60); }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    _keyCaption = new QLabel;
    _keyCaption->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 700;"));
    column->addWidget(_keyCaption, 0, Qt::AlignHCenter);

    auto* row = new QWidget;
    _balls = new QHBoxLayout(row);
    _balls->setSpacing(6);
    _balls->setContentsMargins(0, 0, 0, 0);
    column->addWidget(row, 0, Qt::AlignHCenter);

    _targetLine = new QLabel;
    _targetLine->setStyleSheet(QStringLiteral("color: #8892B0;"));
    column->addWidget(_targetLine, 0, Qt::AlignHCenter);

    _generate = new QPushButton;
    _generate->setObjectName(QStringLiteral("generateButton"));
    _generate->setCursor(Qt::PointingHandCursor);
    connect(_generate, &QPushButton::clicked, this, [this] { showKey(KeyGenerator::generateSimple()); });
    column->addWidget(_generate, 0, Qt::AlignHCenter);
    return card;
}

QWidget* KeyPreviewWindow::_buildLanguageRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    _languageLabel = new QLabel;
    auto* choice = new QComboBox;
    choice->setObjectName(QStringLiteral("languageChoice"));
    for (const auto& language : AppTranslations::availableLanguages()) {
        choice->addItem(language.name, language.code);
    }
    // Set before the signal is connected, so that preselecting the current language neither saves
    // it again nor retranslates.
    choice->setCurrentIndex(choice->findData(AppTranslations::currentLanguage()));
    connect(choice, &QComboBox::currentIndexChanged, this, [this, choice](int index) {
        AppTranslations::setAndSaveLanguage(choice->itemData(index).toString());
        _retranslate();
    });
    layout->addWidget(_languageLabel);
    layout->addWidget(choice);
    layout->addStretch(1);
    return row;
}

void KeyPreviewWindow::_retranslate()
{
    _title->setText(AppTranslations::get(QStringLiteral("app_title")));
    _subtitle->setText(AppTranslations::get(QStringLiteral("app_subtitle")));
    _keyCaption->setText(QStringLiteral("🎲 ") + AppTranslations::get(QStringLiteral("dash_last_key")));
    _generate->setText(QStringLiteral("⭐ ") + AppTranslations::get(QStringLiteral("dash_generate")));
    _languageLabel->setText(AppTranslations::get(QStringLiteral("set_language")));
}

void KeyPreviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A width of 599 is compact, 600 is not. The balls are rebuilt only when the width crosses
    // that limit, not on each step of a drag.
    const bool compact = width() < kCompactWidth;
    if (compact != _compact) {
        _compact = compact;
        showKey(_key);
    }
}

void KeyPreviewWindow::showKey(const GeneratedKey& key)
{
    // When resizeEvent redraws, key is a reference to _key itself, so this line must stay harmless
    // as a self-assignment.
    _key = key;
    // takeAt only takes the item out of the layout; the ball would stay a child of the row and
    // remain visible, so the widget and the item are both deleted. An empty row gives null and
    // ends the loop.
    while (QLayoutItem* item = _balls->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int n : key.numbers()) {
        _balls->addWidget(ball(n, false, _compact));
    }
    auto* plus = new QLabel(QStringLiteral("+"));
    plus->setStyleSheet(QStringLiteral("color: #8892B0; font-size: 20px; font-weight: bold; margin: 0 4px;"));
    _balls->addWidget(plus);
    for (int s : key.stars()) {
        _balls->addWidget(ball(s, true, _compact));
    }
    _targetLine->setText(key.targetDrawFormatted());
}
