// The defaults that the edit dialogs save for new play items of a kind, in
// doruneditor.exeparameter.ini in the data folder: one section per kind code
// in decimal ("1", "20"), keys named after the item's parameters, integers
// and colours in decimal, Booleans 1 and 0, texts as they are. Section
// "General" holds the stamp AppVersion = "0.17 EVALUATION"; a file stamped
// otherwise is deleted when the store is created. Nothing is cached: every
// read and write goes to the file. Each reader supplies its own default.
// Owned by the configuration manager; needs AppDataUtility.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

namespace platform {
class TIniFile;
}

namespace core {

class TDefaultParameterSettings {
public:
    static inline const QString AppVersion = QStringLiteral("0.17 EVALUATION");

    // Checks the stamp (deleting a file of another version) and writes it.
    TDefaultParameterSettings();
    ~TDefaultParameterSettings();
    TDefaultParameterSettings(const TDefaultParameterSettings &) = delete;
    TDefaultParameterSettings &operator=(const TDefaultParameterSettings &) = delete;

    static QString FileName();

    QString ReadString(std::uint8_t kind, const QString &name, const QString &defaultValue) const;
    // A value that is not an integer reads as the default.
    int ReadInteger(std::uint8_t kind, const QString &name, int defaultValue) const;
    // True for any non-zero integer.
    bool ReadBool(std::uint8_t kind, const QString &name, bool defaultValue) const;
    void WriteString(std::uint8_t kind, const QString &name, const QString &value);
    void WriteInteger(std::uint8_t kind, const QString &name, int value);
    void WriteBool(std::uint8_t kind, const QString &name, bool value);

private:
    std::unique_ptr<platform::TIniFile> ini_;
};

}  // namespace core
