#include "controls/year_archive.h"

#include "controls/accessibility.h"
#include "controls/archive_draw_list.h"
#include "controls/busy_indicator.h"
#include "controls/list_pages.h"
#include "controls/prize_table_dialog.h"
#include "i18n/app_texts.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

enum Page { kBusy, kList, kEmpty, kError };

QLabel* label(const QString& text, const char* objectName, const TextStyle& style, QRgb colour)
{
    QLabel* label = Theme::textLabel(text, style, colour, QLatin1String(objectName));
    label->setWordWrap(false);
    return label;
}

} // namespace

YearArchive::YearArchive(Loader load, QWidget* parent)
    : QWidget(parent)
    , _loader(std::move(load))
{
    setObjectName(QStringLiteral("historyArchiveView"));
    _draws = new ArchiveDrawModel(this);
    _buildButton();
    auto* column = new QVBoxLayout(this);
    column->setSpacing(Space::kM);

    auto* titleRow = new QHBoxLayout;
    auto* back = new QPushButton;
    back->setObjectName(QStringLiteral("archiveBackButton"));
    back->setIcon(Icons::icon(QStringLiteral("arrow_back"), Theme::colour(Colour::kTextStrong), 22));
    back->setIconSize(QSize(22, 22));
    back->setAccessibleName(AppTexts::get("history_back"));
    Accessibility::setToolTip(back, back->accessibleName());
    back->setCursor(Qt::PointingHandCursor);
    Theme::setKind(back, "icon");
    connect(back, &QPushButton::clicked, this, &YearArchive::leave);
    titleRow->addWidget(back);
    titleRow->addWidget(
        label(AppTexts::get("history_archive_title"), "archiveTitle", Font::kTitle, Colour::kTextStrong), 1);
    column->addLayout(titleRow);

    auto* yearRow = new QHBoxLayout;
    yearRow->setSpacing(Space::kS);
    yearRow->addWidget(Icons::label(QStringLiteral("calendar_month"), Colour::kPrimary, 20));
    yearRow->addWidget(label(AppTexts::get("history_archive_year"), "archiveYearLabel", Font::kBody, Colour::kText));
    _yearBox = new QComboBox;
    _yearBox->setObjectName(QStringLiteral("archiveYearBox"));
    _yearBox->setAccessibleName(AppTexts::get("history_archive_year"));
    connect(_yearBox, &QComboBox::activated, this, [this](int index) { openYear(_yearBox->itemData(index).toInt()); });
    yearRow->addWidget(_yearBox);
    _count = label(QString(), "archiveCount", Font::kBodySmall, Colour::kTextSecondary);
    yearRow->addWidget(_count);
    yearRow->addStretch(1);
    column->addLayout(yearRow);
    _note = Theme::textLabel(QString(), Font::kCaption, Colour::kWarning, QStringLiteral("archiveNote"));
    column->addWidget(_note);
    column->addWidget(_buildDrawsList(), 1);
}

QList<int> YearArchive::yearList(const QList<DrawRecord>& draws)
{
    int latest = 0;
    for (const DrawRecord& draw : draws) {
        if (draw.date) {
            latest = std::max(latest, draw.date->year());
        }
    }
    QList<int> years;
    for (int year = latest; year >= kFirstYear; --year) {
        years.append(year);
    }
    return years;
}

void YearArchive::_buildButton()
{
    _button = new QPushButton(AppTexts::get("history_archive"));
    _button->setObjectName(QStringLiteral("historyArchiveButton"));
    _button->setIcon(Icons::icon(QStringLiteral("inventory_2"), Theme::colour(Colour::kTextSoft), 18));
    _button->setCursor(Qt::PointingHandCursor);
    Theme::setKind(_button, "outline");
    _button->setStyleSheet(QStringLiteral(
        "QPushButton#historyArchiveButton { padding-right: 34px; }"
        "QPushButton#historyArchiveButton::menu-indicator { image: url(:/assets/icons/expand_more.png); "
        "subcontrol-origin: padding; subcontrol-position: center right; right: 10px; width: 16px; height: 16px; }"));
    auto* menu = new QMenu(_button);
    menu->setObjectName(QStringLiteral("historyArchiveMenu"));
    _button->setMenu(menu);
}

