#include "mail/mail_texts.h"

#include "http/service_texts.h"

namespace server::MailTexts {

QString pick(const Texts& texts, const QString& language)
{
    static constexpr std::array<const char*, 6> kLanguages = {"pt", "en", "fr", "de", "it", "es"};
    const QString chosen = ServiceTexts::languageOf(language);
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (chosen == QLatin1String(kLanguages[i]))
            return QString::fromUtf8(texts[i]);
    return QString::fromUtf8(texts[0]);
}

} // namespace server::MailTexts
