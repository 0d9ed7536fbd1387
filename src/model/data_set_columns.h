// Column access of the project tables for the items' row readers and
// writers. Texts are stored as UTF-8 (the editor's "ANSI" text is UTF-8 as
// well); the items' byte fields live in Integer columns. A column that is
// missing raises the data set's "Field '<name>' not found".
#pragma once

#include <QString>
#include <cstdint>

namespace storage {
class TDataSet;
}

namespace model {

bool HasColumn(const storage::TDataSet &table, const char *name);

std::int32_t ReadInteger(const storage::TDataSet &table, const char *name);
std::uint8_t ReadByte(const storage::TDataSet &table, const char *name);
bool ReadBoolean(const storage::TDataSet &table, const char *name);
double ReadDateTime(const storage::TDataSet &table, const char *name);
QString ReadText(const storage::TDataSet &table, const char *name);

void WriteInteger(storage::TDataSet &table, const char *name, std::int32_t value);
void WriteBoolean(storage::TDataSet &table, const char *name, bool value);
void WriteDateTime(storage::TDataSet &table, const char *name, double value);
void WriteText(storage::TDataSet &table, const char *name, const QString &value);

// Before a child is read from `table`: raises EDataError when a parent's
// count promises a row that the table no longer has (a damaged file).
void RequireRow(const storage::TDataSet &table, const char *tableName);

// After the whole tree is read: raises EDataError when `table` holds rows
// that no parent's count took in (a count too low, or negative), which a
// later save would drop for good.
void RequireNoRowLeft(const storage::TDataSet &table, const char *tableName);

}  // namespace model
