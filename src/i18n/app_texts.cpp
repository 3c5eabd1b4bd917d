/*
 * Looks up interface texts by key in embedded catalogues and fills in their named values. The
 * language comes from AppTranslations at each call, so a change of language applies to the next
 * lookup. Catalogues are loaded on first use and kept.
 */
#include "i18n/app_texts.h"

#include "i18n/translations.h"

#include <QTranslator>

#include <map>
#include <memory>

namespace {

const QString kFallback = QStringLiteral("en");

QTranslator* catalogue(const QString& language)
{
    static std::map<QString, std::unique_ptr<QTranslator>> catalogues;
    auto it = catalogues.find(language);
    if (it == catalogues.end()) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/quintara_texts_%1.qm").arg(language))) {
            // A failed load is stored as a null entry, so a missing catalogue is tried only once.
            // The map owns the translators; callers just borrow the pointer.
            translator.reset();
        }
        it = catalogues.emplace(language, std::move(translator)).first;
    }
    return it->second.get();
}

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

QString AppTexts::lookUp(const QString& language, QAnyStringView key)
{
    const QTranslator* translator = catalogue(language);
    if (!translator) {
        return {};
    }
    const QByteArray id = key.toString().toUtf8();
    return translator->translate(nullptr, id.constData());
}

QString AppTexts::get(QAnyStringView key)
{
    const QString language = AppTranslations::currentLanguage();
    QString text = lookUp(language, key);
    // An empty translation counts as missing, so it also leads to English and finally to the key.
    if (text.isEmpty() && language != kFallback) {
        text = lookUp(kFallback, key);
    }
    return text.isEmpty() ? key.toString() : text;
}

QString AppTexts::get(QAnyStringView key, std::initializer_list<Value> values)
{
    return fill(get(key), values);
}

QString AppTexts::fill(const QString& text, std::initializer_list<Value> values)
{
    QString filled;
    filled.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == u'{') {
            qsizetype end = i + 1;
            while (end < text.size() && isNameCharacter(text.at(end))) {
                ++end;
            }
            // Needs a closing brace and at least one character between, so "{}" stays as written.
            // In "{count}" end stops at 6, the name is the five characters from 1, and reading
            // resumes at 7.
            if (end < text.size() && text.at(end) == u'}' && end > i + 1) {
                const QStringView name = QStringView(text).sliced(i + 1, end - i - 1);
                const Value* match = nullptr;
                for (const Value& value : values) {
                    if (QAnyStringView::compare(value.first, name) == 0) {
                        match = &value;
                        break;
                    }
                }
                if (match) {
                    filled += match->second;
                    i = end + 1;
                    continue;
                }
            }
        }
        // Copies a single character even after a brace that matched nothing, so "{{count}" with
        // count 3 gives "{3".
        filled += text.at(i);
        ++i;
    }
    return filled;
}
