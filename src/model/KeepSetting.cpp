#include "model/KeepSetting.h"

namespace ryx {

void keepSetting(QSettings& settings, const QString& key, const QVariant& value)
{
    if (!settings.contains(key) || settings.value(key).toString() != value.toString())
        settings.setValue(key, value);
}

} // namespace ryx
