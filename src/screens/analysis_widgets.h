#pragma once

#include "models/date_time.h"
#include "theme/tokens.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class Card;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabBar;
class QVBoxLayout;
class QWidget;

// Pieces the four analysis pages share: their title row, section titles,
// explanation cards, the states of a page that waits for the service (busy,
// failed, empty) and the mark of answers shown from an earlier visit.
namespace AnalysisWidgets {

// A label in a text style; long texts wrap.
QLabel* text(const QString& value, const TextStyle& style, QRgb colour, const QString& objectName = {});
// "📊 Estatísticas" in the page title style.
QLabel* pageTitle(const QString& value, const QString& objectName);
// A symbol, a space and a text, as a section title.
QLabel* sectionTitle(const QString& symbol, const QString& value, const QString& objectName = {});

// A card of explanations: a title line, then items each a symbol and a text.
Card* explanationCard(const QString& title, const QList<QPair<QString, QString>>& items,
                      const QString& objectName = {});
QWidget* explanationItem(const QString& symbol, const QString& value);

// A scrolling page whose column is returned through `column`.
QScrollArea* scrollColumn(QVBoxLayout*& column, const QString& objectName);

// Centred busy indicator.
QWidget* busyState(const QString& objectName);
// Centred icon, message, optional second line, optional button (the button is returned through `button`).
QWidget* messageState(const QString& icon, QRgb iconColour, const QString& message, const QString& detail,
                      const QString& buttonText, QPushButton** button, const QString& objectName);

// "Sem ligação ao serviço: a mostrar os dados de 12/03/2026 14:05" on a tinted card.
Card* keptBanner(const DateTime& receivedAt, const QString& objectName);

// A tab bar of the analysis pages: tabs with Material icons, expanding on narrow windows.
QTabBar* tabBar(const QList<QPair<QString, QString>>& iconsAndLabels, const QString& objectName);

// The date as the language writes it (LocalFormat::date).
QString date(const QDate& value);

} // namespace AnalysisWidgets
