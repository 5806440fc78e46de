// Angles, distances and roots. Angles are in degrees and count counter-clockwise on the screen: 0 points
// right and 90 straight up.
#pragma once

#include <array>
#include <vector>

namespace brakkon::NMath {

double Distance(double x1, double y1, double x2, double y2);

// From point 1 to point 2, in [0, 360).
double AbsAngle(double x1, double y1, double x2, double y2);
// From point 1 to point 2, in [-180, 180).
double GetAngleFromDualPoint(double x1, double y1, double x2, double y2);
// Into [0, 360).
double AngleToAbs(double angle);
// Into (-180, 180].
double AngleTo180Lower(double angle);
// The smaller angle between two directions.
double GetAngleMargin(double angle1, double angle2);

double GetRadianByAngle(double angle);
double GetAngleByRadian(double radian);
double GetXByAngleAndDistance(double angle, double distance);
double GetYByAngleAndDistance(double angle, double distance);

// The point that lies `distance` from point 1 in the direction of point 2.
double InterpolateX(double x1, double y1, double x2, double y2, double distance);
double InterpolateY(double x1, double y1, double x2, double y2, double distance);

// Cuts, not rounds, the number's decimal text after `roundLength` digits behind the point.
double RoundDecimal(double n, int roundLength);

// The roots of ax² + bx + c, NaN when they are not real.
std::array<double, 2> Get2DimensionResult(double a, double b, double c);
// The three distinct real roots of ax³ + bx² + cx + d; one value for a repeated root; otherwise none.
std::vector<double> Get3DimensionResult(double a, double b, double c, double d);

}  // namespace brakkon::NMath
