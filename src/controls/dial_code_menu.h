#pragma once

#include <QComboBox>

// The dial-code menu of the account page: its entries show the country and
// the code, the closed menu only the code. A code not among the entries is
// added at the end, shown as itself.
class DialCodeMenu final : public QComboBox {
    Q_OBJECT

public:
    explicit DialCodeMenu(QWidget* parent = nullptr);

    QString code() const;
    void setCode(const QString& code);

protected:
    void paintEvent(QPaintEvent* event) override;
};
