// The eleven tables of a project database, opened by the caller, through
// which the items read and write their rows. Each table holds its rows in the
// order in which a pre-order walk of the tree reaches the items, every parent
// row carrying the number of its children, so readers consume rows in the
// same walk. The tables are not owned.
#pragma once

namespace storage {
class TDataSet;
}

namespace model {

struct TProjectTables {
    storage::TDataSet *Region = nullptr;
    storage::TDataSet *Content = nullptr;
    storage::TDataSet *Script = nullptr;
    storage::TDataSet *Period = nullptr;
    storage::TDataSet *Program = nullptr;
    storage::TDataSet *Window = nullptr;
    storage::TDataSet *Play = nullptr;
    storage::TDataSet *PlayPeriod = nullptr;
    storage::TDataSet *RelatedPlayPlay = nullptr;
    storage::TDataSet *Spot = nullptr;
    storage::TDataSet *SpotPeriod = nullptr;
};

}  // namespace model
