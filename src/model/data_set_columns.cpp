/*
 * Moves single values between the current row of a project table and the types the items use,
 * looking each column up by name on every call. None of these functions moves the table, appends a
 * row or posts one; that stays with the caller. The two row checks look only at whether the table
 * is at its end.
 */
#include "model/data_set_columns.h"

#include "model/model_errors.h"
#include "storage/data_set.h"

namespace model {

bool HasColumn(const storage::TDataSet &table, const char *name)
{
    // FindField gives null for an absent column, so a caller can test for it before a read that
    // would raise.
    return table.FindField(name) != nullptr;
}

std::int32_t ReadInteger(const storage::TDataSet &table, const char *name)
{
    return table.FieldByName(name).AsInteger();
}

std::uint8_t ReadByte(const storage::TDataSet &table, const char *name)
{
    // Keeps the low eight bits without a range check: a stored 256 reads as 0, and -1 as 255.
    return static_cast<std::uint8_t>(ReadInteger(table, name));
}

bool ReadBoolean(const storage::TDataSet &table, const char *name)
{
    return table.FieldByName(name).AsBoolean();
}

double ReadDateTime(const storage::TDataSet &table, const char *name)
{
    return table.FieldByName(name).AsDateTime();
}

QString ReadText(const storage::TDataSet &table, const char *name)
{
    return QString::fromStdString(table.FieldByName(name).AsString());
}

void WriteInteger(storage::TDataSet &table, const char *name, std::int32_t value)
{
    table.FieldByName(name).SetAsInteger(value);
}

void WriteBoolean(storage::TDataSet &table, const char *name, bool value)
{
    table.FieldByName(name).SetAsBoolean(value);
}

void WriteDateTime(storage::TDataSet &table, const char *name, double value)
{
    table.FieldByName(name).SetAsDateTime(value);
}

void WriteText(storage::TDataSet &table, const char *name, const QString &value)
{
    table.FieldByName(name).SetAsString(value.toStdString());
}

void RequireRow(const storage::TDataSet &table, const char *tableName)
{
    if (table.Eof())
        throw EDataError(QStringLiteral("The project file is damaged: table \"%1\" has fewer rows than its items need.")
                             .arg(QLatin1String(tableName)));
}

void RequireNoRowLeft(const storage::TDataSet &table, const char *tableName)
{
    // Relies on the readers having moved past each row they took; otherwise the last row read
    // would count as left over.
    if (!table.Eof())
        throw EDataError(QStringLiteral("The project file is damaged: table \"%1\" has rows that no item reads.")
                             .arg(QLatin1String(tableName)));
}

}  // namespace model
