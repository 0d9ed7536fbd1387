// The player of database items (kind 23): rows fetched from a database content
// server shown as a table (optional caption, column captions, grid lines)
// whose rows scroll up one at a time (RefreshType 0) or are replaced a page at
// a time (other values), pausing RefreshDelay seconds.
//
// Request: the first line of "database_url" beside the program, when there is
// one, + "?" + the Query; else FileName (with "/" appended when missing) +
// "request.php?query=" + the Query. The Query goes percent-encoded as UTF-8
// (publish::UrlEncode, blanks as "%20"), so letters, digits and "-._" pass
// as they are. Reply: XML whose root's first child element (the field list)
// is skipped and whose later child elements are the rows; a cell is the
// row's attribute named by the column's FieldName, empty when the row lacks
// it.
//
// States: Play reads the settings, shows the background and starts the GET on
// a worker thread (THttpGetThread) and returns; the reply, when it comes for
// the current Play, makes the table and starts the 50 ms timer (paused ->
// scrolling -> paused ...; the table ends, timer off, when the rows run out).
// A failed request or a reply that is not XML is posted as the late failure
// with the client's or the XML reader's message and the background stays. A
// database item has no end: the player never posts finished. Stop ends the
// timer and the request (waiting about a second at most for the worker).
#pragma once

#include <QDomElement>
#include <QFont>
#include <QHash>

#include <memory>
#include <vector>

#include "preview/data/field_item.h"
#include "preview/drawn/drawn_play_form.h"
#include "render/draw_text.h"

namespace preview {

class THttpGetThread;

class TDatabasePlayForm : public TDrawnPlayForm {
    Q_OBJECT
public:
    TDatabasePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TDatabasePlayForm() override;

    // The first line of "database_url" in Folder; empty when it cannot be read.
    static QString ReadDatabaseUrlFile(const QString &Folder);
    static QByteArray RequestUrl(const QString &Prefix, const QString &FileName, const QString &Query);

    bool Requesting() const { return Request_ != nullptr; }
    bool Scrolling() const { return Scrolling_; }
    int RowsPerPage() const { return RowsPerPage_; }
    int RowHeight() const { return RowHeight_; }
    int RowsLoaded() const { return RowsLoaded_; }
    int ScrollOffset() const { return ScrollOffset_; }
    int TableWidth() const { return TableWidth_; }
    const std::vector<std::unique_ptr<TFieldItem>> &Columns() const { return Columns_; }

    int LoadRows(int Count);
    int DropRows(int Count);
    void Timer1Timer() override;

protected:
    void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) override;
    void StopItem() override;
    int DrawPicture(QPainter &Painter, const QSize &Surface) override;

private:
    void StopRequest();
    void ReplyArrived(TGeneration Generation, bool Ok, const QByteArray &Body, const QString &Message);
    int DrawTable(QPainter &Painter, const QSize &Surface);
    void EndTable();
    void BeginPause();
    // The cell text laid out in the item font, once per text and item.
    const render::TDrawText &ItemText(const QString &Value);

    std::unique_ptr<THttpGetThread> Request_;
    bool HasTable_ = false;
    std::vector<QDomElement> Rows_;
    QDomDocument Document_;
    int NextRow_ = 1;
    int AlignType_ = 0;
    int RefreshType_ = 0;
    int RefreshDelay_ = 5;
    bool ShowCaption_ = false;
    QString Caption_;
    QFont CaptionFont_, ColumnCaptionFont_, ItemFont_;
    qint32 CaptionColor_ = 0, ColumnCaptionColor_ = 0;
    bool ShowColumnCaption_ = true;
    qint32 OddLineColor_ = 0, EvenLineColor_ = 0;
    bool ShowGrid_ = true;
    qint32 GridColor_ = 0;
    std::vector<std::unique_ptr<TFieldItem>> Columns_;
    int TableWidth_ = 0;
    int RowsPerPage_ = 1;
    int RowHeight_ = 0;
    int RowsLoaded_ = 0;
    int ScrollOffset_ = 0;
    bool Scrolling_ = false;
    qint64 PauseStart_ = 0;
    QHash<QString, render::TDrawText> ItemTexts_;
};

}  // namespace preview
