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
    // The badge's icon: "hub" once the server answered, "computer" before.
    QString iconName() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _refresh();

    bool _connected = false;
    bool _narrow = false;
    QFrame* _badge = nullptr;
    QLabel* _icon = nullptr;
    QLabel* _label = nullptr;
};