QWidget* YearArchive::_buildDrawsList()
{
    _body = new QStackedWidget;
    _body->setObjectName(QStringLiteral("archiveBody"));
    auto* busyPage = new QWidget;
    auto* busyColumn = new QVBoxLayout(busyPage);
    busyColumn->addStretch(1);
    busyColumn->addWidget(new BusyIndicator(36, Colour::kPrimary), 0, Qt::AlignHCenter);
    busyColumn->addStretch(2);
    _body->insertWidget(kBusy, busyPage);
    _list = ListPages::cardList(QStringLiteral("archiveList"));
    _list->setAccessibleName(AppTexts::get("history_archive_title"));
    _list->setItemDelegate(new ArchiveDrawDelegate(_list));
    _list->setModel(_draws);
    _list->setUniformItemSizes(true);
    // A draw opens its prize table (from the history kept here when the list came from it).
    _list->setToolTip(AppTexts::get("prizes_card_open"));
    connect(_list, &QListView::activated, this, [this](const QModelIndex& index) {
        const DrawRecord& draw = _draws->drawAt(index.row());
        if (draw.date) {
            (new PrizeTableDialog(this, *draw.date, draw.prizes, _fromLocal && draw.prizes))->open();
        }
    });
    _body->insertWidget(kList, _list);
    _body->insertWidget(
        kEmpty, ListPages::message(QStringLiteral("archiveEmpty"), QStringLiteral("calendar_today"), _emptyText));
    QWidget* error = ListPages::message(QStringLiteral("archiveError"), QStringLiteral("cloud_off"), _errorText);
    auto* retry = new QPushButton(AppTexts::get("history_retry"));
    retry->setObjectName(QStringLiteral("archiveRetryButton"));
    Theme::setKind(retry, "outline");
    connect(retry, &QPushButton::clicked, this, [this] {
        if (_year) {
            QCoro::connect(_load(*_year), this, [] {});
        }
    });
    static_cast<QVBoxLayout*>(error->layout())->insertWidget(3, retry, 0, Qt::AlignHCenter);
    _body->insertWidget(kError, error);
    return _body;
}

void YearArchive::setHeldDraws(const QList<DrawRecord>& draws)
{
    const QList<int> years = yearList(draws);
    // Until a draw is known there is no year to browse.
    _button->setEnabled(!years.isEmpty());
    if (years == _years && _yearBox->count() == years.size()) {
        return;
    }
    _years = years;
    QMenu* menu = _button->menu();
    menu->clear();
    _yearBox->clear();
    for (const int year : std::as_const(_years)) {
        menu->addAction(QString::number(year), this, [this, year] { openYear(year); });
        _yearBox->addItem(QString::number(year), year);
    }
    if (_year) {
        _yearBox->setCurrentIndex(_yearBox->findData(*_year));
    }
}

void YearArchive::openYear(std::optional<int> year)
{
    if (!year) {
        return;
    }
    _open = true;
    emit opened();
    QCoro::connect(_load(*year), this, [] {});
}

void YearArchive::leave()
{
    _open = false;
    _year.reset();
    _draws->setDraws({});
    emit left();
    _button->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<> YearArchive::_load(int year)
{
    _loading = true;
    _year = year;
    _refresh();
    QPointer self(this);
    const ArchiveYear::Draws draws = co_await _loader(year);
    if (!self || _year != year) {
        co_return;
    }
    _fromLocal = draws.fromLocal;
    _failed = draws.failed;
    _draws->setDraws(draws.draws);
    _loading = false;
    _refresh();
    emit loaded();
}

void YearArchive::_refresh()
{
    const int year = _year.value_or(0);
    if (_year) {
        _yearBox->setCurrentIndex(_yearBox->findData(year));
    }
    const int count = static_cast<int>(_draws->rowCount());
    _count->setVisible(!_loading && !_failed);
    _count->setText(AppTexts::get(count == 1 ? "history_archive_count_one" : "history_archive_count",
                                  {{"count", QString::number(count)}}));
    _note->setVisible(!_loading && _fromLocal);
    _note->setText(AppTexts::get("history_archive_offline", {{"year", QString::number(year)}}));
    _emptyText->setText(AppTexts::get("history_archive_none", {{"year", QString::number(year)}}));
    _errorText->setText(AppTexts::get("history_archive_unavailable", {{"year", QString::number(year)}}));
    if (_loading) {
        _body->setCurrentIndex(kBusy);
    } else if (_failed) {
        _body->setCurrentIndex(kError);
    } else if (count == 0) {
        _body->setCurrentIndex(kEmpty);
    } else {
        _body->setCurrentIndex(kList);
        _list->scrollToTop();
    }
}
