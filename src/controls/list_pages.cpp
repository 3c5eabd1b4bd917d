#include "controls/list_pages.h"

#include "theme/icons.h"
#include "theme/tokens.h"

#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ListPages {

QListView* cardList(const QString& objectName)
{
    auto* list = new QListView;
    list->setObjectName(objectName);
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->verticalScrollBar()->setSingleStep(24);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setMouseTracking(true);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    list->viewport()->setAutoFillBackground(false);
    list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    return list;
}

QWidget* message(const QString& objectName, const QString& icon, QLabel*& text)
{
    auto* page = new QWidget;
    page->setObjectName(objectName);
    auto* column = new QVBoxLayout(page);
    column->addStretch(1);
    column->addWidget(Icons::label(icon, Colour::kTextSecondary, 64), 0, Qt::AlignHCenter);
    text = new QLabel;
    text->setObjectName(objectName + QStringLiteral("Text"));
    Theme::setText(text, Font::kBody, Colour::kTextSecondary);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    column->addStretch(2);
    return page;
}

} // namespace ListPages
