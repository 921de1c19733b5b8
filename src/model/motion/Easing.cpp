/*
 * Evaluates cubic timing curves and translates them to and from JSON. Evaluation first solves the
 * curve's x polynomial for its parameter, then uses that parameter in the y polynomial. For
 * storage, an exact match with the table of named curves gives a name and anything else four
 * numbers.
 */
#include "model/motion/Easing.h"

#include <QJsonArray>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

struct NamedEasing {
    QLatin1StringView name;
    Easing easing;
};

// These names are stored in JSON: after renaming one, files with the old name would read as
// linear.
constexpr std::array<NamedEasing, 6> kNamedEasings = {{
    {"linear"_L1, Easing::linear()},
    {"easeIn"_L1, Easing::easeIn()},
    {"easeOut"_L1, Easing::easeOut()},
    {"easeInOut"_L1, Easing::easeInOut()},
    {"expoOut"_L1, Easing::expoOut()},
    {"backOut"_L1, Easing::backOut()},
}};

// One coordinate of the curve at parameter t, with the end points fixed at 0 and 1, which is why
// the first term of the cubic is absent.
double bezier(double t, double p1, double p2)
{
    const double u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

} // namespace

double Easing::valueAt(double x) const
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    if (*this == linear())
        return x;

    // Newton first; the bounded bisection takes over when the slope flattens or Newton
    // has not converged within its eight steps.
    double t = x;
    // For easeInOut at x = 0.5 the first guess t = 0.5 already gives an x of 0.5, so the loop ends
    // at once and y is 0.5.
    bool solved = false;
    for (int step = 0; step < 8; ++step) {
        const double error = bezier(t, x1, x2) - x;
        if (std::abs(error) < 1e-6) {
            solved = true;
            break;
        }
        const double u = 1 - t;
        // The derivative of the x polynomial at t.
        const double slope = 3 * u * u * x1 + 6 * u * t * (x2 - x1) + 3 * t * t * (1 - x2);
        // Dividing by a slope near zero would throw t far away.
        if (std::abs(slope) < 1e-6)
            break;
        t -= error / slope;
    }
    if (!solved) {
        // Halving relies on x rising with t, which holds while x1 and x2 lie in 0..1. Forty
        // halvings bound the work even if the tolerance is not met.
        double lo = 0;
        double hi = 1;
        t = x;
        for (int iteration = 0; iteration < 40; ++iteration) {
            const double h = bezier(t, x1, x2);
            if (std::abs(h - x) < 1e-6)
                break;
            if (x > h)
                lo = t;
            else
                hi = t;
            t = (lo + hi) / 2;
        }
    }
    return bezier(t, y1, y2);
}

QString easingName(const Easing& easing)
{
    for (const NamedEasing& named : kNamedEasings) {
        if (named.easing == easing)
            return named.name;
    }
    return {};
}

std::optional<Easing> easingByName(const QString& name)
{
    for (const NamedEasing& named : kNamedEasings) {
        if (name == named.name)
            return named.easing;
    }
    return std::nullopt;
}

QJsonValue easingToJson(const Easing& easing)
{
    const QString name = easingName(easing);
    if (!name.isEmpty())
        return name;
    return QJsonArray{easing.x1, easing.y1, easing.x2, easing.y2};
}

Easing easingFromJson(const QJsonValue& value)
{
    if (value.isString())
        return easingByName(value.toString()).value_or(Easing::linear());
    // A missing value gives an empty array here and therefore the linear curve.
    const QJsonArray numbers = value.toArray();
    if (numbers.size() != 4)
        return Easing::linear();
    return {numbers.at(0).toDouble(0), numbers.at(1).toDouble(0), numbers.at(2).toDouble(0),
            numbers.at(3).toDouble(0)};
}

} // namespace ryx
