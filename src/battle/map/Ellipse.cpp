#include "battle/map/Ellipse.h"

namespace brakkon {

void forEachEllipseRow(int a, int b, const std::function<void(int dy, int reach)>& onRow) {
    if (b == 0) return onRow(0, a);

    const double a2 = 1.0 * a * a;
    const double b2 = 1.0 * b * b;
    const double crit1 = -(a2 / 4 + a % 2 + b2);
    const double crit2 = -(b2 / 4 + b % 2 + a2);
    const double crit3 = -(b2 / 4 + b % 2);

    // Walks the outline from its top to its side; t is how far the walk has strayed from it.
    int x = 0;
    int y = b;
    double t = -a2 * y;
    const auto stepAcross = [&] { t += 2 * b2 * ++x; };
    const auto stepDown = [&] { t -= 2 * a2 * --y; };

    while (y >= 0 && x <= a) {
        if (t + b2 * x <= crit1 || t + a2 * y <= crit3) {
            stepAcross();
            continue;
        }
        onRow(-y, x);
        if (y != 0) onRow(y, x);
        if (t - a2 * y <= crit2) stepAcross();
        stepDown();
    }
}

}  // namespace brakkon
