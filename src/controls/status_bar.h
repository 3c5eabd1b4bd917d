#pragma once

#include <QFrame>

class QLabel;

// The badge under every page telling whether the AI server answered.
class StatusBar final : public QFrame {
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent = nullptr);

    static constexpr int kNarrowWidth = 500;

    void setConnected(bool connected);
    bool isConnected() const { return _connected; }
    QString labelText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _refresh();

    bool _connected = false;
    bool _narrow = false;
    QLabel* _badge = nullptr;
};
