/*
 * Ties a parsed filter expression to a data set and decides, record by record, what passes. The
 * object hands itself to its parser as the data source, and the FilterField methods answer from
 * the data set. Text_ is the switch for the whole class: while it is empty, Accept and NamedFields
 * ignore the parser's nodes. FilterRecordList stands apart and thins a list by position with
 * whatever test the caller supplies.
 */
#include "storage/table_filter.h"

#include "storage/field.h"

#include <algorithm>

namespace storage {

TTableFilter::TTableFilter(TDataSet &dataSet) : DataSet(dataSet), Parser(*this) {}

void TTableFilter::SetText(const std::string &text)
{
    if (text.empty()) {
        Parser.Nodes.Clear();
        Text_.clear();
        return;
    }
    try {
        Parser.Parse(text);
    } catch (...) {
        // The failed parse went through the same parser, so the previous text is parsed again to
        // bring the nodes back in line with Text_.
        if (!Text_.empty()) {
            try {
                Parser.Parse(Text_);
            } catch (...) {
                // The fields changed since the old text was parsed; it has
                // no expression left to keep.
                Text_.clear();
            }
        }
        throw;
    }
    Text_ = text;
}

std::vector<std::int32_t> TTableFilter::NamedFields() const
{
    std::vector<std::int32_t> fields;
    if (!HasExpression())
        return fields;
    for (const TExprNode *node = Parser.Nodes.First(); node; node = node->Next.get()) {
        if (node->Kind != nkField || node->FieldIndex < 0)
            continue;
        const std::int32_t fieldNo = DataSet.Fields(node->FieldIndex).FieldNo();
        // Field numbers start at 1 here and table fields at 0; a lower number would give a
        // negative index and is left out.
        if (fieldNo >= 1)
            fields.push_back(fieldNo - 1);
    }
    // unique drops only neighbouring repeats, hence the sort first: 3, 1, 3 becomes 1, 3, 3 and
    // then 1, 3.
    std::sort(fields.begin(), fields.end());
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    return fields;
}

bool TTableFilter::Accept(TFilterOptions options, const TFilterRecordEvent &onFilterRecord)
{
    bool accept = true;
    if (onFilterRecord)
        onFilterRecord(DataSet, accept);
    // A record the handler refused stays refused; the expression is not evaluated for it.
    if (accept && HasExpression())
        accept = Parser.Evaluate(options);
    return accept;
}

int TTableFilter::FilterFieldIndex(const std::string &name)
{
    const TField *field = DataSet.FindField(name);
    for (std::int32_t i = 0; field && i < DataSet.FieldCount(); ++i)
        if (&DataSet.Fields(i) == field)
            return i;
    return -1;
}

TFieldType TTableFilter::FilterFieldType(int fieldIndex)
{
    return DataSet.Fields(fieldIndex).DataType();
}

const void *TTableFilter::FilterFieldData(int fieldIndex)
{
    const TField &field = DataSet.Fields(fieldIndex);
    // Growing the outer vector moves the inner ones without moving their bytes, so pointers handed
    // out earlier for other fields stay valid.
    if (Values.size() < static_cast<std::size_t>(DataSet.FieldCount()))
        Values.resize(static_cast<std::size_t>(DataSet.FieldCount()));
    std::vector<std::uint8_t> &value = Values[static_cast<std::size_t>(fieldIndex)];
    // One byte more than the value keeps a full-length string terminated.
    const std::size_t size = static_cast<std::size_t>(field.DataSize()) + 1;
    if (value.size() != size)
        value.assign(size, 0);
    // A field without data reads as zeros, so nothing remains of the previous record's value.
    if (!DataSet.GetFieldData(field, value.data()))
        std::fill(value.begin(), value.end(), 0);
    return value.data();
}

std::string TTableFilter::FilterFieldBlobText(int fieldIndex)
{
    std::unique_ptr<TStream> stream = DataSet.CreateBlobStream(DataSet.Fields(fieldIndex), bmRead);
    std::string text(static_cast<std::size_t>(stream->GetSize()), '\0');
    stream->SetPosition(0);
    if (!text.empty())
        stream->Read(text.data(), static_cast<std::int64_t>(text.size()));
    // The text ends at its first zero byte, as an 8-bit text does.
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

TRecordList FilterRecordList(const TRecordList &list, const std::function<bool(std::int32_t position)> &accept,
                             const std::function<void(std::int32_t percent)> &progress)
{
    TRecordList kept;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (accept(static_cast<std::int32_t>(i)))
            kept.push_back(list[i]);
        // With 4 entries the calls give 0, 25, 50 and 75, so 100 is not reached. An empty list
        // makes no call and no division.
        if (progress)
            progress(static_cast<std::int32_t>(static_cast<double>(i) / static_cast<double>(count) * 100));
    }
    return kept;
}

}  // namespace storage
