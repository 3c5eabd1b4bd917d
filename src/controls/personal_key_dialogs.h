#pragma once

#include "controls/dialog_frame.h"
#include "models/favorite_key.h"

#include <QAbstractButton>
#include <QList>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// A grid of round cells to pick balls from: 1..50 or ★1..★12. A pick is
// refused while `limit` are already picked; picking a picked cell frees it.
// The arrow keys move between cells; Space or Return picks. Only the current
// cell is in the Tab order, so the grid is one stop.
class BallGrid final : public QWidget {
    Q_OBJECT

public:
    BallGrid(const QString& name, int count, int columns, int limit, bool stars, QWidget* parent = nullptr);

    // In the order of picking.
    const QList<int>& picked() const { return _picked; }
    // Picks or frees one ball as a tap would.
    void toggle(int value);
    QAbstractButton* cell(int value) const;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _moveFocus(int from, int delta);

    int _columns;
    int _limit;
    QList<QAbstractButton*> _cells;
    QList<int> _picked;
};

// "Nova Chave Favorita": an optional name, five numbers and two stars picked
// on grids; Add is enabled only at 5+2 and yields the key, numbers and stars
// sorted, the name trimmed (none when blank).
class AddKeyDialog final : public DialogFrame {
    Q_OBJECT

public:
    explicit AddKeyDialog(QWidget* anchor);

    // Opens one over `anchor` and waits: the new key, or none when cancelled.
    static QCoro::Task<std::optional<FavoriteKey>> ask(QWidget* anchor);

    BallGrid* numbers() const { return _numbers; }
    BallGrid* stars() const { return _stars; }
    // The key the dialog stands for now; none before 5+2.
    std::optional<FavoriteKey> result() const;

private:
    QWidget* _buildNumberGrid();
    QWidget* _buildStarsGrid();
    void _refresh();

    QLineEdit* _name = nullptr;
    BallGrid* _numbers = nullptr;
    BallGrid* _stars = nullptr;
    QLabel* _numbersHeading = nullptr;
    QLabel* _starsHeading = nullptr;
    QPushButton* _add = nullptr;
};

// "Editar nome": the current name in a field; Save yields the trimmed text.
class KeyNameDialog final : public DialogFrame {
    Q_OBJECT

public:
    KeyNameDialog(QWidget* anchor, const std::optional<QString>& name);

    // The trimmed text, or none when cancelled.
    static QCoro::Task<std::optional<QString>> ask(QWidget* anchor, const std::optional<QString>& name);
    QLineEdit* field() const { return _field; }

private:
    QLineEdit* _field = nullptr;
};

// "Eliminar chave?": the key and its name, with Cancel and a red Delete.
class DeleteKeyDialog final : public DialogFrame {
    Q_OBJECT

public:
    DeleteKeyDialog(QWidget* anchor, const FavoriteKey& key);
};
