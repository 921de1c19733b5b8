// Feeds arbitrary bytes to the lower-third reader as a stored list, then opens each lower
// third in the form and saves it untouched. Every saved value lies within its control's
// range (no stored number reaches an int through an undefined conversion), and saving the
// saved record again gives the same record.
#include "editors/lowerthirds/LowerThirdForm.h"
#include "model/service/LowerThird.h"

#include "common/FuzzCheck.h"
#include "common/FuzzWidgets.h"

#include <QApplication>
#include <QJsonObject>
#include <QPushButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Enough records to reach the reader's odd cases; each form draws every design thumbnail.
constexpr qsizetype kMaxRecords = 8;

bool within(double value, double minimum, double maximum)
{
    return std::isfinite(value) && value >= minimum && value <= maximum;
}

bool wholeSteps(double value, double scale)
{
    const double scaled = value * scale;
    return std::abs(scaled - std::round(scaled)) < 1e-6;
}

bool optionalWithin(const std::optional<double>& value, double minimum, double maximum)
{
    return !value || (within(*value, minimum, maximum) && wholeSteps(*value, 1));
}

ryx::LowerThird savedThroughForm(const ryx::LowerThird& record)
{
    ryx::LowerThirdForm form(record, nullptr, {});
    bool accepted = false;
    QObject::connect(&form, &QDialog::accepted, [&accepted] { accepted = true; });
    auto* save = form.findChild<QPushButton*>(u"Primary"_s);
    ryx::fuzz::check(save != nullptr);
    // Save stays disabled for an empty title; the record is still what Save would store.
    if (save->isEnabled()) {
        save->click();
        ryx::fuzz::check(accepted);
    }
    return form.lowerThird;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ryx::fuzz::startWidgetApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<ryx::LowerThird> records = ryx::lowerThirdsFromJsonText(bytes);
    for (qsizetype i = 0; i < records.size() && i < kMaxRecords; ++i) {
        const ryx::LowerThird& record = records.at(i);
        const ryx::LowerThird saved = savedThroughForm(record);
        ryx::fuzz::check(saved.id == record.id || (record.id.isEmpty() && !saved.id.isEmpty()));
        ryx::fuzz::check(saved.title == record.title && saved.subtitle == record.subtitle);
        ryx::fuzz::check(saved.accentHex == record.accentHex && saved.textColorHex == record.textColorHex);
        ryx::fuzz::check(saved.templateID == record.templateID);
        ryx::fuzz::check(within(saved.backgroundOpacity, 0, 1) && wholeSteps(saved.backgroundOpacity, 100));
        ryx::fuzz::check(within(saved.bottomOffsetFraction, 0, 0.25) && wholeSteps(saved.bottomOffsetFraction, 1000));
        ryx::fuzz::check(optionalWithin(saved.titleFontSize, 12, 72));
        ryx::fuzz::check(optionalWithin(saved.subtitleFontSize, 8, 48));
        ryx::fuzz::check(optionalWithin(saved.autoHideSeconds, 2, 120));
        ryx::fuzz::check(saved.titleFontSize.has_value() == record.titleFontSize.has_value());
        ryx::fuzz::check(saved.subtitleFontSize.has_value() == record.subtitleFontSize.has_value());
        ryx::fuzz::check(saved.autoHideSeconds.has_value() == record.autoHideSeconds.has_value());
        const int alignment = int(saved.horizontalAlignment);
        ryx::fuzz::check(alignment >= 0 && alignment <= 2);

        const ryx::LowerThird again = savedThroughForm(saved);
        ryx::fuzz::check(ryx::lowerThirdToJson(again) == ryx::lowerThirdToJson(saved));
    }
    return 0;
}
