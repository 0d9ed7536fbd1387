// TTableFilter: the filter of a table component. It holds the filter text's
// parsed expression over the data set's fields (each field operand reads the
// value of the record being filtered through the data set's GetFieldData,
// into a buffer kept per field, so evaluating allocates nothing for fixed-size
// values), and tests one record as filtering and FindRecord do: the
// OnFilterRecord handler first, with Accept preset to true, then the
// expression when there is one.
//
// SetText parses at once, so a bad text raises before anything changes, and
// leaves the previous expression in force when it fails.
#pragma once

#include "storage/data_set.h"
#include "storage/filter_data_source.h"
#include "storage/filter_parser.h"
#include "storage/keel_table_io.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace storage {

class TTableFilter final : public TFilterDataSource {
public:
    using TFilterRecordEvent = std::function<void(TDataSet &dataSet, bool &accept)>;

    explicit TTableFilter(TDataSet &dataSet);

    // Parses a non-empty text; an empty text removes the expression.
    void SetText(const std::string &text);
    const std::string &Text() const { return Text_; }
    bool HasExpression() const { return !Text_.empty(); }

    // The fields the expression reads, as table field numbers (field number
    // - 1), each once in ascending order; a record read for the expression
    // alone needs no other.
    std::vector<std::int32_t> NamedFields() const;

    // Tests the record the data set's filter buffer holds.
    bool Accept(TFilterOptions options, const TFilterRecordEvent &onFilterRecord);

    // TFilterDataSource
    int FilterFieldIndex(const std::string &name) override;
    TFieldType FilterFieldType(int fieldIndex) override;
    const void *FilterFieldData(int fieldIndex) override;
    std::string FilterFieldBlobText(int fieldIndex) override;

private:
    TDataSet &DataSet;
    TFilterParser Parser;
    std::string Text_;
    std::vector<std::vector<std::uint8_t>> Values;
};

// The entries of list whose positions accept takes, in order; after each
// position i, progress receives Trunc(i / count * 100).
TRecordList FilterRecordList(const TRecordList &list, const std::function<bool(std::int32_t position)> &accept,
                             const std::function<void(std::int32_t percent)> &progress);

}  // namespace storage
