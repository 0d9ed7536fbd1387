// TKeelTableSearch: the part of the table component that filters the records
// it shows and finds records: the filter (an OnFilterRecord handler and a
// filter expression with its options), FindFirst / FindLast / FindNext /
// FindPrior, Locate and Lookup. TKeelTable derives from it and hands it the
// list it shows, the table layer and its current index through the hooks
// below.
//
// Filtering reads every record of the shown list into the active buffer in
// the filter state and keeps the accepted ones (without an OnFilterRecord
// handler only the fields the expression names are read); OnFilterProgress reports
// Trunc(i / count * 100) after record i. Setting Filter on an open table
// parses the text at once, so a bad text raises and the previous filter
// stays in force. A filter applies after opening, and again after a refresh
// or an index change, whenever Filtered is set.
//
// Locate uses the first index whose key fields are exactly the key fields
// (for string keys one whose case option equals loCaseInsensitive), walks
// the whole run of equal keys and takes the first record the component
// shows; without such an index it scans the shown records.
//
// Master/detail: with a MasterSource table and MasterFields (names of the
// master's fields separated by ";"), the component shows the range of its
// current index whose first key fields equal the master's current values,
// and follows every record the master fetches. A range needs a current
// index; applying it switches an active filter off. Setting MasterSource to
// null cancels the range.
#pragma once

#include "storage/filter_format_settings.h"
#include "storage/kde_data_set.h"
#include "storage/keel_table_io.h"
#include "storage/table_filter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace storage {

// Locate options, a bit set.
using TLocateOptions = unsigned;
constexpr TLocateOptions loCaseInsensitive = 1u << 0;
constexpr TLocateOptions loPartialKey = 1u << 1;

// A key or result value of Locate and Lookup: text, an integer, a number
// (date-time values as days since 1899-12-30) or a Boolean.
using TKeyValue = std::variant<std::string, std::int64_t, double, bool>;

class TKeelTableSearch : public TKDEDataSet {
public:
    using TFilterRecordEvent = TTableFilter::TFilterRecordEvent;
    using TFilterProgressEvent = std::function<void(TDataSet &sender, std::int32_t percent)>;

    TKeelTableSearch();
    ~TKeelTableSearch() override;

    const std::string &Filter() const { return FilterText_; }
    void SetFilter(const std::string &text);
    bool Filtered() const { return Filtered_; }
    void SetFiltered(bool filtered);
    TFilterOptions FilterOptions() const { return FilterOptions_; }
    void SetFilterOptions(TFilterOptions options);
    TFilterRecordEvent OnFilterRecord;
    TFilterProgressEvent OnFilterProgress;

    bool FindFirst() { return FindRecord(true, true); }
    bool FindLast() { return FindRecord(true, false); }
    bool FindNext() { return FindRecord(false, true); }
    bool FindPrior() { return FindRecord(false, false); }
    bool Found() const { return Found_; }

    // KeyFields are field names separated by ";"; one value per key field.
    bool Locate(const std::string &keyFields, const std::vector<TKeyValue> &keyValues, TLocateOptions options);
    // The values of ResultFields (separated by ";") of the record found, or
    // nothing; the cursor stays where it is.
    std::optional<std::vector<TKeyValue>> Lookup(const std::string &keyFields, const std::vector<TKeyValue> &keyValues,
                                                 const std::string &resultFields);

    TKeelTableSearch *MasterSource() const { return Master_; }
    // "Circular datalinks are not allowed" for a source that leads back here.
    void SetMasterSource(TKeelTableSearch *master);
    const std::string &MasterFields() const { return MasterFields_; }
    // Restores the previous names when the new ones fail.
    void SetMasterFields(const std::string &fields);
    bool RangeActive() const { return Range_; }

protected:
    // The list the component shows, its table layer and its current index
    // (-1: natural order), and the reload of that list from the table layer.
    virtual TRecordList &SearchList() = 0;
    virtual TKeelTableIO *SearchTableIO() const = 0;
    virtual std::int32_t SearchIndexNumber() const = 0;
    virtual void ReloadSearchList() = 0;

    virtual void ActivateFilter();
    virtual void DeactivateFilter();
    // Re-applies the master range and an active filter to a freshly loaded
    // list (after a refresh or an index change).
    void ReapplyRangeAndFilter();
    // The detail tables follow the record just fetched into the active
    // buffer (hasRecord false: the master shows no record).
    void NotifyDetails(bool hasRecord);
    void DoAfterOpen() override;

private:
    bool FindRecord(bool restart, bool goForward);
    // The shown position of the record matching the key, or -1; when found,
    // the record is read into Buffer.
    std::int32_t LocateRecord(const std::string &keyFields, const std::vector<TKeyValue> &keyValues,
                              TLocateOptions options, TKeelRecordBuffer &buffer);
    void ParseFilterText();
    // The filter pass without an OnFilterRecord handler: only the fields the
    // expression names are read into the active buffer, many records per
    // read of the file.
    TRecordList FilterNamedFields(const TRecordList &list, const std::function<void(std::int32_t percent)> &progress);
    bool MasterLinkActive() const;
    // The master's current values into both key buffers, then the range.
    void ApplyMasterRange(bool masterHasRecord);
    // The list becomes the entries of the current index matching the key buffers.
    void ApplyRange();
    void CancelRange();
    void ResetFilter(const std::string &previousText, TFilterOptions previousOptions);

    std::string FilterText_;
    bool Filtered_ = false;
    TFilterOptions FilterOptions_ = 0;
    bool Found_ = false;
    std::unique_ptr<TTableFilter> FilterParser;
    TKeelTableSearch *Master_ = nullptr;
    std::vector<TKeelTableSearch *> Details_;
    std::string MasterFields_;
    bool Range_ = false;
    std::int32_t KeyFieldCount_ = 0;
};

}  // namespace storage
