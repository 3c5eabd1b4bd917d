#pragma once

#include "models/draw_record.h"
#include "usecases/archive_year.h"

#include <QList>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <optional>

class ArchiveDrawModel;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;

// The archive of official draws by year: a button whose menu lists the years,
// and the view of one year's draws (back button, year choice, count, the
// draws; a draw opens its prize table). The years run from the latest year
// with a dated draw held down to kFirstYear. Offline, a year shows the draws
// kept on this computer, with a note saying so.
class YearArchive final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFirstYear = 2004;

    // Brings the draws of a year (the page passes its use case in).
    using Loader = std::function<QCoro::Task<ArchiveYear::Draws>(int year)>;

    explicit YearArchive(Loader load, QWidget* parent = nullptr);

    // The years for `draws`: the latest year with a dated draw down to kFirstYear; empty when none has a date.
    static QList<int> yearList(const QList<DrawRecord>& draws);

    // The button that opens a year: the page puts it in one of its layouts, which takes it over.
    QPushButton* button() const { return _button; }
    // Follows the years to the draws held now; the button stays off until a draw is known.
    void setHeldDraws(const QList<DrawRecord>& draws);

    // Shows the draws of `year` (nothing happens without one).
    void openYear(std::optional<int> year);
    // Leaves the archive, the focus back on its button.
    void leave();

    bool isOpen() const { return _open; }
    bool isLoading() const { return _loading; }
    std::optional<int> year() const { return _year; }
    const QList<int>& years() const { return _years; }

signals:
    void opened();
    void left();
    // A year's draws are on show (or the failure to get them).
    void loaded();

private:
    QCoro::Task<> _load(int year);
    void _buildButton();
    QWidget* _buildDrawsList();
    void _refresh();

    bool _open = false;
    bool _loading = false;
    bool _failed = false;
    bool _fromLocal = false;
    std::optional<int> _year;
    QList<int> _years;
    Loader _loader;

    ArchiveDrawModel* _draws = nullptr;
    QPushButton* _button = nullptr;
    QComboBox* _yearBox = nullptr;
    QLabel* _count = nullptr;
    QLabel* _note = nullptr;
    QStackedWidget* _body = nullptr;
    QLabel* _emptyText = nullptr;
    QLabel* _errorText = nullptr;
    QListView* _list = nullptr;
};
