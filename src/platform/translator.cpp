/*
 * Passes a text lookup to the active language filter, or returns the English default when none is
 * active.
 */
#include "platform/translator.h"

#include "platform/language_filter.h"

namespace platform {

QString TTranslator::Lookup(const QString &key, const QString &englishDefault) const
{
    const TLanguageFilter *filter = TLanguageFilter::Active();
    return filter ? filter->Lookup(section_, key, englishDefault) : englishDefault;
}

}  // namespace platform
