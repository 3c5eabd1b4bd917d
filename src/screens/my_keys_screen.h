#pragma once

#include "models/draw_record.h"
#include "models/favorite_key.h"

#include <QList>
#include <QWidget>

#include <QCoroTask>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

// "Chaves Pessoais": the keys the user keeps (typed in, or saved from the
// generate page), newest first, each compared with the latest draw and checked
// against the whole draw history. Keys are added, renamed and deleted here;
// after each change the list is read again and the keys' fingerprints are
// reported to the service. A stored key that cannot be read is left out (and
// left on disk) and the page says how many.
class MyKeysScreen final : public QWidget {
    Q_OBJECT

public:
    explicit MyKeysScreen(QWidget* parent = nullptr);

    bool isLoading() const { return _loading; }
    const QList<FavoriteKey>& keys() const { return _keys; }
    const std::optional<DrawRecord>& latestDraw() const { return _latestDraw; }

    QCoro::Task<> _loadFavorites();
    QCoro::Task<> _addNewKey();
    QCoro::Task<> _editKeyName(FavoriteKey key);
    QCoro::Task<> _deleteKey(FavoriteKey key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initState();
    void _build();
    QWidget* _buildBody();
    QWidget* _buildKeysList();
    QWidget* _buildEmptyState();
    QWidget* _buildKeyCard(const FavoriteKey& key);
    QWidget* _buildUnreadableNotice();
    void _showBody();
    void _placeAddButton();
    void _applyWidth();
    // Stores a change; false (with a message) when the store refused it.
    bool _store(const std::function<void()>& change);

    QList<FavoriteKey> _keys;
    bool _loading = true;
    bool _loadFailed = false;
    int _unreadable = 0;
    std::optional<DrawRecord> _latestDraw;
    std::optional<bool> _wide;

    QVBoxLayout* _column = nullptr;
    QLabel* _title = nullptr;
    QWidget* _body = nullptr;
    QPushButton* _add = nullptr;
};
