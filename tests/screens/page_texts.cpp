#include "page_texts.h"

#include "controls/nav_item.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace {

// The words a button paints: none for a tool button that shows its icon only (a field's clear
// button, named through its action).
QString buttonText(const QAbstractButton* button)
{
    const auto* tool = qobject_cast<const QToolButton*>(button);
    return tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull() ? QString()
                                                                                               : button->text();
}

QString plain(const QString& text)
{
    return (Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text).trimmed();
}

// The part of `widget`'s width that its ancestors leave in sight: a row that scrolls sideways,
// or runs past the window's edge, hides what lies beyond. Vertical scrolling hides nothing here.
int widthInSight(const QWidget* widget)
{
    int left = 0;
    int right = widget->width();
    QPoint offset;
    for (const QWidget* child = widget; child->parentWidget() && !child->isWindow(); child = child->parentWidget()) {
        offset += child->pos();
        const QWidget* parent = child->parentWidget();
        left = std::max(left, -offset.x());
        right = std::min(right, parent->width() - offset.x());
    }
    return std::max(0, right - left);
}

int longestWord(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    // Lines break at spaces and after hyphens.
    static const QRegularExpression breaks(QStringLiteral("\\s+|(?<=-)"));
    for (const QString& word : text.split(breaks, Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

// A text shortened to fit: what is left of it, then "…", is the start of a longer text of the catalogue.
bool isShortened(const QString& text, const QSet<QString>& catalogue)
{
    if (!text.endsWith(QChar(0x2026)) || text.size() < 2) {
        return false;
    }
    const QString start = text.chopped(1).trimmed();
    return std::any_of(catalogue.begin(), catalogue.end(), [&](const QString& whole) {
        return whole.size() > text.size() && whole.startsWith(start) && whole != text;
    });
}

// Whether a label's text fits inside it: one line as wide as the label, or wrapped lines no
// word of which is wider than the label and no more lines than its height holds.
bool labelFits(const QLabel* label)
{
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (room.width() <= 0 || label->text().isEmpty()) {
        return true;
    }
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const int width = room.width() - indent;
    const QFontMetrics metrics(label->font());
    if (Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::RichText) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap()) {
            document.setTextWidth(width);
            return document.idealWidth() <= width + 1 && document.size().height() <= room.height() + 2;
        }
        return document.idealWidth() <= width + 1;
    }
    if (label->wordWrap()) {
        const int needed = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, label->text()).height();
        return longestWord(metrics, label->text()) <= width && needed <= room.height() + 2;
    }
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    return std::all_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return metrics.horizontalAdvance(line) <= width + 1; });
}

} // namespace

namespace PageTexts {

QSet<QString> catalogueTexts(const QString& language)
{
    static const QRegularExpression translation(QStringLiteral("<translation[^>]*>([^<]*)</translation>"));
    QSet<QString> texts;
    QStringList files{QStringLiteral(QUINTARA_TS_DIR "/quintara_%1.ts").arg(language)};
    for (const QString& name :
         QDir(QStringLiteral(QUINTARA_TEXTS_DIR)).entryList({QStringLiteral("*_%1.ts").arg(language)}, QDir::Files)) {
        files << QStringLiteral(QUINTARA_TEXTS_DIR "/") + name;
    }
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString source = QString::fromUtf8(file.readAll());
        for (const auto& match : translation.globalMatch(source)) {
            const QString text = QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText().trimmed();
            if (!text.isEmpty()) {
                texts.insert(text);
            }
        }
    }
    return texts;
}

QStringList shownTexts(const QWidget* window)
{
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible()) {
            texts << plain(label->text());
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            texts << plain(buttonText(button));
        }
    }
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        for (int i = 0; tabs->isVisible() && i < tabs->count(); ++i) {
            texts << plain(tabs->tabText(i));
        }
    }
    for (const QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if (field->isVisible()) {
            texts << plain(field->placeholderText());
        }
    }
    texts.removeAll(QString());
    return texts;
}

QStringList cutTexts(const QWidget* window, const QSet<QString>& catalogue)
{
    QStringList cut;
    const auto report = [&cut](const QWidget* widget, const QString& text, const char* why) {
        cut << QStringLiteral("%1 \"%2\" (%3, %4 wide)")
                   .arg(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                       : widget->objectName(),
                        text, QLatin1String(why))
                   .arg(widget->width());
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = plain(label->text());
        if (!label->isVisible() || text.isEmpty()) {
            continue;
        }
        if (isShortened(text, catalogue)) {
            report(label, text, "shortened");
        } else if (!labelFits(label)) {
            report(label, text, "wider than its label");
        } else if (widthInSight(label) < label->width() && label->sizeHint().width() > widthInSight(label)) {
            report(label, text, "partly out of sight");
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString text = plain(buttonText(button));
        if (!button->isVisible() || text.isEmpty()) {
            continue;
        }
        if (const auto* entry = qobject_cast<const NavItem*>(button)) {
            // A menu entry paints its own label, wrapped.
            const QRect room = entry->labelRect();
            const QFontMetrics metrics(entry->labelFont());
            const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
            if (longestWord(metrics, text) > room.width() || needed.height() > room.height()) {
                report(button, text, "menu entry cut");
            }
            continue;
        }
        if (isShortened(text, catalogue)) {
            report(button, text, "shortened");
        } else if (button->sizeHint().width() > button->width() + 1) {
            report(button, text, "wider than its button");
        } else if (widthInSight(button) < button->width()) {
            report(button, text, "partly out of sight");
        }
    }
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        for (int i = 0; tabs->isVisible() && i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i);
            if (tab.left() < 0 || tab.right() >= tabs->width() || widthInSight(tabs) < tabs->width()) {
                report(tabs, plain(tabs->tabText(i)), "tab out of sight");
            }
        }
    }
    for (const QComboBox* box : window->findChildren<QComboBox*>()) {
        if (box->isVisible() && !box->currentText().isEmpty() && box->sizeHint().width() > box->width() + 1 &&
            box->sizeAdjustPolicy() != QComboBox::AdjustToMinimumContentsLengthWithIcon) {
            report(box, box->currentText(), "wider than its menu");
        }
    }
    cut.removeDuplicates();
    return cut;
}

QSet<QString> foreignTexts(const QString& language)
{
    QSet<QString> foreign;
    for (const char* other : {"pt", "en", "fr", "de", "it", "es"}) {
        if (language != QLatin1String(other)) {
            foreign.unite(catalogueTexts(QString::fromLatin1(other)));
        }
    }
    foreign.subtract(catalogueTexts(language));
    return foreign;
}

} // namespace PageTexts
