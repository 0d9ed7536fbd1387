/*
 * Shows the rows of a database query as a table that turns page by page or scrolls row by row.
 * PlayItem reads the settings, builds the columns and starts an HTTP request; ReplyArrived parses
 * the XML reply, fills the columns and starts the timer; Timer1Timer then drops shown rows and
 * loads further ones until none are left. DrawTable does more than paint: it sets RowsPerPage_ and
 * RowHeight_, which the timer works with, so the table must be rendered once before rows are
 * loaded. RowsLoaded_ counts real rows in the columns, not the blanks that fill up a page.
 */
#include "preview/data/database_play_form.h"

#include <QFile>
#include <QPainter>

#include "core/clock.h"
#include "core/date_time_text.h"
#include "core/internal_inifile.h"
#include "model/database_settings.h"
#include "model/play_item.h"
#include "platform/program_folder.h"
#include "platform/xml_content.h"
#include "preview/data/http_get_thread.h"
#include "publish/url_encode.h"
#include "render/color_value.h"
#include "render/draw_text.h"

namespace preview {

namespace {

using render::TDrawText;
namespace ds = model::databasesettings;

int R(double value) { return int(core::RoundHalfEven(value)); }

// Writes Text with its top left at Origin, cut to Clip.
void WriteText(QPainter &painter, const TDrawText &text, QPoint origin, const QRect &clip)
{
    if (clip.isEmpty())
        return;
    painter.save();
    painter.setClipRect(clip);
    text.Draw(painter, QRect(origin, QSize(text.Width() + 1, text.Height())));
    painter.restore();
}

TDrawText Line(const QString &text, const QFont &font) { return TDrawText(text, font, 0, TDrawText::dtSingleLine); }

// A line from (x0, y0) up to but not including (x1, y1), as GDI draws one.
void GdiLine(QPainter &painter, int x0, int y0, int x1, int y1)
{
    // Without this an empty line would still paint one pixel, since QPainter includes the end
    // point.
    if (x0 == x1 && y0 == y1)
        return;
    // The end is pulled back one pixel towards the start: a line from x 0 to 10 paints 0 to 9.
    const int dx = x1 > x0 ? -1 : x1 < x0 ? 1 : 0;
    const int dy = y1 > y0 ? -1 : y1 < y0 ? 1 : 0;
    painter.drawLine(x0, y0, x1 + dx, y1 + dy);
}

}  // namespace

TDatabasePlayForm::TDatabasePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TDrawnPlayForm(Context, Mute, ZoomPercent, QStringLiteral("Database..."), 50)
{
}

// The request's callback uses this object, so the request is stopped before the members go.
TDatabasePlayForm::~TDatabasePlayForm() { StopRequest(); }

// Only the first line counts, without surrounding blanks. A file that cannot be opened gives an
// empty string, which makes RequestUrl fall back on the item's file name.
QString TDatabasePlayForm::ReadDatabaseUrlFile(const QString &Folder)
{
    QFile file(Folder + QStringLiteral("database_url"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readLine()).trimmed();
}

// A prefix is used as it stands, followed by "?" and the encoded query. Without one, FileName is
// the base and gets a slash if it lacks it: "base" and "base/" both give
// "base/request.php?query=...".
QByteArray TDatabasePlayForm::RequestUrl(const QString &Prefix, const QString &FileName, const QString &Query)
{
    const QByteArray query = publish::UrlEncode(Query.toUtf8(), false);
    if (!Prefix.isEmpty())
        return Prefix.toUtf8() + '?' + query;
    QByteArray base = FileName.toUtf8();
    if (!base.isEmpty() && !base.endsWith('/'))
        base += '/';
    return base + "request.php?query=" + query;
}

void TDatabasePlayForm::PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem)
{
    // The old request and timer go first, so that neither acts on the table while it is being
    // replaced.
    StopRequest();
    Timer1().Stop();
    ReadOrientation(WindowItem);
    SetBackground({PlayItem.BackgroundMode(), PlayItem.BackgroundColor1(), PlayItem.BackgroundImage()});
    // With no table DrawPicture paints nothing, so the item starts on its bare background until
    // the reply comes.
    HasTable_ = false;
    Rows_.clear();
    Document_ = QDomDocument();
    Columns_.clear();
    // The cache is keyed by the text alone, so it must be emptied before ItemFont_ can change.
    ItemTexts_.clear();
    DrawBackground();
    RenderPicture();

    core::TInternalInifile ini;
    ini.SetText(PlayItem.InternalText());
    using model::ReadSetting;
    const QString query = ReadSetting(ini, ds::kQuery);
    AlignType_ = ReadSetting(ini, ds::kAlignType);
    RefreshType_ = ReadSetting(ini, ds::kRefreshType);
    RefreshDelay_ = ReadSetting(ini, ds::kRefreshDelay);
    ShowCaption_ = ReadSetting(ini, ds::kShowCaption);
    CaptionFont_ = SettingsFont(ini, ds::kCaptionFont, CaptionColor_);
    ShowColumnCaption_ = ReadSetting(ini, ds::kShowColumnCaption);
    ColumnCaptionFont_ = SettingsFont(ini, ds::kColumnCaptionFont, ColumnCaptionColor_);
    qint32 itemColor = 0;
    ItemFont_ = SettingsFont(ini, ds::kItemFont, itemColor);
    OddLineColor_ = ReadSetting(ini, ds::kOddLineColor);
    EvenLineColor_ = ReadSetting(ini, ds::kEvenLineColor);
    ShowGrid_ = ReadSetting(ini, ds::kShowGridLine);
    GridColor_ = ReadSetting(ini, ds::kGridLineColor);
    Caption_ = PlayItem.Caption();

    std::vector<std::unique_ptr<TFieldItem>> columns;
    const int surfaceWidth = SurfaceSize().width();
    TableWidth_ = 0;
    const int count = ReadSetting(ini, ds::kFieldCount);
    for (int i = 0; i < count; ++i) {
        const QString section = ds::FieldItemSection(i);
        // An invisible field gets no column and adds nothing to the table's width.
        if (!ReadSetting(ini, ds::kFieldVisible, section))
            continue;
        columns.push_back(std::make_unique<TFieldItem>(ini, section));
        TableWidth_ += columns.back()->GetWidthPixels(surfaceWidth);
    }
    Columns_ = std::move(columns);

    const QByteArray url =
        RequestUrl(ReadDatabaseUrlFile(platform::ProgramDir()), PlayItem.FileName(), query);
    // The callback carries the generation it was started under, by which ReplyArrived recognises a
    // reply that belongs to an earlier item.
    const TGeneration generation = Generation();
    Request_ = std::make_unique<THttpGetThread>(url, this, [this, generation](const THttpGetThread::TResult &r) {
        ReplyArrived(generation, r.Ok, r.Body, r.Message);
    });
    Request_->start();
}

void TDatabasePlayForm::StopItem()
{
    Timer1().Stop();
    StopRequest();
}

void TDatabasePlayForm::StopRequest()
{
    if (Request_) {
        Request_->Stop();
        Request_.reset();
    }
}

void TDatabasePlayForm::ReplyArrived(TGeneration Generation, bool Ok, const QByteArray &Body, const QString &Message)
{
    if (Generation != this->Generation())
        return;
    StopRequest();
    if (!Ok) {
        NotifyFailed(Message);
        return;
    }
    QDomDocument document;
    QString error;
    int line = 0, column = 0;
    if (!platform::SetXmlContent(document, Body, &error, &line, &column)) {
        // A reply that cannot be parsed is reported as a failure; the table stays off and the
        // timer stopped.
        NotifyFailed(QStringLiteral("%1 (line %2, column %3)").arg(error).arg(line).arg(column));
        return;
    }
    Document_ = document;
    Rows_.clear();
    for (QDomElement row = Document_.documentElement().firstChildElement(); !row.isNull();
         row = row.nextSiblingElement())
        Rows_.push_back(row);
    // Loading starts at the second child element; element 0 is never shown.
    NextRow_ = 1;
    HasTable_ = true;
    // This first rendering sets the row metrics and counts the empty slots. LoadRows then fills
    // just that many, and the second rendering shows them.
    const int empty = RenderPicture();
    ScrollOffset_ = 0;
    RowsLoaded_ = LoadRows(empty);
    RenderPicture();
    BeginPause();
    Timer1().Start();
}

// Keeps laid-out texts, as the same values are drawn again at each scroll step. Use the returned
// reference before the next call, which may empty the cache.
const TDrawText &TDatabasePlayForm::ItemText(const QString &Value)
{
    auto text = ItemTexts_.find(Value);
    if (text == ItemTexts_.end()) {
        // Rows that have left the table are not needed again.
        if (ItemTexts_.size() > 4096)
            ItemTexts_.clear();
        text = ItemTexts_.insert(Value, Line(Value, ItemFont_));
    }
    return *text;
}

void TDatabasePlayForm::BeginPause()
{
    Scrolling_ = false;
    PauseStart_ = core::Clock().SteadyMilliseconds();
}

// Adds Count values to each column but returns only the number of real rows. Past the end it adds
// blanks marked false, so the columns stay equally long: with 3 rows left and a Count of 5 it adds
// 5 values and returns 3.
int TDatabasePlayForm::LoadRows(int Count)
{
    int read = 0;
    for (int k = 0; k < Count; ++k) {
        if (NextRow_ >= int(Rows_.size())) {
            for (const auto &column : Columns_)
                column->AddValue(QString(), false);
            continue;
        }
        const QDomElement &row = Rows_[std::size_t(NextRow_)];
        for (const auto &column : Columns_)
            column->AddValue(row.attribute(column->FieldName()), true);
        ++NextRow_;
        ++read;
    }
    return read;
}

// Takes Count values off the front of each column. The result counts the steps for which the last
// column's RemoveFirstValue returned true, so without columns it is 0.
int TDatabasePlayForm::DropRows(int Count)
{
    int dropped = 0;
    for (int k = 0; k < Count; ++k) {
        bool last = false;
        for (const auto &column : Columns_)
            last = column->RemoveFirstValue();
        if (last)
            ++dropped;
    }
    return dropped;
}

// The timer stops for good here; the last rendering shows what the columns still hold, at no
// scroll offset.
void TDatabasePlayForm::EndTable()
{
    Timer1().Stop();
    ScrollOffset_ = 0;
    RenderPicture();
}

// Runs in two states. While Scrolling_ is false it waits out the pause, then either starts to
// scroll (RefreshType_ 0) or turns a whole page. While it is true, each tick moves the table up by
// one pixel until a row has left, and then a new pause begins.
void TDatabasePlayForm::Timer1Timer()
{
    if (!Scrolling_) {
        // RefreshDelay_ is in seconds, widened before the multiplication so that a large value
        // does not overflow.
        if (core::Clock().SteadyMilliseconds() - PauseStart_ <= qint64(RefreshDelay_) * 1000)
            return;
        if (RefreshType_ == 0) {
            if (RowsLoaded_ <= 0)
                EndTable();
            else
                Scrolling_ = true;
            return;
        }
        // A page turn drops the whole page and refills it. If a 10-row page empties RowsLoaded_ to
        // 0, LoadRows is asked for 10; with 5 rows left it returns 5 and the page ends in blanks.
        RowsLoaded_ -= DropRows(RowsPerPage_);
        if (RowsLoaded_ < 0) {
            EndTable();
            return;
        }
        if (RowsLoaded_ < RowsPerPage_)
            RowsLoaded_ += LoadRows(RowsPerPage_ - RowsLoaded_);
        if (RowsLoaded_ <= 0) {
            EndTable();
            return;
        }
        BeginPause();
        RenderPicture();
        return;
    }
    ++ScrollOffset_;
    // The offset returns to 0 in the same step that drops the first row, so the next row takes
    // over the place it had already reached and the picture does not jump.
    if (ScrollOffset_ >= RowHeight_) {
        ScrollOffset_ = 0;
        RowsLoaded_ -= DropRows(1);
        if (RowsLoaded_ <= 0) {
            EndTable();
            return;
        }
        // One row more than a page is kept, for the slot that slides in from below: at 10 rows a
        // page, a drop from 11 to 10 asks for 1.
        if (RowsLoaded_ <= RowsPerPage_)
            RowsLoaded_ += LoadRows(RowsPerPage_ - RowsLoaded_ + 1);
        BeginPause();
    }
    RenderPicture();
}

int TDatabasePlayForm::DrawPicture(QPainter &Painter, const QSize &Surface)
{
    return HasTable_ ? DrawTable(Painter, Surface) : 0;
}

// Paints caption, grid, column captions and rows from top to bottom, with y as the top of what is
// still free. Returns the number of row slots without a value, which ReplyArrived uses to decide
// how many rows to load.
int TDatabasePlayForm::DrawTable(QPainter &Painter, const QSize &Surface)
{
    const int W = Surface.width();
    const int H = Surface.height();
    const int T = TableWidth_;
    // A table wider than the surface gets a negative x0 and is cut equally on both sides.
    const int x0 = (W - T) / 2;
    const int right = (W + T) / 2;
    int y = 0;
    const QColor grid = render::ColorFromValue(GridColor_);

    if (ShowCaption_ && !Caption_.isEmpty()) {
        y = 2;
        const TDrawText text = Line(Caption_, CaptionFont_);
        Painter.setPen(render::ColorFromValue(CaptionColor_));
        text.Draw(Painter, QRect((W - text.Width()) / 2, y, text.Width() + 1, text.Height()));
        y += text.Height() + 2;
    }
    if (ShowGrid_) {
        Painter.setPen(grid);
        GdiLine(Painter, x0, y, right, y);
        GdiLine(Painter, x0, y, x0, H);
        int x = x0;
        for (std::size_t c = 0; c < Columns_.size(); ++c) {
            // The last line moves in by one pixel, because the horizontal lines stop just before
            // right; otherwise it would stand outside the corner.
            x += Columns_[c]->GetWidthPixels(W) - (c + 1 == Columns_.size() ? 1 : 0);
            GdiLine(Painter, x, y, x, H);
        }
        y += 2;
    }
    const auto offset = [this](int columnWidth, int textWidth) {
        // AlignType_ 0 centres a text in its column; other values leave it at the left edge.
        return AlignType_ == 0 ? (columnWidth - textWidth) / 2 : 0;
    };
    if (ShowColumnCaption_) {
        Painter.setPen(render::ColorFromValue(ColumnCaptionColor_));
        int x = x0;
        int height = 0;
        for (const auto &column : Columns_) {
            const int cw = column->GetWidthPixels(W);
            const TDrawText text = Line(column->Caption(), ColumnCaptionFont_);
            WriteText(Painter, text, QPoint(x + 1 + offset(cw, text.Width()), y + 1),
                      QRect(x + 1, y, cw - 1, text.Height()));
            x += cw;
            height = text.Height();
        }
        y += height;
        y += 2;
        if (ShowGrid_) {
            Painter.setPen(grid);
            GdiLine(Painter, x0, y, right, y);
            y += 2;
        }
    }

    const int th = Line(QStringLiteral("ABCD"), ItemFont_).Height();
    // Each row needs the text height and 2 pixels. At least one row is assumed even when no space
    // is left, which also keeps the division below from dividing by 0.
    RowsPerPage_ = std::max(1, (H - y) / (th + 2));
    // The height is kept as a fraction so that the rows fill the surface evenly. With 203 pixels
    // and th 18 there are 10 rows of 20.3: RowHeight_ is 20, but row 9 starts at 183, not 180, as
    // each position is rounded from i * h.
    const double h = std::max(0.0, double(H - y) / RowsPerPage_);
    RowHeight_ = R(h);
    // Scrolling shows parts of two rows at the edges, so it needs one slot more than a page.
    const int slotCount = RefreshType_ == 0 ? RowsPerPage_ + 1 : RowsPerPage_;
    int empty = 0;
    for (int i = 0; i < slotCount; ++i) {
        const int r = R(i * h) - ScrollOffset_;
        const int textTop = y + r + (RowHeight_ - th) / 2;
        int x = x0;
        for (std::size_t c = 0; c < Columns_.size(); ++c) {
            const TFieldItem &column = *Columns_[c];
            const int cw = column.GetWidthPixels(W);
            QString value;
            bool even = false;
            const bool has = column.GetValue(i, value, even);
            // LoadRows fills all columns together, so the first one alone tells whether a slot is
            // empty.
            if (c == 0 && !has)
                ++empty;
            if (!value.isEmpty()) {
                const TDrawText &text = ItemText(value);
                Painter.setPen(render::ColorFromValue(even ? EvenLineColor_ : OddLineColor_));
                // The first row slides up under the captions while scrolling, so its clip starts
                // at the table's top and shrinks with the offset.
                const int clipTop = i == 0 ? y : y + r;
                const int clipBottom = y + r + RowHeight_;
                WriteText(Painter, text, QPoint(x + 1 + offset(cw, text.Width()), textTop),
                          QRect(x + 1, clipTop, cw - 1, clipBottom - clipTop));
            }
            x += cw;
        }
        if (ShowGrid_) {
            Painter.setPen(grid);
            // The line lies on the slot's last pixel row and moves with the scroll offset.
            const int gy = y - ScrollOffset_ + R((i + 1) * h) - 1;
            GdiLine(Painter, x0, gy, right, gy);
        }
    }
    return empty;
}

}  // namespace preview
