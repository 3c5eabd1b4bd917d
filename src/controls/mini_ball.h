#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

// A small ball of the analysis pages: a gold number ("07"), a blue-grey star
// ("7"), or a green ball for a predicted number that was drawn. An optional
// ring in a mark colour (hot, cold) and a caption line under it ("224x").
class MiniBall final : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Number, Star, Hit };

    MiniBall(int value, Kind kind, int diameter = 34, QWidget* parent = nullptr);

    // Numbers are written with two digits, stars without a leading zero.
    static QString label(int value, Kind kind);

    void setRing(std::optional<QColor> ring);
    // A star written with two digits, as the numbers beside it ("04").
    void setTwoDigits(bool twoDigits);
    QString text() const;
    // One or two short lines under the ball, in one colour.
    void setCaption(const QString& text, QRgb colour);

    int value() const { return _value; }
    QString caption() const { return _caption; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int _value;
    Kind _kind;
    int _diameter;
    std::optional<QColor> _ring;
    bool _twoDigits = false;
    QString _caption;
    QRgb _captionColour = 0;
};
