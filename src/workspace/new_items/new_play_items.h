// How a new play item of each kind is made: its caption and names, and its
// defaults, read from the default-parameter store under the kind's section
// with the built-in value when the store lacks the key, in one table with an
// entry per kind of model::TPlayItemType. File kinds take a file name; the
// text item its text; the PIS item its source. Some kinds get a settings text
// (TInternalInifile) in InternalText.
//
// FileKind tells whether an item whose file exists goes into the play list
// without a dialog. KindOfFile picks the kind that AddFile makes for a file
// by its extension.
//
// The standard table is built once (Standard) and then only read.
#pragma once

#include "model/kind_table.h"
#include "model/play_item_type.h"

#include <QLocale>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace core {
class TDefaultParameterSettings;
}

namespace model {
class TPlayItem;
}

namespace platform {
class TTranslator;
}

namespace workspace {

// What a new item's defaults depend on besides the store.
struct TNewItemContext {
    const core::TDefaultParameterSettings &Defaults;
    const platform::TTranslator &Translator;
    // The setting WeatherServer, the address of new weather items.
    QString WeatherServer;
    // True where the locale's territory has the calling code 1: the weather
    // and sensor texts then show Fahrenheit, untranslated.
    bool CallingCode1 = false;
    // Today at midnight, a day count.
    double Today = 0;
};

struct TPlayEditServices;

// The context from the editors' services: the store and the weather server
// of the settings, the default locale, and today by the suite's clock.
TNewItemContext MakeNewItemContext(const TPlayEditServices &services, const platform::TTranslator &translator);

// True for the territories of the calling code 1.
bool HasCallingCode1(const QLocale &locale);

class TNewPlayItemKind {
public:
    using Step = std::function<void(model::TPlayItem &item, const QString &argument, const TNewItemContext &context)>;

    bool FileKind = false;
    // Caption, names and fields, in order.
    std::vector<Step> Steps;
};

class TNewPlayItems {
public:
    // Replaces an earlier entry of the kind.
    void Add(model::TPlayItemType kind, std::unique_ptr<TNewPlayItemKind> entry);
    // The entry of the code, or null.
    const TNewPlayItemKind *Find(std::uint8_t code) const;

    // A new item of the kind with its caption, names and defaults; null for
    // a kind without an entry.
    std::unique_ptr<model::TPlayItem> Make(model::TPlayItemType kind, const QString &argument,
                                           const TNewItemContext &context) const;

    static const TNewPlayItems &Standard();

    // The kind AddFile makes for the file's extension (letter case ignored),
    // none for an extension outside the lists.
    static std::optional<model::TPlayItemType> KindOfFile(const QString &fileName);
    // The caption of a file item: the name without folder and extension, at
    // most 50 characters.
    static QString FileCaption(const QString &fileName);

private:
    model::TKindTable<std::unique_ptr<TNewPlayItemKind>> entries_;
};

}  // namespace workspace
