#include "rules/kwota.h"

#include <cmath>
#include <limits>

Kwota Kwota::fromDouble(double zlote)
{
    const double units = std::round(zlote * double(kZloty));
    if (!(units > double(std::numeric_limits<qint64>::min()) && units < double(std::numeric_limits<qint64>::max())))
        return Kwota();
    return Kwota(qint64(units));
}
