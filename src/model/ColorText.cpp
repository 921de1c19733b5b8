/*
 * Converts colours to and from two text forms that differ in where alpha stands. Half-transparent
 * red (alpha 128) is "#80ff0000" as store text and "#FF000080" as hex text, and each reader would
 * accept the other's eight digits as a different colour, so writer and reader must come from the
 * same pair.
 */
#include "model/ColorText.h"

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// ASCII only: QChar's digit tests also take other scripts' digits.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}
} // namespace

QString colorToStoreText(const QColor& color)
{
    return color.name(QColor::HexArgb);
}

QColor colorFromStoreText(const QString& text, const QColor& fallback)
{
    const QColor color(text);
    return color.isValid() ? color : fallback;
}

QColor readStoreColor(const QJsonObject& object, QLatin1StringView key, const QColor& current)
{
    // A missing or non-text value becomes an empty string, which names no colour and so yields the
    // current one.
    return colorFromStoreText(object.value(key).toString(), current);
}

QString colorToHex(const QColor& color)
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    const QColor rgb = color.toRgb();
    QString text(u'#');
    const auto append = [&text](int channel) {
        text += QChar(kDigits[channel >> 4 & 0xf]);
        text += QChar(kDigits[channel & 0xf]);
    };
    append(rgb.red());
    append(rgb.green());
    append(rgb.blue());
    if (rgb.alpha() != 255)
        append(rgb.alpha());
    return text;
}

QColor colorFromHex(const QString& text, const QColor& fallback)
{
    QStringView digits = QStringView(text).trimmed();
    if (digits.startsWith(u'#'))
        digits = digits.mid(1);
    // Counted after trimming and after removing one "#", so "# FF8000" has seven characters left
    // and is refused.
    if (digits.size() != 6 && digits.size() != 8)
        return fallback;
    quint32 value = 0;
    for (const QChar c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return fallback;
        // Eight digits of four bits fill the 32 bits exactly.
        value = value << 4 | quint32(digit);
    }
    if (digits.size() == 6)
        return QColor(int(value >> 16 & 0xff), int(value >> 8 & 0xff), int(value & 0xff));
    // "FF800040" gives red 255, green 128, blue 0 and alpha 64.
    return QColor(int(value >> 24), int(value >> 16 & 0xff), int(value >> 8 & 0xff), int(value & 0xff));
}

QColor parseHexColor(const QString& text)
{
    return colorFromHex(text, QColor());
}

} // namespace ryx
