#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <string>

class QSettings;

namespace korvald {

// What the program keeps for its user between runs and never in MB.INI: the last folder of each
// kind of file, the recent models, the main window's place. It lives in the user's
// configuration folder; without one nothing is kept.
class TUserConfig {
public:
    explicit TUserConfig(const std::string& configDir);
    ~TUserConfig();
    TUserConfig(const TUserConfig&) = delete;
    TUserConfig& operator=(const TUserConfig&) = delete;

    static QString FilePath(const std::string& configDir);

    QVariant Value(const QString& key) const;
    // Written through at once, so that every other reader of the file sees it.
    void SetValue(const QString& key, const QVariant& value);

private:
    std::unique_ptr<QSettings> File;
};

} // namespace korvald
