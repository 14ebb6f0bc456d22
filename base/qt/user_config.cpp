/*
 * Keeps per-user settings in an INI file named UserConfigFileName inside the given folder; with an
 * empty folder no file is opened, reads return an empty QVariant and writes are dropped.
 */
#include "base/qt/user_config.h"

#include "base/places.h"

#include <QSettings>

namespace korvald {

TUserConfig::TUserConfig(const std::string& configDir) {
    if (!configDir.empty())
        File = std::make_unique<QSettings>(FilePath(configDir), QSettings::IniFormat);
}

TUserConfig::~TUserConfig() = default;

QString TUserConfig::FilePath(const std::string& configDir) {
    return QString::fromStdString(configDir + "/" + UserConfigFileName);
}

QVariant TUserConfig::Value(const QString& key) const {
    return File ? File->value(key) : QVariant();
}

void TUserConfig::SetValue(const QString& key, const QVariant& value) {
    if (!File)
        return;
    File->setValue(key, value);
    File->sync();
}

} // namespace korvald
