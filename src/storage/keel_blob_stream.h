// TKeelBlobStream: the stream CreateBlobStream hands to the application for
// one blob field of a table component. bmRead and bmReadWrite start with a
// copy of the active record's value; bmWrite starts empty and empties the
// record's value at once. Every write in bmWrite or bmReadWrite copies the
// whole content back into the active record buffer and raises the field-change
// event; writes in bmRead change only the stream's own copy. The stream must
// not outlive its data set.
#pragma once

#include "storage/algo/memory_stream.h"
#include "storage/data_set_types.h"

namespace storage {

class TField;
class TKDEDataSet;

class TKeelBlobStream : public TMemoryStream {
public:
    // "Invalid class typecast" when the field's data set is no table component.
    TKeelBlobStream(TField &field, TBlobStreamMode mode);

    std::int64_t Write(const void *buffer, std::int64_t count) override;
    bool Modified() const { return modified_; }

private:
    void CopyToHolder();

    TField &field_;
    TKDEDataSet &table_;
    TBlobStreamMode mode_;
    bool modified_ = false;
};

}  // namespace storage
