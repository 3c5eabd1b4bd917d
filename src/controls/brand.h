#pragma once

#include <QPixmap>
#include <QWidget>

// The product's logo and name as every frame shows them.
namespace Brand {

// The logo at a square size with rounded corners.
QPixmap logo(int size);

} // namespace Brand

// "Quintara" followed by "Pro" painted with the violet-to-pink gradient.
class BrandTitle final : public QWidget {
    Q_OBJECT

public:
    BrandTitle(int nameSize, int proSize, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont nameFont() const;
    QFont proFont() const;

    int _nameSize;
    int _proSize;
};
