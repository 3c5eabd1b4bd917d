#pragma once

#include <QAnyStringView>
#include <QString>

#include <initializer_list>
#include <utility>

// The interface texts that are not part of the main catalogue: one Linguist
// file per area and language under i18n/texts, compiled per language into one
// embedded catalogue. Looked up in the current language of AppTranslations,
// then in English, then the key itself.
//
//   AppTexts::get("shell_connected_server")
//   AppTexts::get("history_count", {{"count", QString::number(n)}})
//
// A text may name values as "{name}"; every language of a text names the same ones.
class AppTexts {
public:
    using Value = std::pair<QAnyStringView, QString>;

    static QString get(QAnyStringView key);
    // The text with each "{name}" replaced by its value; unknown names stay as written.
    static QString get(QAnyStringView key, std::initializer_list<Value> values);

    // The text of one language only, without fallback; empty when it has none.
    static QString lookUp(const QString& language, QAnyStringView key);
    // "{name}" replaced in one pass, so that a value is never read as a placeholder.
    static QString fill(const QString& text, std::initializer_list<Value> values);
};
