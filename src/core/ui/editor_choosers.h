// The choosers the edit dialogs ask the user with: a file to open, a colour,
// a font. The dialogs reach them only through Choosers(), so tests install
// their own answers (TScopedChoosers) where the program shows Qt's dialogs.
// Each returns true when the user chose, with the choice in the out value;
// on false the value is unchanged. Interface thread only.
#pragma once

#include <QString>

class QWidget;

namespace core {

// A font as the play items keep it; Color has red in the low byte.
struct TFontChoice {
    QString Name;
    int Size = 0;
    bool Bold = false;
    bool Italic = false;
    int Color = 0;
};

class TEditorChoosers {
public:
    virtual ~TEditorChoosers() = default;

    // filter: "description|patterns|..." (TFileOpenUtilityDialogs);
    // the dialog starts on fileName when that file exists.
    virtual bool ChooseOpenFile(QWidget *parent, const QString &filter, QString &fileName) = 0;
    // Several files at once, no filter.
    virtual bool ChooseOpenFiles(QWidget *parent, QStringList &fileNames) = 0;
    virtual bool ChooseColor(QWidget *parent, int &color) = 0;
    // Name, size, bold and italic; the colour is kept.
    virtual bool ChooseFont(QWidget *parent, TFontChoice &font) = 0;
};

// The installed choosers: Qt's file, colour and font dialogs unless a
// TScopedChoosers lives.
TEditorChoosers &Choosers();

// Installs `choosers` for its own lifetime.
class TScopedChoosers {
public:
    explicit TScopedChoosers(TEditorChoosers &choosers);
    ~TScopedChoosers();
    TScopedChoosers(const TScopedChoosers &) = delete;
    TScopedChoosers &operator=(const TScopedChoosers &) = delete;

private:
    TEditorChoosers *previous_;
};

}  // namespace core
